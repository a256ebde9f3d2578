#pragma once
// The parameter and wireless dialogs together, opened through the main
// window against an emulated printer that holds the keys a test gives it,
// answers the main window's machine-code check and acknowledges its save.
#include "DialogFixture.h"
#include "ParameterDialogs.h"
#include "WirelessDialogs.h"

#include <utility>
#include <vector>

using Keys = std::vector<std::pair<std::uint16_t, BArr>>;

class WriteDialogFixture : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        RegisterParameterDialogs();
        RegisterWirelessDialogs();
        printer.setMachineCode(BArr(8, 'M'));
        printer.setSaveAck(0x00);
    }
    // The keys in the customer and the factory area alike.
    void storeKeys(const Keys& keys) {
        for (const auto& [key, value] : keys)
            for (std::uint8_t zone : {0, 1})
                printer.setKey(zone, key, value);
    }
};
