#pragma once
// A file-to-address download window that the program makes hidden at
// start-up and never shows. Of its controls only the file picker has a
// handler: it puts the chosen file's name into the file edit.
#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    QLineEdit* tn2 = nullptr; // the file
    QPushButton* iw8 = nullptr;
    QLineEdit* edtAddress = nullptr;
    QLabel* lblAddressHint = nullptr;
    QTreeWidget* lvFiles = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDownload = nullptr;
    QPushButton* btnClose = nullptr;
    QProgressBar* pbFile = nullptr;
    QLabel* lblFileProgress = nullptr;
    QProgressBar* pbTotal = nullptr;
    QLabel* lblTotalProgress = nullptr;

private:
    void iw8Click();
};
