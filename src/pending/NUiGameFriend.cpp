#include "ui/screens/friends/NUiGameFriend.h"

void NUiGameFriend::SetFBText(bool) {}
