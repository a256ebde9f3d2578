#include "DownloadDialogs.h"

#include "DialogFactory.h"
#include "Form7.h"
#include "FormDFU_R655S.h"
#include "FormDLF.h"
#include "FormDLF_ZWG655PRO.h"
#include "FormDLFile.h"
#include "FormDownloadESCImage.h"
#include "FormDownloadFile_TSPL.h"
#include "FormDownloadFont.h"
#include "FormDownloadFont_R655S.h"
#include "FormDownloadImages.h"
#include "FormTempletManage.h"

void RegisterDownloadDialogs() {
    // Update firmware (printer or Wi-Fi module) as CRC packets.
    RegisterDialogClass<TfrmDFU_R655S>("TfrmDFU_R655S");
    // Download font as CRC packets, for the R655S font list.
    RegisterDialogClass<T_frmDownloadFont_R655S>("T_frmDownloadFont_R655S");
    // Download font of ESC/POS receipt printers as sum packets.
    RegisterDialogClass<T_frmDownloadFont>("T_frmDownloadFont");
    // Font manager: stored fonts, memory space, download, delete, test print.
    RegisterDialogClass<TfrmDLF>("TfrmDLF");
    // Stored images of ESC/POS receipt printers: NV images 1 to N.
    RegisterDialogClass<T_frmDownloadImages>("T_frmDownloadImages");
    // Stored images of ESC/POS and CPCL mobile printers: list, print, delete, download.
    RegisterDialogClass<TForm29>("TForm29");
    // Stored images of label printers running ZPL: graphics on E:.
    RegisterDialogClass<TForm10>("TForm10");
    // Printer files of TSPL label printers: list, run, delete, download.
    RegisterDialogClass<T_frmTempletManage>("T_frmTempletManage");
    // Download files, opened by the printer files window.
    RegisterDialogClass<T_frmDownloadFile_TSPL>("T_frmDownloadFile_TSPL");
    // A second TSPL printer files window made hidden at start-up; never shown.
    RegisterDialogClass<T_frmImagesManageTSPL>("T_frmImagesManageTSPL");
    // Label-printer file window made hidden at start-up; never shown.
    RegisterDialogClass<TfrmDLFile>("TfrmDLFile");
    // File-to-address download window made hidden at start-up; never shown.
    RegisterDialogClass<TForm7>("TForm7");
}
