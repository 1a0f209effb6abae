// What the game does with the events of Google Plus, whose account identifies the player.
#pragma once

#include "platform/social/NSocialBase.h"

class NGooglePlusBase : public NSocialBase {
public:
    // No account id counts as a failure.
    void SetUserInfo(const std::string& account) override;

    virtual void UnlockAchievement(const std::string& id) {}
    virtual void IncrementAchievement(const std::string& id, int steps) {}
    virtual void ShowAchievement() {}

protected:
    void OnEvent(eSOCIAL_EVENT event) override;

private:
    void OnUserInfo();
};
