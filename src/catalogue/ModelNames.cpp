/*
 * Keeps one process-wide set of USB identifiers and machine codes and answers lookups against it,
 * and maps three model names onto F93. The set starts from the compile definitions, and
 * SetModelIdConfig replaces it as a whole. The lookups read it afresh on each call, so a new
 * configuration counts from the next call on. A state reset registered at the end restores it.
 */
#include "ModelNames.h"
#include "ProgramState.h"

#ifndef ZORV_USB_ID_1
#define ZORV_USB_ID_1 ""
#endif
#ifndef ZORV_USB_ID_2
#define ZORV_USB_ID_2 ""
#endif
#ifndef ZORV_USB_ID_3
#define ZORV_USB_ID_3 ""
#endif
#ifndef ZORV_USB_ID_4
#define ZORV_USB_ID_4 ""
#endif
#ifndef ZORV_R955_MACHINE_CODE_A
#define ZORV_R955_MACHINE_CODE_A ""
#endif
#ifndef ZORV_R955_MACHINE_CODE_B
#define ZORV_R955_MACHINE_CODE_B ""
#endif
#ifndef ZORV_R955_MACHINE_CODE_C
#define ZORV_R955_MACHINE_CODE_C ""
#endif

namespace {

// The function-local static is built on the first call, so the set is ready even when another
// static initialiser asks for it.
ModelIdConfig& config() {
    static ModelIdConfig value{{QStringLiteral(ZORV_USB_ID_1), QStringLiteral(ZORV_USB_ID_2),
                                QStringLiteral(ZORV_USB_ID_3), QStringLiteral(ZORV_USB_ID_4)},
                               {QStringLiteral(ZORV_R955_MACHINE_CODE_A),
                                QStringLiteral(ZORV_R955_MACHINE_CODE_B),
                                QStringLiteral(ZORV_R955_MACHINE_CODE_C)}};
    return value;
}

} // namespace

const ModelIdConfig& GetModelIdConfig() {
    return config();
}

void SetModelIdConfig(const ModelIdConfig& value) {
    // Assigned in place: references handed out by GetModelIdConfig stay valid and show the new
    // values.
    config() = value;
}

QString R955MachineCodeA() {
    return config().r955MachineCodes[0];
}
QString R955MachineCodeB() {
    return config().r955MachineCodes[1];
}
QString R955MachineCodeC() {
    return config().r955MachineCodes[2];
}

bool IsR955MachineCode(const QString& code) {
    bool anyConfigured = false;
    for (const QString& expected : config().r955MachineCodes) {
        // Empty slots are skipped and do not count as configured. With only "X1" set, "X1" passes
        // and "X2" fails; with all three empty, "X2" passes too.
        if (expected.isEmpty())
            continue;
        anyConfigured = true;
        if (code == expected)
            return true;
    }
    return code.isEmpty() || !anyConfigured;
}

QString UsbIdText(int id) {
    if (id < 1 || id > int(config().usbIds.size()))
        return QString();
    return config().usbIds[id - 1];
}

bool IsUsbIdInPath(int id, const QString& devicePath) {
    const QString usbId = UsbIdText(id);
    // The empty test is needed because QString::contains finds an empty string in every text.
    return !usbId.isEmpty() && devicePath.contains(usbId, Qt::CaseSensitive);
}

bool MapToF93Alias(const QString& name, QString& result) {
    result = name;
    for (const QString& alias : {PrtName_NX93(), PrtName_WRGN_558(), PrtName_LX25_01_()}) {
        if (name == alias) {
            result = PrtName_F93();
            return true;
        }
    }
    return false;
}

namespace {
const bool kStateResettable = platform::RegisterStateReset(platform::StateLayer::Catalogue, [] {
    // Taken once, on the first run of this lambda; later runs restore that same state.
    static const platform::StateSnapshot snapshot = platform::StateSnapshot().addAll(config());
    snapshot.restore();
});
} // namespace
