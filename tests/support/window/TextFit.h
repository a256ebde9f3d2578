#pragma once
// Finds the captions of a shown window that its layout cuts: a label, button,
// check box, group title, caption field or list column narrower (or lower)
// than its text needs in the window's font, or a label or button that a
// control beside it covers. Each finding names the control, its text and the
// width it has against the width it needs.
#include <QStringList>

class QWidget;

QStringList CutCaptions(const QWidget& window);
