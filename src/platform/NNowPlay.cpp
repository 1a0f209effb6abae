/*
 * Forwards mission calls to the Java part through NNative, without keeping state or results.
 */
#include "platform/NNowPlay.h"

#include "platform/NNative.h"

NNowPlay* const g_pNNowPlay = NNowPlay::GetInstance();

void NNowPlay::ConnectNowPlay(const std::string& userId) {
    NNative::Call("ConnectNowPlay", {userId});
}

// The Java method has another name, SendMissionValue, and takes two ints.
void NNowPlay::SendMissionType(int type, int value) {
    NNative::Call("SendMissionValue", {type, value});
}

void NNowPlay::SendMissionReward(int missionId) {
    NNative::Call("SendMissionReward", {missionId});
}

void NNowPlay::ShowNowPlayUI() {
    NNative::Call("ShowNowPlayUI");
}

void NNowPlay::HideNowPlayUI() {
    NNative::Call("HideNowPlayUI");
}

// Only sends the request; the caller gets no mission back.
void NNowPlay::GetCurMission() {
    NNative::Call("GetNowPlayCurMission");
}
