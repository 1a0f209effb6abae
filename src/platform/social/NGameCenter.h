// Game Center does not exist on this platform, so it is never signed in and every request comes to nothing.
#pragma once

#include "core/NSingleton.h"
#include "platform/social/NGameCenterBase.h"

class NGameCenter : public NGameCenterBase, public NSingleton<NGameCenter> {
public:
    void Login() override {}
    void Logout() override {}
    void Unregister() override {}
    void GetUserInfo() override {}
    void ShowLoginView() override {}
    void DeleteLoginView() override {}
    void ShowAchievementsView() override {}
    void SendAchievementsScore(const std::string& id, float percent) override {}
};

extern NGameCenter* const g_pNGameCenter;
