#pragma once
// The program with one emulated printer that also speaks the RFID jobs, and
// the RFID window opened through the main window's RFID button. At every
// pause of the fake clock the printer answers what it was sent, so the answer
// is there when the window reads after its wait.
#include "DeveloperMode.h"
#include "FtnModelLists.h"
#include "LangTextTable.h"
#include "RfidProtocol.h"
#include "WirelessFixture.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <numeric>
#include <string>

class RfidFixture : public WirelessFixture {
protected:
    void SetUp() override {
        WirelessFixture::SetUp();
        printer.addProtocol(&rfid);
        clock.onSleep = [this](int) { letPrinterAnswer(); };
    }
    void TearDown() override {
        clock.onSleep = nullptr;
        FtnListRfidSet = savedRfidModels_;
        ResetDeveloperMarkerPaths();
        WirelessFixture::TearDown();
    }

    // This program's line shows the RFID button for Q68R alone; the label
    // line lists its RFID models in its own settings file. For the window of
    // the models that name a tag address, the button is offered as that line
    // offers it.
    void offerRfidButtonFor(const QString& model) {
        FtnListRfidSet = QLatin1Char(',') + model + QLatin1Char(',');
        windows->Main->UpdateFunctionButtons();
    }

    // The tester's marker of a real printer, which shows the write-and-read page.
    void placeRealDeviceMarker() {
        DeveloperMarkerPaths paths;
        paths.devFolder = markers_.path() + "/dev/";
        paths.devMarker = markers_.path() + "/dev/none.txt";
        paths.secondMarker = markers_.path() + "/none.txt";
        paths.realPrefix = markers_.path() + "/";
        paths.realName = QStringLiteral("real.txt");
        QFile marker(paths.realPrefix + paths.realName);
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        SetDeveloperMarkerPaths(paths);
    }

    void withDialog(const char* className, const std::function<void(QDialog&)>& step) {
        dialogs.expect(className, step);
        press("btnRfidSet");
    }

    static void click(QDialog& d, const char* button) { control<QPushButton>(d, button)->click(); }
    static QString textOf(QDialog& d, const char* edit) { return control<QLineEdit>(d, edit)->text(); }
    static void type(QDialog& d, const char* edit, const QString& text) {
        control<QLineEdit>(d, edit)->setText(text);
    }

    // The bytes the printer received from the mark on.
    BArr receivedSince(std::size_t from) {
        settle();
        const BArr all = emulator.receivedBytes();
        return from >= all.size() ? BArr{} : BArr(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
    }

    int waitedMs() const {
        const auto& sleeps = clock.sleeps();
        return std::accumulate(sleeps.begin(), sleeps.end(), 0);
    }

    static BArr Tag(const std::string& value) { return SetVal("rfid_wr", value); }
    static BArr SetVal(const std::string& name, const std::string& value) {
        return Bytes("\x1b\x1c& V1 setval \"" + name + "\" \"" + value + "\"\r\n");
    }
    static BArr Line(const std::string& text) { return Bytes(text + "\r\n"); }

    RfidProtocol rfid;

private:
    QString savedRfidModels_ = FtnListRfidSet;
    QTemporaryDir markers_;
};
