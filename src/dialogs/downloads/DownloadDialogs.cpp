#include "DownloadDialogs.h"

#include "DialogFactory.h"

void RegisterDownloadDialogs() {}
