// What the friend lists share: the confirmation that every change of a friendship asks for, and how a player's
// portrait, level and flag are shown on a row.
#pragma once

#include <string>

#include "core/enums/ePOPUP_TYPE.h"

class NUiPane;
class NUiText;

namespace friends {

// Opens the confirmation popup `type` with string `textId` filled with the other player's nickname; its OK button
// sends the request for `uid`.
void AskAbout(ePOPUP_TYPE type, int textId, const std::string& nickName, int uid);

void ShowPlayer(NUiPane* portrait, NUiText* level, NUiText* nickName, NUiPane* flag, int avatarId, int playerLevel,
                const std::string& nick, int nation);

}  // namespace friends
