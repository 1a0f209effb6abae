#include "battle/ui/NUiGameBattle.h"

void NUiGameBattle::InitStatus() {}
void NUiGameBattle::InitSkillIcon() {}
void NUiGameBattle::SetUserCount(int) {}
void NUiGameBattle::SetLobbyChatMsg(const std::string&, const std::string&, const std::string&, eLANGUAGE_TYPE,
                                    ChatType, bool) {}
