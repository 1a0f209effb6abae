// The friends screen.
#pragma once

#include "ui/toolkit/NUiGame.h"

class NUiScrollBase;

class NUiGameFriend : public NUiGame {
public:
    bool Init(engine::Node* parent) override;

    void SetFBText(bool linked);
    void SetFBRewardClear();

    NUiScrollBase* getScrollGameFriend() const;
    NUiScrollBase* getScrollAgreeFriend() const;
    NUiScrollBase* getScrollRecommendFriend() const;

    // The counters, and the mark on the requests' tab.
    void UpdateGameFriend();
    void UpdateAgreeCount();
    void UpdateFriendSubNew();
    void SetSearchFriend(int uid, int level, int avatarId, const std::string& nickName, int nation, int grade);
};
