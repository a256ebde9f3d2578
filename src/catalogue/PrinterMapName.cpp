/*
 * Turns a printer name into its map name in stages: the ini file, the edition's map or both, then
 * the variant names if nothing was found, then a transform, and last a default for two tool types.
 * The transform is shared, replaceable state that a state reset clears.
 */
#include "PrinterMapName.h"

#include "CommandsDll.h"
#include "FtnDescriptors.h"
#include "Global.h"
#include "ModelNames.h"
#include "OemClass.h"
#include "ProgramState.h"
#include "SettingsFiles.h"
#include "StartUp.h"

namespace {

// Built on first use, so a call during another unit's static initialisation still finds it
// constructed.
MapModelTransform& transform() {
    static MapModelTransform value;
    return value;
}

QString TransformMapModel(const QString& name) {
    return transform() ? transform()(name) : TransformPrtMapModel(name);
}

} // namespace

void SetMapModelTransform(MapModelTransform value) {
    transform() = std::move(value);
}

QString GetPrinterMapName(const TOemClass& oem, const QString& name, const QString& defaultName) {
    const int mode = oem.NameMapMode;
    QString result;
    bool found = false;
    if (mode != 1) {
        result = ReadFilesIni(gPrinterMapFile, QStringLiteral("Map"), name);
        found = !result.isEmpty();
    }
    if ((mode == 1 || mode == 2) && !found) {
        oem.FindMappedPrtName(name, found, result);
        if (!found)
            found = MapToF93Alias(name, result);
    }
    if (!found) {
        QString base;
        if (TASetFtnA().MapPrtNameVariant(result, base))
            result = base;
    }
    result = TransformMapModel(result);
    const QString toolType = GetToolType();
    // Tested after the transform, so defaultName is returned untransformed and also replaces an
    // empty transform result.
    if (result.isEmpty() && (toolType == QLatin1String("Mobile") || toolType == QLatin1String("Label")))
        result = defaultName;
    return result;
}

namespace {
// The constant exists for its initialiser, which registers the reset during static initialisation.
const bool kStateResettable =
    platform::RegisterStateReset(platform::StateLayer::Catalogue, [] { SetMapModelTransform({}); });
} // namespace
