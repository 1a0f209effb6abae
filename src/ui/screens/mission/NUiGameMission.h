// The screen of the daily, weekly and event missions and the achievements.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiScrollMission;

class NUiGameMission : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
    void SetSelectMenu(int menu);
    void UpdateMissionSubNew();
    NUiScrollMission* getScrollMission() const;
};
