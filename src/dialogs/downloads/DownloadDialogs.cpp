#include "DownloadDialogs.h"

#include "DialogFactory.h"
#include "FormDFU_R655S.h"
#include "FormDownloadFont.h"
#include "FormDownloadFont_R655S.h"

void RegisterDownloadDialogs() {
    RegisterDialogClass<TfrmDFU_R655S>("TfrmDFU_R655S");
    RegisterDialogClass<T_frmDownloadFont_R655S>("T_frmDownloadFont_R655S");
    RegisterDialogClass<T_frmDownloadFont>("T_frmDownloadFont");
}
