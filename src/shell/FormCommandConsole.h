#pragma once
// The command console: five pages of raw printer commands, each edited as text
// or as hexadecimal bytes, sent once or again and again over the ESC/POS port
// library on the selected printer's port, with the printer's answers shown in
// hexadecimal.
#include "Bytes.h"
#include "DialogControls.h"
#include "PortSession.h"

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTextEdit>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

// One send page: in hex mode it takes only the keys and pasted texts of hex
// byte values.
class ConsolePage : public QTextEdit {
    Q_OBJECT

public:
    explicit ConsolePage(QWidget* parent = nullptr);
    QRadioButton* hexButton = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool hexMode() const;
};

class T_frm_Mobile_CommandTest : public QDialog {
    Q_OBJECT

public:
    explicit T_frm_Mobile_CommandTest(QWidget* parent = nullptr);
    ~T_frm_Mobile_CommandTest() override;

    bool HexMode = false;
    QByteArray PageAnsiText;
    QByteArray PageUtf8Text;
    QString PageText;
    BArr SendBytes;
    int ReadLen = 256;
    int SendCount = 0;
    QString SendCaption;
    QString StopCaption;
    QString TimesSuffix;
    QStringList FileLoadMethods;

    // Picks the file to load; a file dialog unless replaced (tests).
    std::function<QString()> ChooseFile;

    void InitLanguage();
    void tabCommandPagesChange();
    void CommandChange();
    void btnLoadFileClick();
    void btnSendClick();
    bool CreateSendByteArray();
    void timSendTimer();
    void btnReadDataClick();
    void txtReadLenExit(QLineEdit* field);
    void btnClearCurTabClick();
    void btnClearAllTabClick();
    void mitemSendArea_SaveToLogClick();
    void mitemSendArea_LoadFromFileClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void buildControls();
    QWidget* buildPage(int number);
    QLayout* buildSendControls();
    QLayout* buildReadControls();
    void connectControls();
    ConsolePage* currentPage() const;
    QRadioButton* currentHexButton() const;
    int encoding() const;
    // The port a send or a read uses: asked for again while held ("already
    // open" is the port an earlier send left open); false after the error box.
    bool openPort();
    // The library's answer to the close, 0 when no port was held.
    int closePort();
    void stopCyclicSending();
    void appendReadHex(const BArr& bytes, int count, const QString& tail);
    void guarded(const std::function<void()>& handler);

    // The ESC/POS library's port, whatever the language: held from a send
    // until cyclic sending stops, a read ends or the window closes.
    std::optional<PortSession> port_;
    QTabWidget* tabCommandPages;
    std::array<ConsolePage*, 5> pages_{};
    std::array<QRadioButton*, 5> textButtons_{};
    std::array<QRadioButton*, 5> hexButtons_{};
    QMenu* PopMenu;
    QPushButton* btnLoadFile;
    QLineEdit* txtLoadFileName;
    QLineEdit* edtlbl_FileLoadMethod;
    QComboBox* cmbFileLoadMethod;
    QCheckBox* chkRecycle;
    QLabel* lblRecycleTimes;
    QLineEdit* txtSleepTime;
    QLabel* lblRecycleTerTime;
    QCheckBox* chkSendAndRead;
    QLabel* lblReadDataLen;
    QLineEdit* txtReadLen;
    QPushButton* btnSend;
    QLabel* lblSendTip;
    QTextEdit* txtReadData;
    QLabel* lblReadData;
    QPushButton* btnReadData;
    QPushButton* btnClearCurTab;
    QPushButton* btnClearAllTab;
    QPushButton* btnClose;
    QTimer* timSend;
    QTimer* timHintTip;
    QPushButton* btnMore;
    QMenu* PMenuMore;
    bool cycling_ = false;
    OpeningShow opening_;
};
