#pragma once
// Identification of a USB printer's hardware variant: for list captions of
// models sold in several variants, the identifiers of the attached USB
// devices decide which internal model the caption stands for. The outcome is
// recorded in PgmOrCdr/<caption>/UsbVidPidCheck_Res.ini. Also the model list
// offered for new printers.
#include <QString>
#include <QStringList>

class TOemClass;

// The caller runs it for printer rows on USB only. found is true when a rule
// gave a model, which is then in model (otherwise model is left as passed).
// ok is false, with message the language text of gLang_All_00210272_11, when
// the caption was examined and no rule matched. Record writes that fail are
// reported to the developer log only; they never stop the identification.
void CheckUsbPrinterVidPid(const QString& caption, QString& model, bool& found, bool& ok, QString& message);

// The current descriptor's rules on one device path (see FtnDescriptors.h).
// No rule is tried when matched is already true; allowFallback lets the
// caption of the descriptor fall back to its fallback name.
void CheckPrtNameByUsbId(const QString& caption, const QString& devicePath, bool& matched, QString& model,
                         bool& found, bool& ok, QString& message, bool allowFallback);

// The models offered for new printers, by the edition's PrtListMode: 1 its
// PrtList, 2 the company printer list then PrtList, else the company list.
void FillPrinterModelList(const TOemClass& oem, QStringList& list);
