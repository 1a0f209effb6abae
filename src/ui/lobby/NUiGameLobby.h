// The lobby's hub: the player's panel, the currencies and the buttons that lead to every other screen.
#pragma once

#include "core/enums/eLOBBY_UI_TYPE.h"
#include "state/records/ChatRecords.h"
#include "ui/toolkit/NUiGame.h"

class NUiGameLobby : public NUiGame {
public:
    bool Init(engine::Node* parent) override;
    void Update(float dt);
    // The parent of the feature screens.
    engine::Node* GetScreenArea();
    void SetVisibleLobbyUi(eLOBBY_UI_TYPE oldType, eLOBBY_UI_TYPE newType);
    void OnBackUp();
    void UpdateBackInfo();
    void SetMoney(int gold);
    void SetMoney(int from, int to);
    void SetCash(int cash);
    void SetStamina(int stamina, int maximum);
    void SetPopular(int popularity);
    void SetPackgeTime();

    void SetLobbyChatMsg(const std::string& label, const std::string& name, const std::string& message,
                         eLANGUAGE_TYPE language, ChatType type);
    void UpdateUserInfo();
    void UpdateVipLevel();
    void UpdateLobbyFace();
    void SetPackageBonus();
    void UpdateCaveNew();
    void UpdateWorldNew();
    void UpdateFriendNew();
    void UpdateLockImg();
    void UpdateMissionNew();
    void UpdateMailNew();
    void UpdateEventLoginNew();
    void SetEventInfo();
    NUiPane* getUiPaneTreasureNew() const;
};
