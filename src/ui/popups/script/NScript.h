// Plays the story and tutorial scripts.
#pragma once

#include "core/NSingleton.h"

class NScript : public NSingleton<NScript> {
public:
    // Also while the script is paused.
    bool GetIsPlayScript() const;
};

extern NScript* const g_pNScript;
