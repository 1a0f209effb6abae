// An outside service of missions and their rewards.
#pragma once

#include <string>

#include "core/NSingleton.h"

class NNowPlay : public NSingleton<NNowPlay> {
public:
    void ConnectNowPlay(const std::string& userId);
    void SendMissionType(int type, int value);
    void SendMissionReward(int missionId);
    void ShowNowPlayUI();
    void HideNowPlayUI();
    void GetCurMission();
};

extern NNowPlay* const g_pNNowPlay;
