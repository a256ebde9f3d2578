#pragma once
// The parameter and wireless dialogs together, opened through the main
// window against an emulated printer that holds the keys a test gives it,
// answers the main window's machine-code check and acknowledges its writes.
#include "DialogFixture.h"
#include "ParameterDialogs.h"
#include "WirelessDialogs.h"

// clang-format off
// Values every parameter dialog reads as a printer would hold them.
inline const Keys kParameters = {
    {104, TextBytes("Shop")},          {105, TextBytes("1234")},         {106, {0}},
    {116, TextBytes("Shop")},          {138, {1}},                       {115, {0}},
    {118, {0}},                        {119, TextBytes("0FFF")},         {206, {0}},
    {230, {0}},                        {203, {1}},                       {215, {1}},
    {234, {0}},                        {400, LittleEndianBytes(600, 4)}, {401, LittleEndianBytes(60, 4)},
    {208, LittleEndianBytes(16, 2)},   {207, LittleEndianBytes(16, 2)},  {204, LittleEndianBytes(384, 2)},
    {202, {3}},                        {312, {0}},                       {301, {16}},
    {304, {0}},                        {405, {2}},                       {403, {0}},
};
// clang-format on

class WriteDialogFixture : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        RegisterParameterDialogs();
        RegisterWirelessDialogs();
        printer.setMachineCode(BArr(8, 'M'));
        acknowledgeWrites();
    }
};
