#pragma once
// What a read of several values tells the user when not every value came:
// one box, saying which items got no answer and which got an answer that
// cannot be a value, so no field is left blank or stale without a word. The
// fields of such items keep what they showed.
#include <QString>
#include <QStringList>

class ReadFaults {
public:
    // An item that got no answer, or an answer it cannot use; an item
    // without a name is counted but not named.
    void noAnswer(const QString& item = {});
    void unusable(const QString& item = {});
    void clear();
    bool empty() const { return !anyUnanswered_ && !anyUnusable_; }
    bool anyUnanswered() const { return anyUnanswered_; }

    // The message in the current language: "no answer" and "answer not
    // usable", each with the items it concerns; empty when nothing failed.
    QString text() const;
    // The error box with text() when something failed; true when shown.
    bool show() const;

private:
    QStringList unanswered_;
    QStringList unusable_;
    bool anyUnanswered_ = false;
    bool anyUnusable_ = false;
};
