#pragma once
// The window and the transactions that the integer-key parameter dialogs with
// a status line share: a page control whose first page holds the parameter
// rows, the tool panel with the set and close buttons, the status bar that
// names each value while it is read, the read that starts 10 ms after the
// window shows, and the write: unlock, one setkey per value read or entered,
// each acknowledged, save, then the dialog's own end.
#include "DialogControls.h"
#include "KeyItemEngine.h"
#include "KeyRows.h"
#include "PortSession.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTimer;

// ---- shared by every integer-key dialog -------------------------------------

// The plan's setkeys on the open port of the key layer, one after the
// other, each followed by its acknowledgement; the write ends at the first
// key that is not written and accepted.
KeyWriteOutcome SendKeyWrites(const KeyWritePlan& plan);
// The error boxes of a plan the printer cannot be given (a PIN without 4
// characters, a value that does not fit, nothing to write); true when the
// plan may go out.
bool CheckKeyWritePlan(const KeyWritePlan& plan);
// The seven sensor modes of the photoelectric list, stored as their index.
void SetSensorModeChoices(QComboBox* combo);
// Off and on, stored as 0 and 1.
void SetOffOnChoices(QComboBox* combo);
// KeyOpenPort as a session: "already open" counts as open, a failure is
// reported as the error text and its code.
PortSession::Rule KeyPortRule();

// The page of the code-page row: the row, a note on what the model allows
// and two small buttons to which no action is bound.
struct CodePagePage {
    QWidget* page = nullptr;
    QWidget* panel = nullptr;
    QLineEdit* caption = nullptr;
    QComboBox* list = nullptr;
    QLabel* note = nullptr;
    QPushButton* get = nullptr;
    QPushButton* set = nullptr;

    // Adds the page "tabsUserParaB" to the page control; the caption edit
    // and the list take the given names.
    static CodePagePage Make(QTabWidget* pages, const char* captionName, const char* listName);
    // Texts, and what the model may do with the list that holds the value:
    // one that may not be set is disabled and goes back as it was read.
    void apply(QComboBox* valueList, bool readable, bool settable) const;
};

class KeyParamFrame : public QDialog {
    Q_OBJECT
public:
    ~KeyParamFrame() override;

    QTabWidget* pagecA = nullptr;
    QWidget* tabsUserParaA = nullptr;
    QFrame* pnlUserParaA = nullptr;
    QFrame* pnlTool = nullptr;
    QPushButton* btnSet = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnGet =
        nullptr; // read again, where a dialog has it: beside the tool panel, debug mode only
    QStatusBar* StatusBarA = nullptr;
    QTimer* ReadTimer = nullptr;   // 10 ms, once, after showing
    QTimer* StatusTimer = nullptr; // 5000 ms, clears the status line
    QTimer* tmCloseForm = nullptr; // 100 ms, closes a dialog shown for another model

    void ShowStatus(const QString& text);
    // Outside debug mode the window shows the pages, the tool panel and the
    // status line only; controls beside them stay out of sight.
    void ShrinkToToolPanel();
    // False when the port did not open: the port's own box told the user
    // why. faults names the values that did not come.
    bool ReadAllParams(ReadFaults& faults);
    void RunRead();
    void ReadTimerTick();
    void StatusTimerTick();
    void btnSetClick();
    void btnGetClick() { RunRead(); }
    void btnCloseClick() { reject(); }
    void tmCloseFormTimer();

protected:
    KeyParamFrame(const char* className, bool withReadButton);

    // The dialog's work on its first show.
    virtual void FormShow() = 0;
    // The read's port.
    virtual PortSession::Rule readPortRule() const { return KeyPortRule(); }
    // After the save, on the still open port: the dialog's own end (wait,
    // reset, close).
    virtual void finishWrite(PortSession& port) = 0;

    // The TSPL library's printer object made and its port opened once, as
    // the dialog shows, to tell a missing printer at once; the port is closed
    // again before the read opens its own. False (after the error box) when
    // either fails.
    bool ProbePrinter();
    // Lays out the rows of pnlUserParaA and fits the window around them.
    void LayOutRows();
    // A widget beside the pages, shown in debug mode only.
    void addSideWidget(QWidget* widget);

    void showEvent(QShowEvent* event) override;

    KeyItemSet Items;
    TObj_Ult_PrtParaManage ParaRows;

private:
    void writeAll();
    QWidget* pnlSide_ = nullptr;
    OpeningShow opening_;
};
