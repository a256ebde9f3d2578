#include "WirelessDialogs.h"

#include "DialogFactory.h"

void RegisterWirelessDialogs() {}
