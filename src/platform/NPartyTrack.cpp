/*
 * Forwards tracking calls to Java; the start call sends 1 for the default market and 0 for
 * another.
 */
#include "platform/NPartyTrack.h"

#include "core/BuildFlavour.h"
#include "platform/NNative.h"

NPartyTrack* const g_pNPartyTrack = NPartyTrack::GetInstance();

void NPartyTrack::InitPartyTrack() {
    NNative::Call("PartyTrackInit", {GetMarket() == kDefaultMarket ? 1 : 0});
}

void NPartyTrack::OnPlayEvent(int eventId) {
    NNative::Call("PartyTrackPlayEvent", {eventId});
}
