/*
 * Drives a battle from its opening to the request for its result. SetGameState runs the step that
 * belongs to each new state, and several steps set the next state themselves, so calls nest. The
 * title leads to Go, a fight to Fighting, and a cleared zone back to Go. The end of a battle
 * passes through Win or Lose to SetGameOver, which waits a moment before the mode's own result
 * request goes out.
 */
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "battle/stage/NZoneMgr.h"
#include "battle/ui/NUiGameBattle.h"
#include "battle/ui/NUiGameBattleMgr.h"
#include "data/GameText.h"
#include "data/ModeTables.h"
#include "net/realtime/NRaidGameTcp.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/popups/script/NScript.h"

namespace {

enum Text {
    kHellGateTitle = 67,
    kArenaTitle = 68,
    kWeekBattleTitle = 69,
    kFloor = 229,
    kColloseumTitle = 305,
    kInvadeTitle = 624,
    kGuildBattleTitle = 1701,
    kDayPvPTitle = 2011,
};

// The camera stands closer whenever no zone is being fought over.
constexpr float kCloseScale = 1.2f;
constexpr float kFightScale = 1;
constexpr float kZoomSeconds = 0.25f;

constexpr float kResultDelay = 2;
constexpr float kSecondsLeftForStar = 60;

constexpr int kFirstCity = 1;
constexpr int kFirstBattleTutorial = 1;
constexpr int kBattleStartPauseKey = 6;
constexpr int kSecondCity = 2;
constexpr int kPartyTutorial = 4;

std::string HellGateTitle(HellGateLevel level) {
    const std::string floor = std::to_string(g_pNMyInfo->GetSelectHellGateID(level));
    return FormatText("%s %s", GameText(kHellGateTitle), GameText(kFloor, floor));
}

// Stays empty when the row or its name is missing, so that no bare numbers are shown. Chapter 3,
// stage 7 gives the name followed by 3-7.
std::string SingleModeStageTitle() {
    const TblSingleMode* row = NStage::GetSingleModeRow();
    const std::string name = row ? SingleModeTitle(row->stageKey) : "";
    if (name.empty()) return name;
    return FormatText("%s %d-%d", name, g_pNMyInfo->m_nSingleModeChapter, g_pNMyInfo->m_nSingleModeStage);
}

// Slots with an id of 0 or less are empty and do not count. A party hero whom the character
// manager cannot find counts as fallen.
bool IsWholePartyStanding() {
    for (int slot = 0; slot < kPartySize; ++slot) {
        const int heroId = g_pNMyInfo->GetPartyIDFromIdx(slot);
        if (heroId > 0 && !g_pNCharMgr->GetFindNIDChar(heroId)) return false;
    }
    return true;
}

}  // namespace

bool NStage::GetIsBattleState() const {
    // Rests on the order of the enum: a state declared between these two counts as battle as well.
    return m_eGameState >= eGAME_STATE::ZoneBattleBegin && m_eGameState <= eGAME_STATE::ZoneCleared;
}

void NStage::SetGameState(eGAME_STATE state) {
    if (state == m_eGameState) return;
    // Stored before the step runs, because the step may call this method again. After such a call
    // the field can be further on than the argument, so the code below goes by the argument.
    m_eGameState = state;

    switch (state) {
        case eGAME_STATE::Start:
            m_Camera.Update(0);
            m_Camera.SetBaseScale(kCloseScale, kZoomSeconds);
            // A raid waits for its server.
            if (m_eGameMode != eGAME_MODE::Raid) SetGameState(eGAME_STATE::StageTitle);
            break;
        case eGAME_STATE::StageTitle: OnStageTitle(); break;
        case eGAME_STATE::Go: m_pUiGameBattleMgr->PlayGoAni(true); break;
        case eGAME_STATE::ZoneBattleBegin:
            // Fighting becomes the standing state at once, so the rest of this step already runs
            // under it.
            SetGameState(eGAME_STATE::Fighting);
            m_pUiGameBattleMgr->PlayGoAni(false);
            m_Camera.SetBaseScale(kFightScale, kZoomSeconds);
            break;
        case eGAME_STATE::ZoneCleared: OnZoneCleared(); break;
        case eGAME_STATE::Defeat: EndBattle(false); break;
        case eGAME_STATE::AllEnemiesDead:
            m_pUiGameBattleMgr->ClearZone(g_pNZoneMgr->GetCurZoneIdx());
            EndBattle(true);
            break;
        case eGAME_STATE::Win:
        case eGAME_STATE::Lose:
            m_pUiGameBattleMgr->PlayGoAni(false);
            SetGameOver(true, state == eGAME_STATE::Win);
            break;
        default: break;
    }
}

void NStage::OnStageTitle() {
    // Set before anything else here, because PlaceEnemyHeroes may move on to a fight or even to
    // the end of the battle, and a later Go would overwrite that. A raid skips the walk and goes
    // straight to the fight.
    SetGameState(m_eGameMode == eGAME_MODE::Raid ? eGAME_STATE::ZoneBattleBegin : eGAME_STATE::Go);
    m_fClearTime = static_cast<float>(GetModeClearTime());

    const std::string title = GetStageTitle();
    if (m_eGameMode == eGAME_MODE::World) PlayStageTutorial();
    if (!title.empty()) m_pUiGameBattleMgr->PlayStageTitle(title);

    PlaceEnemyHeroes();
    m_pUiGameBattleMgr->ClearZone(g_pNZoneMgr->GetCurZoneIdx());
}

// An empty title is not shown. A raid has none here, since RaidStartBossShowProc shows the boss's
// name instead.
std::string NStage::GetStageTitle() const {
    switch (m_eGameMode) {
        case eGAME_MODE::World: return MapName(m_nMapID);
        case eGAME_MODE::Arena: return GameText(kArenaTitle);
        case eGAME_MODE::Colloseum: return GameText(kColloseumTitle);
        case eGAME_MODE::HellGate: return HellGateTitle(HellGateLevel::Normal);
        case eGAME_MODE::HellGateHell: return HellGateTitle(HellGateLevel::Hell);
        case eGAME_MODE::Invade: return GameText(kInvadeTitle);
        case eGAME_MODE::GuildBattle: return GameText(kGuildBattleTitle);
        case eGAME_MODE::SingleMode: return SingleModeStageTitle();
        case eGAME_MODE::WeekBattle: return GameText(kWeekBattleTitle);
        case eGAME_MODE::DayPvP: return GameText(kDayPvPTitle);
        default: return "";
    }
}

// The first city lets a waiting tutorial script go on. The second starts its own tutorial, but
// only for a party of at least two and only while its event id is not yet recorded.
void NStage::PlayStageTutorial() {
    if (m_nMapID == kFirstCity && g_pNScript->GetTutorialID() == kFirstBattleTutorial) {
        g_pNScript->SetPause(false, kBattleStartPauseKey);
    } else if (m_nMapID == kSecondCity && !g_pNMyInfo->GetIsEventID(kPartyTutorial) &&
               g_pNMyInfo->GetPartyCount() > 1) {
        g_pNScript->PlayScriptTutorial(kPartyTutorial);
    }
}

// Serves the modes whose enemies do not wait for a trigger. The release methods also start the
// fight.
void NStage::PlaceEnemyHeroes() {
    switch (m_eGameMode) {
        case eGAME_MODE::Arena:
        case eGAME_MODE::DayPvP:
            // Having nobody to fight counts as a win, since AllEnemiesDead leads to
            // EndBattle(true). The test must come before the fall through to the release.
            if (g_pNMyInfo->GetEnemyHeroInfoCount() == 0) return SetGameState(eGAME_STATE::AllEnemiesDead);
            [[fallthrough]];
        case eGAME_MODE::GuildBattle: return g_pNZoneMgr->FirePvPRegenMob();
        case eGAME_MODE::Invade: return g_pNZoneMgr->FireInvadeRegenMob();
        case eGAME_MODE::Colloseum:
            g_pNZoneMgr->FireColosseumRegen();
            // Counted after the release, so that the players just placed are included.
            if (NUiGameBattle* battle = GetUiGameBattle()) battle->SetUserCount(g_pNCharMgr->GetPlayerLiveCount());
            return;
        default: return;
    }
}

// Time left over is carried into the next zone: with 60 seconds for each and 15 unused, the clock
// goes on from 75.
void NStage::OnZoneCleared() {
    SetGameState(eGAME_STATE::Go);
    // The single mode has one clock for the whole stage, because its stars depend on it.
    if (m_eGameMode != eGAME_MODE::SingleMode) m_fClearTime += static_cast<float>(GetModeClearTime());
    // Names the following zone, 1 after zone 0, because the zone manager's own index moves only
    // when the player walks on.
    m_pUiGameBattleMgr->ClearZone(g_pNZoneMgr->GetCurZoneIdx() + 1);
    m_pUiGameBattleMgr->PlayGoAni(true);
    m_Camera.SetBaseScale(kCloseScale, kZoomSeconds);
}

void NStage::EndBattle(bool win) {
    // This already schedules the result through SetGameOver. The characters and the camera are
    // dealt with afterwards, during the delay.
    SetGameState(win ? eGAME_STATE::Win : eGAME_STATE::Lose);
    // The others in the colosseum fight on.
    if (m_eGameMode != eGAME_MODE::Colloseum) g_pNCharMgr->ProcGameEnd(win);
    m_Camera.SetBaseScale(kCloseScale, kZoomSeconds);
}

// Outside a raid a repeated end stops at the first test, as the flag is already set. Passing false
// only clears the flag, which is what a revive needs.
void NStage::SetGameOver(bool over, bool win) {
    if (over == m_bGameOver) return;
    // A raid keeps running until its result arrives.
    m_bGameOver = over && m_eGameMode != eGAME_MODE::Raid;
    if (!over) return;
    // Kept for OnGameOverTick, which runs two seconds later and has no other way to know the
    // outcome.
    m_bWin = win;
    schedule(&NStage::OnGameOverTick, kResultDelay);
}

void NStage::OnGameOverTick(float) {
    // Takes itself off the schedule, so that the result is sent once and not every two seconds.
    unschedule(&NStage::OnGameOverTick);
    StopBackGroundMusic(false);

    switch (m_eGameMode) {
        case eGAME_MODE::World: return g_Http->SendGameResultReq(m_bWin);
        case eGAME_MODE::Arena: return g_Http->SendPvPResultReq(m_bWin);
        // Here the result may have to wait, because a dead player is first offered a revive.
        case eGAME_MODE::Colloseum: return OnColloseumGameOver();
        case eGAME_MODE::HellGate: return g_Http->SendHellResultReq(m_bWin);
        case eGAME_MODE::HellGateHell: return g_Http->SendHellGateHellResultReq(m_bWin);
        case eGAME_MODE::Invade: return g_Http->SendInvadeResultReq(m_bWin);
        case eGAME_MODE::GuildBattle: return g_Http->SendGuildBattleResultReq(m_bWin);
        case eGAME_MODE::SingleMode: return g_Http->SendSingleModeResultReq(GetSingleModeStars(), m_bWin);
        // Unlike the web requests, this one carries no outcome.
        case eGAME_MODE::Raid: return g_RaidGameTcp->SendResultReq();
        case eGAME_MODE::WeekBattle: return g_Http->SendWeekBattleResultReq(m_bWin);
        case eGAME_MODE::DayPvP: return g_Http->SendDayPvPResultReq(m_bWin);
        default: return GoLobbyScene();
    }
}

int NStage::GetSingleModeStars() const {
    if (!m_bWin) return 0;
    // One star for winning, one for at least 60 on the clock and one for a whole party. A win with
    // 75 left and everyone standing gives 3; with 59 left and a hero missing it gives 1.
    return 1 + (m_fClearTime >= kSecondsLeftForStar ? 1 : 0) + (IsWholePartyStanding() ? 1 : 0);
}
