#include "ParameterDialogs.h"

#include "DialogFactory.h"

void RegisterParameterDialogs() {}
