/*
 * Builds a download window with a file row, an address row, a file list, four buttons and two
 * progress rows. The control pointers are filled in the constructor, then placed in a grid, and
 * lastly the file picker is connected. From then on the one path through the code is a click on
 * the picker, which writes the chosen path into the file edit.
 */
#include "Form7.h"

#include "DialogControls.h"
#include "FileDialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

TForm7::TForm7(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm7");
    resize(556, 306);
    tn2 = MakeNamed<QLineEdit>(this, "tn2");
    // Read-only, so the path can come from the picker but not from typing.
    tn2->setReadOnly(true);
    iw8 = MakeNamed<QPushButton>(this, "iw8", "...");
    edtAddress = MakeNamed<QLineEdit>(this, "edtAddress");
    edtAddress->setReadOnly(true);
    // Eight characters match the hint beside the field, enough for a 32-bit address in
    // hexadecimal.
    edtAddress->setMaxLength(8);
    lblAddressHint = MakeNamed<QLabel>(this, "lblAddressHint", "8 hexadecimal characters");
    lvFiles = MakeNamed<QTreeWidget>(this, "lvFiles");
    btnDelete = MakeNamed<QPushButton>(this, "btnDelete", "Delete");
    btnAdd = MakeNamed<QPushButton>(this, "btnAdd", "Add");
    btnDownload = MakeNamed<QPushButton>(this, "btnDownload", "Download");
    btnClose = MakeNamed<QPushButton>(this, "btnClose", "Close");
    pbFile = MakeNamed<QProgressBar>(this, "pbFile");
    lblFileProgress = MakeNamed<QLabel>(this, "lblFileProgress");
    pbTotal = MakeNamed<QProgressBar>(this, "pbTotal");
    lblTotalProgress = MakeNamed<QLabel>(this, "lblTotalProgress");
    // The progress controls start hidden but are still given their grid rows below; a hidden
    // widget takes no space in a layout.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{pbFile, lblFileProgress, pbTotal, lblTotalProgress})
        hidden->setVisible(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(tn2, 0, 0, 1, 3);
    layout->addWidget(iw8, 0, 3);
    layout->addWidget(edtAddress, 1, 0);
    layout->addWidget(lblAddressHint, 1, 1, 1, 3);
    layout->addWidget(lvFiles, 2, 0, 1, 4);
    layout->addWidget(btnDelete, 3, 0);
    layout->addWidget(btnAdd, 3, 1);
    layout->addWidget(btnDownload, 3, 2);
    layout->addWidget(btnClose, 3, 3);
    layout->addWidget(lblFileProgress, 4, 0);
    layout->addWidget(pbFile, 4, 1, 1, 3);
    layout->addWidget(lblTotalProgress, 5, 0);
    layout->addWidget(pbTotal, 5, 1, 1, 3);

    ConnectGuarded(
        iw8, this, [this] { iw8Click(); }, "iw8");
}

void TForm7::iw8Click() {
    const QString path = AskOpenFileName(this, QString(), QString());
    // An empty path means no file was chosen, and the earlier choice stays.
    if (!path.isEmpty())
        tn2->setText(path);
}
