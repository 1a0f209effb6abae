/*
 * Runs the colosseum's revive and exit countdowns, brings characters back to life and takes a raid
 * through its opening. A countdown is a field of seconds left, where zero or less means off. The
 * frame time wears it down, and when it runs out its pop-up closes and the server is asked for the
 * result. The raid methods pass each step on to the battle screen, if there is one, and do the
 * stage's own part beside it.
 */
#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "battle/stage/NZoneMgr.h"
#include "battle/ui/NUiGameBattle.h"
#include "battle/ui/NUiGameBattleMgr.h"
#include "data/GameText.h"
#include "net/realtime/NGameTCP.h"
#include "net/realtime/NRaidGameTcp.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "ui/popups/pvp/NUiGamePopUpColloseumExit.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

enum Text { kAskRevive = 355, kNoStaminaToRevive = 356 };

constexpr int kReviveStamina = 2;
constexpr int kReviveSeconds = 10;

struct ReviveOffer {
    std::string GetText(int secondsLeft) const { return GameText(text, std::to_string(secondsLeft)); }

    ePOPUP_TYPE popUp;
    Text text;
};

// With 1 stamina the player gets the notice that it is not enough, with 2 the question whether to
// revive. The pop-up and its text depend on the same test, so they are chosen together.
ReviveOffer GetReviveOffer() {
    if (g_pNMyInfo->m_nStamina < kReviveStamina) return {ePOPUP_TYPE::ColloseumReviveOver, kNoStaminaToRevive};
    return {ePOPUP_TYPE::AskColloseumRevive, kAskRevive};
}

void LeaveColloseum(ePOPUP_TYPE countdown) {
    g_pNPopUpMgr->ClosePopUp(countdown);
    g_Tcp->SendGetResultReq();
}

}  // namespace

void NStage::UpdateColloseumDieTime(float dt) {
    // A countdown that has run out stops here, so the result is requested once and not on every
    // later frame.
    if (m_fColloseumDieTime <= 0) return;
    m_fColloseumDieTime -= dt;
    const ReviveOffer offer = GetReviveOffer();
    if (m_fColloseumDieTime <= 0) {
        LeaveColloseum(offer.popUp);
    } else if (NUiGamePopUpBase* popUp = g_pNPopUpMgr->GetPopUp(offer.popUp)) {
        // The cast drops the fraction: 9.98 seconds left show as 9, and the last second shows as
        // 0.
        popUp->SetContentsText(offer.GetText(static_cast<int>(m_fColloseumDieTime)));
    }
}

void NStage::UpdateColloseumExitTime(float dt) {
    if (m_fColloseumExitTime <= 0) return;
    m_fColloseumExitTime -= dt;
    if (m_fColloseumExitTime <= 0) {
        LeaveColloseum(ePOPUP_TYPE::ColloseumExit);
    } else if (auto* popUp = g_pNPopUpMgr->GetPopUp<NUiGamePopUpColloseumExit>()) {
        popUp->SetTime(static_cast<int>(m_fColloseumExitTime));
    }
}

// Reached from OnGameOverTick. Reviving is offered only to a main player who is dead and has no
// exit pop-up open; otherwise the result is requested at once.
void NStage::OnColloseumGameOver() {
    const NObject_Character* player = g_pNCharMgr->getMainPlayer();
    if (!player || !player->IsDie() || g_pNPopUpMgr->IsShowPopUp(ePOPUP_TYPE::ColloseumExit)) {
        g_Tcp->SendGetResultReq();
        return;
    }
    const ReviveOffer offer = GetReviveOffer();
    g_pNPopUpMgr->AddPopUp(offer.popUp, kNoticeTitle, offer.GetText(kReviveSeconds));
    // A value above zero is what starts UpdateColloseumDieTime. It is the same 10 that the pop-up
    // has just shown.
    m_fColloseumDieTime = kReviveSeconds;
}

void NStage::SetGameRevive(int uid, float, float) {
    NObject_Character* character = g_pNCharMgr->GetFindUIDChar(uid);
    if (m_eGameMode != eGAME_MODE::Colloseum || !character) return;

    const bool isOwn = uid == g_pNMyInfo->m_nUID;
    if (isOwn) {
        // SetGameOver ignores a value it already holds, so the flag must be cleared here for the
        // next defeat to count.
        SetGameOver(false, false);
        // Leads straight on to Fighting. Leaving the finished state makes a later defeat a change
        // again, which SetGameState would otherwise skip.
        SetGameState(eGAME_STATE::ZoneBattleBegin);
    }
    // Read before the character is set up anew and put back afterwards, so that it faces the way
    // it did.
    const Facing facing = character->GetDir();
    character->setVisible(true);
    character->InitObjectChar(isOwn ? Team::Player : Team::Enemy, character->GetHeroID(), character->GetGroundY(), uid);
    character->SetDir(facing, true);
    // Another player's moves come from the server.
    if (!isOwn && g_pNMyInfo->GetEnemyHeroInfoUID(uid)) character->SetAiMode(false);
    character->GetBuffs().OnAddBuff(uid, NCharMgr::kSpawnGuardBuffID, 0);
    character->ClearControl();
    PlayBattleMusic();
}

void NStage::RaidStartFadeInProc() {
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::CharInfo);
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::UseItem);
    // SetGameState has no step for this state, so it is only stored.
    SetGameState(eGAME_STATE::RaidWaiting);
    if (NUiGameBattle* battle = GetUiGameBattle()) battle->RaidStartFadeInProc();
}

void NStage::RaidStartFadeOutProc() {
    if (NUiGameBattle* battle = GetUiGameBattle()) battle->RaidStartFadeOutProc();
    g_pNCharMgr->ProcRaidStart();
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::UseItem);
}

void NStage::RaidStartBossShowProc() {
    if (NUiGameBattle* battle = GetUiGameBattle()) battle->RaidStartBossShowProc();
    g_pNZoneMgr->FireRaidBossMob();
    const std::string bossName = HeroName(g_pNRaidInfo->m_nRaidBossID);
    // A boss without a name is still released, just without a title.
    if (!bossName.empty()) m_pUiGameBattleMgr->PlayStageTitle(bossName);
}

void NStage::RaidStartBattleProc() {
    m_Camera.SetMoveType(NCamera::eCAMERA_MOVE_TYPE::FollowPlayer);
    g_RaidGameTcp->SendStartMobRegenEndReq();
}
