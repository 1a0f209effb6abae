// Downloads and unpacks the resource patches that the server announces.
#pragma once

#include "core/NSingleton.h"

class NPatch : public NSingleton<NPatch> {
public:
    // Whether the installed resources are older; if so it remembers the versions to download.
    bool GetNeedPatch(int serverResVersion);
};

extern NPatch* const g_pNPatch;
