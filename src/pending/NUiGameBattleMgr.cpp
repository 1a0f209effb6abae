#include "battle/ui/NUiGameBattleMgr.h"

NUiGameBattle* NUiGameBattleMgr::getUiGameBattle() const {
    return nullptr;
}
bool NUiGameBattleMgr::Init() {
    return false;
}
void NUiGameBattleMgr::Clear() {}
void NUiGameBattleMgr::Update(float) {}
void NUiGameBattleMgr::SetZoneClearTime(float) {}
void NUiGameBattleMgr::PlayGoAni(bool) {}
void NUiGameBattleMgr::ClearZone(int) {}
void NUiGameBattleMgr::SetDropGold(int, int) {}
void NUiGameBattleMgr::SetDropItem() {}
void NUiGameBattleMgr::PlayStageTitle(const std::string&) {}
void NUiGameBattleMgr::SetCombo(int) {}
