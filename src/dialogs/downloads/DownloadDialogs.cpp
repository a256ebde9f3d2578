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
    RegisterDialogClass<TfrmDFU_R655S>("TfrmDFU_R655S");
    RegisterDialogClass<T_frmDownloadFont_R655S>("T_frmDownloadFont_R655S");
    RegisterDialogClass<T_frmDownloadFont>("T_frmDownloadFont");
    RegisterDialogClass<TfrmDLF>("TfrmDLF");
    RegisterDialogClass<T_frmDownloadImages>("T_frmDownloadImages");
    RegisterDialogClass<TForm29>("TForm29");
    RegisterDialogClass<TForm10>("TForm10");
    RegisterDialogClass<T_frmTempletManage>("T_frmTempletManage");
    RegisterDialogClass<T_frmDownloadFile_TSPL>("T_frmDownloadFile_TSPL");
    RegisterDialogClass<T_frmImagesManageTSPL>("T_frmImagesManageTSPL");
    RegisterDialogClass<TfrmDLFile>("TfrmDLFile");
    RegisterDialogClass<TForm7>("TForm7");
}
