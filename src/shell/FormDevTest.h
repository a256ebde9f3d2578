#pragma once
// The developer test window: a modeless top-level window beside the main
// window (not owned by it), with a log memo and three Wi-Fi parameter probes.
// Shown only in developer mode; closing it only hides it.
#include <QWidget>

class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TfrmTestMain : public QWidget {
    Q_OBJECT
public:
    // Always without an owner: a top-level window that may lie behind the main window.
    TfrmTestMain();

    void AddLine(const QString& text);

    QPushButton* btnSetFmW = nullptr;
    QTabWidget* pagecA = nullptr;
    QWidget* tabsA = nullptr;
    QPlainTextEdit* mmoA = nullptr;
    QWidget* tabsB = nullptr;
    QWidget* pnlBtns = nullptr;
    QPushButton* btnMore = nullptr;
    QMenu* PMenuMore = nullptr;

public slots:
    void btnSetFmWClick();
    void btnMoreClick();
    void mitemPara_Wifi_Name_Get01Click();
    void mitemPara_Wifi_Name_Get02Click();
    void mitemPara_Wifi_Name_Set02Click();

protected:
    void resizeEvent(QResizeEvent* event) override; // FormResize

private:
    void FormCreate();
};

// The one test window; null until created and again after it is freed.
extern TfrmTestMain* gFrmTestMain;

void CreateFrmTestMain();
// Creates the window when needed and shows it without waiting.
void ShowFrmTestMain();
void FreeFrmTestMain();

// Developer mode: the information box of the start; otherwise nothing.
void ShowDevModeInfo();

// The test network that the third probe writes: the developer settings file
// files/DevTestWifi.ini, section TestWifi (Mode, Name, Password, Ip, Mac).
struct DevTestWifi {
    QString mode, name, password, ip, mac;
    // All five are needed.
    bool complete() const;
};
DevTestWifi ReadDevTestWifi();
