// What the game does with the events of Facebook, which supplies friends and can carry the game account.
#pragma once

#include "platform/social/NSocialBase.h"

class NFacebookBase : public NSocialBase {
public:
    void SetUserInfo(const std::string& account) override;

protected:
    void OnEvent(eSOCIAL_EVENT event) override;

private:
    void OnUserInfo();
};
