/*
 * Leaves the friend screen unchanged on every update, reports failure from Init and returns null
 * for its three scroll lists.
 */
#include "ui/screens/friends/NUiGameFriend.h"

void NUiGameFriend::SetFBText(bool) {}
void NUiGameFriend::SetFBRewardClear() {}
NUiScrollBase* NUiGameFriend::getScrollGameFriend() const {
    return nullptr;
}
NUiScrollBase* NUiGameFriend::getScrollAgreeFriend() const {
    return nullptr;
}
NUiScrollBase* NUiGameFriend::getScrollRecommendFriend() const {
    return nullptr;
}
void NUiGameFriend::UpdateGameFriend() {}
void NUiGameFriend::UpdateAgreeCount() {}
void NUiGameFriend::UpdateFriendSubNew() {}
// The search result is discarded, name included, so it cannot be read back from this screen.
void NUiGameFriend::SetSearchFriend(int, int, int, const std::string&, int, int) {}
bool NUiGameFriend::Init(engine::Node*) {
    return false;
}
