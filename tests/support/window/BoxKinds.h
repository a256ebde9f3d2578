#pragma once
// The one rule for the kinds of boxes, checked over every box a window test
// saw: a failure is an error or warning box under its own title, and an
// information box (the success kind) carries the information title.
#include "MessageBoxes.h"

#include <QString>
#include <QStringList>

#include <vector>

struct BoxTitles {
    QStringList error;
    QStringList warning;
    QStringList information;
};

// The titles a language file gives, in each of the two shipped languages.
BoxTitles BoxTitlesOf(const QString& languageFile);

// A line for each box whose icon and title do not belong together; empty
// when every box keeps the rule. A question may stand under any title.
QStringList BoxesBreakingTheKindRule(const std::vector<BoxTestHook::Shown>& shown, const BoxTitles& titles);
