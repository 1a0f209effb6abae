// The ad-tracking service.
#pragma once

#include "core/NSingleton.h"

// Use it through g_pNPartyTrack; its calls return no result.
class NPartyTrack : public NSingleton<NPartyTrack> {
public:
    void InitPartyTrack();
    void OnPlayEvent(int eventId);
};

extern NPartyTrack* const g_pNPartyTrack;
