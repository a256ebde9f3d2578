#pragma once
// The integer-key parameter dialogs opened through the main window's
// parameter button against the emulated printer.
#include "BlockDialogFixture.h"
#include "Global.h"
#include "KeyTraffic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class KeyDialogFixture : public BlockDialogFixture {
protected:
    void SetUp() override {
        BlockDialogFixture::SetUp();
        acknowledgeWrites();
    }
    void TearDown() override {
        gParamArea = 1;
        gDebugMode = false;
        BlockDialogFixture::TearDown();
    }
};
