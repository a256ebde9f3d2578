/*
 * Runs the three hook installers, so one start-up call covers them all.
 */
#include "CatalogueHooks.h"

#include "CapabilityFlags.h"
#include "FtnDescriptors.h"
#include "IniPostProcess.h"

void InstallCatalogueHooks() {
    InstallIniPostProcess();
    InstallModelIdentityHooks();
    InstallDeviceFeatureHooks();
}
