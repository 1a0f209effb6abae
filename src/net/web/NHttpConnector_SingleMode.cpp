// Single mode: chapters of stages, their stars and daily plays, and the chapters' missions.
#include <algorithm>
#include <optional>

#include "battle/stage/NStage.h"
#include "net/web/BattleReplies.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "net/web/Rewards.h"
#include "platform/NIgaWorks.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/single/NUiGamePopUpSingleMisson.h"
#include "ui/screens/single/NUiGameSingleMode.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

enum Text { kNotEnoughStamina = 254, kNotEnoughCash = 251, kNoPlaysLeft = 1854 };
// Result codes are private to a request: -2 means no plays here, while other replies use the same
// number differently, so read a code against its own request's enum.
enum StartResult { kNoStamina = -1, kNoPlays = -2 };
enum ResetResult { kNoCash = -3 };

constexpr int kFirstChapter = 1;
// This is the key of chapter 1, stage 0, and so the distance between two chapters' keys. FindStage
// divides by it, which works while a key is chapter times this step plus stage. With a step of
// 100, key 203 would be chapter 2, stage 3.
constexpr int kKeysPerChapter = SingleStageKey(1, 0);

// One stage of a chapter's record.
struct StageProgress {
    // Both members refer into the chapter's own arrays, so assigning to them changes the stored
    // record. Don't keep a StageProgress past ClearSingleModeInfo, which drops the chapters it
    // points into.
    int& stars;
    int& playsLeft;
};

// Stages count from 1 and the arrays from 0, hence the -1. The range is tested before indexing,
// and an unknown chapter or stage yields nullopt, which callers treat as nothing to update.
std::optional<StageProgress> FindStage(int chapterId, int stage) {
    stSingleModeInfo* chapter = g_pNMyInfo->GetSingleModeInfoNID(chapterId);
    if (!chapter || stage < 1 || stage > kSingleStageCount) return std::nullopt;
    return StageProgress{chapter->nStar[stage - 1], chapter->nCount[stage - 1]};
}

// A key with no stage part leaves remainder 0, which the other overload refuses.
std::optional<StageProgress> FindStage(int stageKey) {
    return FindStage(stageKey / kKeysPerChapter, stageKey % kKeysPerChapter);
}

// Builds the state of a chapter the server has said nothing about: every stage has its full daily
// plays.
stSingleModeInfo MakeUnplayedChapter(int chapterId) {
    stSingleModeInfo chapter{.nID = chapterId};
    chapter.nCount.fill(kSinglePlaysPerDay);
    // Mission ids run on from chapter to chapter. With three missions each, chapter 1 would get 1
    // to 3 and chapter 2 would get 4 to 6. The ids must stay unique, because a claimed reward is
    // matched by id alone.
    for (int i = 0; i < kSingleMissionCount; ++i)
        chapter.Mission[i].nID = kSingleMissionCount * (chapterId - 1) + i + 1;
    return chapter;
}

void StoreMission(const JsonView& row) {
    const stSingleMissionInfo mission{.nID = row.Int("nID"),
                                      .nMapID = row.Int("MapID"),
                                      .nMissionID = row.Int("MissionID"),
                                      .nCount = row.Count("Count"),
                                      .nState = row.Enum<MissionState>("State")};
    // "MapID" selects the chapter and "MissionID", counted from 1, the place in it. A MissionID of
    // 0 would give place -1, so it is dropped, as is a row for an unknown chapter. The whole
    // placeholder record is replaced, its id included.
    stSingleModeInfo* chapter = g_pNMyInfo->GetSingleModeInfoNID(mission.nMapID);
    if (chapter && mission.nMissionID >= 1) SetAt(chapter->Mission, mission.nMissionID - 1, mission);
}

void WinStage(const JsonView& reply) {
    NMyInfo& me = *g_pNMyInfo;
    stBattleResult result = MakeUnchangedResult();
    result.nStar = reply.Int("nStar");
    result.nAddGold = reply.Count("AddGold");
    // The reply doesn't name the stage. It is taken from the player's current chapter and stage,
    // which must therefore still be those of the battle that was reported.
    if (const auto stage = FindStage(me.m_nSingleModeChapter, me.m_nSingleModeStage)) {
        // The best result stands: replaying a three-star stage with one star leaves three.
        stage->stars = std::max(stage->stars, result.nStar);
        // A play that the server let through on a count of 0 leaves 0, not a negative count on the screen.
        stage->playsLeft = std::max(stage->playsLeft, 1) - 1;
    }
    ShowResult(true, result);
    me.SetMoney(reply.Int("Gold"), false);

    // This reads the stars back after they were stored above, so a first clear of the chapter's
    // last stage counts with this same reply.
    const auto finale = FindStage(kFirstChapter, kSingleStageCount);
    if (finale && finale->stars > 0) g_pNMyInfo->AdvanceEventMission(MissionSubType::ClearFirstChapter);
}

}  // namespace

void NHttpConnector::SendGetSingleModeInfoReq() {
    Send(enWEBProtocol::GetSingleModeInfo);
}

void NHttpConnector::RecvGetSingleModeInfoAck(const JsonView& reply) {
    g_pNMyInfo->ClearSingleModeInfo();
    // The chapters must exist before the rows are read, as FindStage and StoreMission skip rows
    // without one. Stages absent from the list keep their full plays.
    for (int id = 1; id <= kSingleChapterCount; ++id) g_pNMyInfo->AddSingleModeInfo(MakeUnplayedChapter(id));

    for (const JsonView& row : reply.List("LIST")) {
        // The row's "nID" is a combined stage key, not a chapter id.
        if (const auto stage = FindStage(row.Int("nID"))) {
            stage->stars = row.Count("nStar");
            stage->playsLeft = row.Count("nCount");
        }
    }
    for (const JsonView& row : reply.List("MISSIONLIST")) StoreMission(row);
}

void NHttpConnector::SendSingleModeStartReq(int stageKey) {
    Send(enWEBProtocol::SingleModeStart, {{"nID", stageKey}});
}

void NHttpConnector::RecvSingleModeStartAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk:
            StoreStamina(reply);
            StoreGameKey(reply);
            g_pNIgaWorks->ReportStep("Start Single Mode");
            g_pNStage->GoLoadScene();
            break;
        case kNoStamina:
            // The same refusal can arrive in the lobby or during a battle. The lobby offers
            // stamina for sale, while the battle just shows a message.
            if (screens::InLobby()) OfferStamina();
            if (screens::InBattle()) ShowMessage(kNotEnoughStamina);
            break;
        case kNoPlays: ShowMessage(kNoPlaysLeft); break;
    }
}

// "MapID" carries the chapter here, as it does in the mission rows, and the stage number is not
// passed in this call.
void NHttpConnector::SendSingleModeResultReq(int stars, bool won) {
    Send(
        enWEBProtocol::SingleModeResult,
        WriteBattleReport(
            {{"nStar", stars}, {"bWin", won}, {"MapID", g_pNMyInfo->m_nSingleModeChapter}, {"Gold", GetBattleGold()}}));
}

void NHttpConnector::RecvSingleModeResultAck(const JsonView& reply) {
    // Potions and stamina are stored before the result is examined, so a loss or a refused key
    // updates them as well.
    StorePotionSlots(reply);
    StoreStamina(reply);
    switch (reply.Result()) {
        case kResultOk: WinStage(reply); break;
        case kResultLost: ShowResult(false); break;
        case kResultWrongKey: RefuseStaleKey("RecvSingleResultAck Wrong GameKey", ResultFace::Stage); break;
    }
}

void NHttpConnector::SendGetSingleModeRewardReq(int missionId) {
    Send(enWEBProtocol::GetSingleModeReward, {{"nID", missionId}});
}

void NHttpConnector::RecvGetSingleModeRewardAck(const JsonView& reply) {
    if (reply.Result() != kResultOk) return;
    ApplyReward(reply, reply.Enum<eREWARD_TYPE>("ItemType"), kSingleModeRewards);

    const int missionId = reply.Int("ID");
    // The reply gives a mission id without its chapter, so all chapters are searched.
    for (stSingleModeInfo& chapter : g_pNMyInfo->m_vecSingleModeInfo) {
        if (auto* mission = FindBy(chapter.Mission, &stSingleMissionInfo::nID, missionId)) {
            mission->nState = MissionState::Rewarded;
        }
    }
    // The mission is already marked as rewarded when the views refresh. Either may be closed, and
    // the record is right regardless.
    if (NUiGameSingleMode* screen = screens::Switchboard().getUiGameSingleMode()) screen->UpdateMission();
    if (auto* popup = g_pNPopUpMgr->GetPopUp<NUiGamePopUpSingleMisson>()) popup->UpdateMissionInfo(missionId);
    g_pNStage->PlayEffectSound("FX_Missionreward");
}

void NHttpConnector::SendResetSingleModeCountReq(int stageKey) {
    Send(enWEBProtocol::ResetSingleModeCount, {{"nID", stageKey}});
}

void NHttpConnector::RecvResetSingleModeCountAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk:
            g_pNMyInfo->SetCash(reply.Int("Cash"));
            // The count is restored before the popup is refreshed, so that the popup can show the
            // new number.
            if (const auto stage = FindStage(reply.Int("nID"))) stage->playsLeft = kSinglePlaysPerDay;
            if (auto* popup = g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()) popup->UpdateResetSingleCount();
            break;
        case kNoCash: ShowMessage(kNotEnoughCash); break;
    }
}
