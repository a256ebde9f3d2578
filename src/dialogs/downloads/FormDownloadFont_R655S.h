#pragma once
// The font download of the printers that take fonts as CRC packets under
// "font_download"; some models restart once the font is in.
#include "CrcPackDialog.h"

class T_frmDownloadFont_R655S : public CrcPackDialog {
    Q_OBJECT
public:
    explicit T_frmDownloadFont_R655S(QWidget* parent = nullptr);
};
