// The dialogs' handler guard and busy scope.
#include "ConstLang.h"
#include "DialogControls.h"
#include "Global.h"
#include "MessageBoxes.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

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
        delete gone;
    }
    EXPECT_TRUE(read->isEnabled());
    EXPECT_FALSE(set->isEnabled());
    EXPECT_NE(form.cursor().shape(), Qt::WaitCursor);
}

} // namespace
