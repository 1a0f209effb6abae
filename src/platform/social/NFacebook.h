// Facebook, reached through the Java part.
#pragma once

#include "core/NSingleton.h"
#include "platform/social/NFacebookBase.h"

// Only sends requests; NFacebookBase decides what the answering events lead to.
class NFacebook : public NFacebookBase, public NSingleton<NFacebook> {
public:
    bool Initialize() override;
    bool GetHasToken() override;
    void Login() override;
    void Logout() override;
    void Unregister() override;
    void GetUserInfo() override;
    // Not in NSocialBase, so callers need this type to reach it.
    void GetFriendInfo();
    void FriendInvite();
};

extern NFacebook* const g_pNFacebook;
