/*
 * Hands the shared CRC packet dialog this window's rules, held in static storage so that they
 * outlive every window.
 */
#include "FormDFU_R655S.h"

#include "DownloadFiles.h"

namespace {

const CrcPackDialogRules kRules{
    "TfrmDFU_R655S",
    "FormDFU_F93P_Caption",
    "FormDFU_F93P_lblSelectFile",
    "ota",
    "",
    kMaxFirmwareFileBytes,
    /*createOnEveryPort=*/false,
    /*drainAlways=*/false,
    /*resetAfterSuccess=*/false,
};

} // namespace

TfrmDFU_R655S::TfrmDFU_R655S(QWidget* parent) : CrcPackDialog(kRules, parent) {}
