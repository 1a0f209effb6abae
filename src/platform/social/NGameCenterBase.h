// What the game does with the events of Game Center, on a platform that has it.
#pragma once

#include "platform/social/NSocialBase.h"

class NGameCenterBase : public NSocialBase {
public:
    void SetUserInfoCallType(enUserInfoCallType callType) override;

    virtual void ShowLoginView() = 0;
    virtual void DeleteLoginView() = 0;
    virtual void ShowAchievementsView() = 0;
    virtual void SendAchievementsScore(const std::string& id, float percent) = 0;

protected:
    void OnEvent(eSOCIAL_EVENT event) override;

private:
    void OnUserInfo();
};
