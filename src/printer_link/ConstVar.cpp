/*
 * Creates and frees the shared gConstVar instance, where repeated calls are harmless, and
 * registers its release for state resets.
 */
#include "ConstVar.h"
#include "ProgramState.h"

TConstVar* gConstVar = nullptr;

void CreateConstVar() {
    if (!gConstVar)
        gConstVar = new TConstVar;
}

void FreeConstVar() {
    delete gConstVar;
    gConstVar = nullptr;
}

namespace {
const bool kStateResettable = platform::RegisterStateReset(platform::StateLayer::PrinterLink, &FreeConstVar);
} // namespace
