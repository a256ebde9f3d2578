// The dialogs' handler guard, busy scope and opening show.
#include "ConstLang.h"
#include "DialogControls.h"
#include "Global.h"
#include "MessageBoxes.h"

#include <QPushButton>
#include <QShowEvent>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// Drives the three helpers through real widgets and looks at what a user would notice: the box
// shown, the enabled state and cursor, and the number of openings. The handler test clicks a
// button whose handler throws, the busy test compares states inside and after a scope, and the
// show test runs one series of steps under both rules. The windows live on the stack, so each test
// starts from fresh state.
TEST(DialogControls, AnExceptionInAHandlerBecomesTheErrorBox) {
    BoxTestHook boxes;
    QWidget form;
    auto* button = new QPushButton(&form);
    int runs = 0;
    ConnectGuarded(
        button, &form,
        [&] {
            ++runs;
            throw std::runtime_error("bad reply");
        },
        "20261217_01");
    button->click();
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().title, gMSG_Title_Error);
    EXPECT_TRUE(boxes.last().text.endsWith(" bad reply (20261217_01)")) << boxes.last().text.toStdString();
    // A body that does not throw answers true.
    EXPECT_TRUE(RunGuarded([] {}));
}

TEST(DialogControls, BusyScopeRestoresEachControlsOwnState) {
    QWidget form;
    auto* read = new QPushButton(&form);
    auto* set = new QPushButton(&form);
    auto* gone = new QPushButton(&form);
    set->setEnabled(false); // disabled before: stays disabled after
    {
        BusyScope busy(&form, {read, set, gone});
        EXPECT_FALSE(read->isEnabled());
        EXPECT_FALSE(set->isEnabled());
        EXPECT_EQ(form.cursor().shape(), Qt::WaitCursor);
        // Deleted while the scope still lists it, as can happen when a handler runs during the
        // work. The end of the scope must skip it and still restore the other two.
        delete gone;
    }
    EXPECT_TRUE(read->isEnabled());
    EXPECT_FALSE(set->isEnabled());
    EXPECT_NE(form.cursor().shape(), Qt::WaitCursor);
}

// A window that counts the shows that open it.
class CountingWindow : public QWidget {
public:
    explicit CountingWindow(OpeningShow::Rule rule) : opening_(rule) {}
    int openings = 0;

protected:
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        // Asked at every show event, since the rule object itself has to tell an opening from a
        // restore.
        if (opening_.opens(event))
            ++openings;
    }

private:
    OpeningShow opening_;
};

TEST(DialogControls, ARestoreNeverOpensAWindowAndAShowAgainOnlyByItsRule) {
    enum class Step { Show, MinimizeAndRestore, HideAndShow };
    struct Case {
        const char* name;
        OpeningShow::Rule rule;
        std::vector<int> openingsAfterEachStep;
    };
    // The second restore comes after the window was shown again. Under EachOpening the counts run
    // 1, 1, 2, 2: only hiding and showing adds one, and a restore adds nothing even then.
    const std::vector<Step> steps = {Step::Show, Step::MinimizeAndRestore, Step::HideAndShow,
                                     Step::MinimizeAndRestore};
    const Case cases[] = {
        {"once", OpeningShow::Rule::Once, {1, 1, 1, 1}},
        {"each opening", OpeningShow::Rule::EachOpening, {1, 1, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingWindow window(c.rule);
        std::vector<int> openings;
        for (Step step : steps) {
            switch (step) {
            case Step::Show:
                window.show();
                break;
            case Step::MinimizeAndRestore: // what the window system does for the user
                window.setWindowState(Qt::WindowMinimized);
                window.setWindowState(Qt::WindowNoState);
                break;
            case Step::HideAndShow:
                window.hide();
                window.show();
                break;
            }
            // Stores the running total after each step, so a failure shows at which step the count
            // went wrong.
            openings.push_back(window.openings);
        }
        EXPECT_EQ(openings, c.openingsAfterEachStep);
    }
}

} // namespace
