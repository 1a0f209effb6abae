// Google Plus and the achievements of Google Play Games, reached through the Java part.
#pragma once

#include "core/NSingleton.h"
#include "platform/social/NGooglePlusBase.h"

class NGooglePlus : public NGooglePlusBase, public NSingleton<NGooglePlus> {
public:
    bool Initialize() override;
    bool GetHasToken() override;
    void Login() override;
    void Logout() override;
    void Unregister() override;
    void GetUserInfo() override;
    void UnlockAchievement(const std::string& id) override;
    void IncrementAchievement(const std::string& id, int steps) override;
    void ShowAchievement() override;
};

extern NGooglePlus* const g_pNGooglePlus;
