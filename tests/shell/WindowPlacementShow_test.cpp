// Windows open on the screen at the size their texts give them: a dialog that
// sets its texts while it is shown appears at its final size, centred over
// the main window, and no dialog reaches past the screen, also when it grows
// after it is shown.
#include "MainWindowFixture.h"
#include "WindowPlacement.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

namespace {

QRect screenArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A dialog that gets its caption only when it is shown, as the program's do.
class CaptionOnShow : public QDialog {
public:
    explicit CaptionOnShow(QString caption) : caption_(std::move(caption)) {
        label_ = new QLabel(this);
        (new QVBoxLayout(this))->addWidget(label_);
    }

protected:
    void showEvent(QShowEvent* event) override {
        label_->setText(caption_);
        QDialog::showEvent(event);
    }

private:
    QString caption_;
    QLabel* label_;
};

using WindowPlacementShow = MainWindowFixture;

} // namespace

TEST(WindowPlacement, KeepOnScreenMovesAsLittleAsNeeded) {
    const QRect area = screenArea();
    struct Case {
        const char* name;
        QRect geometry;
        QPoint expected;
    } const cases[] = {
        {"inside", {area.left() + 10, area.top() + 20, 200, 100}, {area.left() + 10, area.top() + 20}},
        {"left and above", {area.left() - 32, area.top() - 27, 200, 100}, area.topLeft()},
        {"past the right and the bottom",
         {area.right() - 50, area.bottom() - 20, 200, 100},
         {area.right() + 1 - 200, area.bottom() + 1 - 100}},
        {"larger than the screen",
         {area.left() + 40, area.top() + 40, area.width() + 100, area.height() + 50},
         area.topLeft()},
    };
    for (const Case& c : cases) {
        QDialog dialog;
        dialog.setGeometry(c.geometry);
        KeepOnScreen(&dialog);
        EXPECT_EQ(dialog.geometry().topLeft(), c.expected) << c.name;
        EXPECT_EQ(dialog.size(), c.geometry.size()) << c.name;
    }
}

TEST_F(WindowPlacementShow, DialogAppearsAtItsFinalSizeCentredOverTheMainWindow) {
    T_frmMain_Mobile& window = startAndShow();
    window.move(screenArea().topLeft());
    CaptionOnShow dialog(QString(60, QLatin1Char('W')));
    dialog.show(); // no event is handled before the checks: this is how it appears
    const QSize appeared = dialog.size();
    EXPECT_GE(appeared.width(), dialog.minimumSizeHint().width());
    QTest::qWait(20);
    EXPECT_EQ(dialog.size(), appeared);
    const QRect area = screenArea();
    EXPECT_TRUE(area.contains(dialog.geometry())) << "off the screen";
    if (dialog.width() < window.width()) {
        EXPECT_EQ(dialog.geometry().center().x(), window.geometry().center().x());
    }
}

TEST_F(WindowPlacementShow, DialogThatGrowsAfterItIsShownStaysOnTheScreen) {
    startAndShow();
    QDialog dialog;
    dialog.resize(200, 100);
    dialog.show();
    const QRect area = screenArea();
    dialog.move(area.right() - 250, area.bottom() - 150);
    dialog.resize(400, 300);
    QTest::qWait(20);
    EXPECT_TRUE(area.contains(dialog.geometry())) << dialog.geometry().x() << "," << dialog.geometry().y()
                                                  << " " << dialog.width() << "x" << dialog.height();
}
