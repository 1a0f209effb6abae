/*
 * Binds the stage singleton to a global pointer, owns the battle UI manager and remembers the game
 * mode. The remaining operations, including scene changes, background events and camera effects,
 * do nothing, and the table and slot lookups return null.
 */
#include "battle/stage/NStage.h"

#include "battle/ui/NUiGameBattleMgr.h"

NStage* const g_pNStage = NStage::GetInstance();

NStage::NStage() : m_pUiGameBattleMgr(std::make_unique<NUiGameBattleMgr>()), m_nBackGroundTick(0) {}
// Defaulted here, where NUiGameBattleMgr is complete, because unique_ptr needs that to delete the
// manager.
NStage::~NStage() = default;

// Records the mode and triggers nothing else, so the screen and the stage are not rebuilt by this
// call.
void NStage::SetGameMode(eGAME_MODE mode) {
    m_eGameMode = mode;
}
// Passes on the manager's answer, which is null, so check the result before use. The manager
// itself exists from construction on, hence no check on it.
NUiGameBattle* NStage::GetUiGameBattle() const {
    return m_pUiGameBattleMgr->getUiGameBattle();
}

// Succeeds without initialising the battle UI manager, so true says nothing about that manager's
// own Init.
bool NStage::Init() {
    return true;
}
void NStage::Clear() {}
void NStage::Update(float) {}
bool NStage::GetCanUsePotionMode() const {
    return false;
}
bool NStage::GetCanUseSkillMode() const {
    return false;
}
const TblMap* NStage::GetMapRow() const {
    return nullptr;
}
const TblSingleMode* NStage::GetSingleModeRow() {
    return nullptr;
}
void NStage::AddDropItem(int, eREWARD_TYPE, int) {}
NStage::stItemSlotInfo* NStage::GetItemSlotInfoIdx(int) {
    return nullptr;
}
void NStage::ClearItemSlotInfo() {}
void NStage::UpdateItemSlotInfo() {}
void NStage::GoTitleScene() {}
void NStage::GoLobbyScene() {}
void NStage::GoGameScene() {}
void NStage::GoLoadScene() {}
void NStage::keyBackClicked() {}
void NStage::OnDidEnterBackGround() {}
void NStage::OnWillEnterForeGround() {}
void NStage::OnWillEnterForeGroundOnServer(int) {}
void NStage::OnGameExit() {}
void NStage::OnBackLoadEnd(engine::Texture*) {}
void NCamera::SetShake(float, float, float) {}
void NCamera::SetScale(float, float, float) {}
void NCamera::SetTimeScale(float, float) {}
