/*
 * Configures the shared CRC packet dialog through one constant table of texts, file limit and port
 * options; the constructor adds no behaviour of its own.
 */
#include "FormDownloadFont_R655S.h"

#include "DownloadFiles.h"

namespace {

const CrcPackDialogRules kRules{
    "T_frmDownloadFont_R655S",
    "FormDownloadFont_Caption",
    "FormDownloadFont_lblSelectFile",
    "font_download",
    "*.bin,*.prtf (*.bin *.prtf)",
    kMaxFontFileBytes,
    /*createOnEveryPort=*/true,
    /*drainAlways=*/true,
    /*resetAfterSuccess=*/true,
};

} // namespace

T_frmDownloadFont_R655S::T_frmDownloadFont_R655S(QWidget* parent) : CrcPackDialog(kRules, parent) {}
