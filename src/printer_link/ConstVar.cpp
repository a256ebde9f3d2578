#include "ConstVar.h"

TConstVar* gConstVar = nullptr;

void CreateConstVar() {
    if (!gConstVar)
        gConstVar = new TConstVar;
}

void FreeConstVar() {
    delete gConstVar;
    gConstVar = nullptr;
}
