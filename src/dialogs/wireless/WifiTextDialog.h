#pragma once
// The Wi-Fi dialogs that set up the printer through named values of the
// text commands: read on request (the printer first gathers its values, and
// the dialog polls for its verdict), write the values of the chosen mode
// (then the printer applies them, polled the same way), and restore the
// Wi-Fi factory settings. Station and access-point values sit in two group
// boxes at one place; the mode brings one to the front.
//
// While an exchange runs, the controls that start or feed one are disabled;
// closing the window ends a poll at once, and the port is closed on every way
// out.
#include "DialogControls.h"
#include "WifiTextCommands.h"

#include <QDialog>
#include <QMessageBox>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class ReadFaults;

// Where the dialogs of this family differ.
struct WifiTextVariant {
    const char* className;
    const char* readButton;  // the read button's name
    const char* writeButton; // the write button's name
    int pollRounds;          // completion poll rounds
    bool eofReads;           // the read's poll and its version read go through the end-byte read
    bool emptyModeKept;      // an empty answer to "wifi_mode" leaves the mode as it was
    bool wifiPortButtons;    // buttons that switch the printer's Wi-Fi port on and off
};

// A box to show once an exchange is over and the port closed.
struct WifiTextNotice {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

class WifiTextDialog : public QDialog {
    Q_OBJECT
public:
    ~WifiTextDialog() override;

    QLabel* Label1 = nullptr;
    QLineEdit* Edit2 = nullptr; // MAC address
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr; // module version
    QLabel* lblInternationalCharacter = nullptr;
    QComboBox* cmbInternationalCharacter = nullptr; // mode: STA, AP

    QGroupBox* gpbBT = nullptr; // station
    QLabel* lblBTName = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* ComboBox1 = nullptr; // DHCP
    QLabel* Label4 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel* lblBTPWD = nullptr;
    QLineEdit* txtBTPWD = nullptr;
    QCheckBox* CheckBox1 = nullptr;

    QGroupBox* GroupBox1 = nullptr; // access point
    QLabel* Label6 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLabel* Label10 = nullptr;
    QComboBox* ComboBox4 = nullptr; // channel
    QLabel* Label7 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QCheckBox* CheckBox2 = nullptr;

    QPushButton* ReadButton = nullptr;
    QPushButton* WriteButton = nullptr;
    QPushButton* Button1 = nullptr; // Wi-Fi factory restore
    QPushButton* btnOpenWifi = nullptr;
    QPushButton* btnCloseWifi = nullptr;

    void ReadClick();
    void WriteClick();
    void Button1Click();
    void WifiPortClick(bool enable);
    void cmbInternationalCharacterChange();
    void ComboBox1Change();

    // What the controls hold, as a write takes it.
    WifiTextForm Form() const;

protected:
    explicit WifiTextDialog(const WifiTextVariant& variant);
    void showEvent(QShowEvent* event) override;

private:
    using Notice = WifiTextNotice;
    using Work = std::function<std::optional<Notice>()>;

    void buildControls();
    void buildStationGroup();
    void buildAccessPointGroup();
    void setCaptions();
    std::vector<QWidget*> portControls() const;

    // Opens the port once and runs the work with the port controls disabled;
    // then the port is closed, the address edit follows the DHCP choice
    // again, and the work's box is shown unless the window was closed.
    void runExchange(const Work& work);
    // The works; each runs on the open port.
    std::optional<Notice> readValues();
    std::optional<Notice> writeValues(const WifiTextForm& form);
    // Sends the do command and polls for the printer's verdict; nullopt when
    // the command could not be sent.
    std::optional<PollResult> doAndPoll(const std::string& command, bool eofPoll);
    // A value's reply: nullopt when nothing came.
    std::optional<QString> getVal(const char* name, bool eof) const;
    // A reply shown in its field; a value that did not come leaves the field
    // as it was and is noted in faults.
    void showTextReply(const char* name, bool eof, QLineEdit* edit, const QLabel* caption,
                       ReadFaults& faults);
    // A number reply shown as the item first + its value; a reply that is no
    // number leaves the combo as it was and is noted (emptyKept: an empty one
    // is the model's way to leave the value out).
    void showDecimalReply(const char* name, QComboBox* combo, int first, bool emptyKept,
                          const QLabel* caption, ReadFaults& faults);

    WifiTextVariant variant_;
    QStackedLayout* groups_ = nullptr;
    OpeningShow opening_;
};
