#include "battle/stage/NStage.h"

NStage* const g_pNStage = NStage::GetInstance();

void NStage::GoTitleScene() {}
void NStage::OnDidEnterBackGround() {}
void NStage::OnWillEnterForeGround() {}
void NStage::PlayBackGroundMusic(const std::string&, bool) {}
void NStage::StopBackGroundMusic(bool) {}
void NStage::PlayVibrate(int) {}

void NStage::SetGameMode(eGAME_MODE mode) {
    m_eGameMode = mode;
}
