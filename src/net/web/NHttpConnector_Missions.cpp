// Missions. The game reports what the player has done; the server counts, and says when a reward is due.
#include <array>

#include "battle/stage/NStage.h"
#include "core/Format.h"
#include "data/GameText.h"
#include "data/MissionTables.h"
#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/Rewards.h"
#include "platform/NIgaWorks.h"
#include "state/MissionUpdates.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lists/NUiScrollMission.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/mission/NUiGameMission.h"

namespace {

// By MissionList.
constexpr std::array kClearSteps = {"Clear Mission Day %s", "Clear Mission Week %s", "Clear Mission Sum %s",
                                    "Clear Mission Event %s"};

void UpdateHubMark() {
    if (NUiGameLobby* hub = screens::Switchboard().getUiGameLobby()) hub->UpdateMissionNew();
}

void ShowProgress() {
    UpdateHubMark();
    const NUiGameMission* screen = screens::Switchboard().getUiGameMission();
    if (!screen) return;
    g_pNMyInfo->SortMissionInfo(static_cast<MissionList>(screen->GetSubUiType()));
    if (NUiScrollMission* list = screen->getScrollMission()) list->ReUpdateList();
}

// The daily mission that counts the others does not count itself.
bool CompletesDaily(const TblMission& row, MissionState newState) {
    const stMissionInfo* mission = g_pNMyInfo->GetMissionInfonId(row.missionId, row.missionList);
    return mission && mission->IsUnfinished() && newState == MissionState::RewardReady &&
           row.missionList == MissionList::Daily && row.subType != MissionSubType::DailyMissionDone;
}

void ReportCleared(const TblMission& row) {
    const auto* step = AtOrNull(kClearSteps, row.missionList);
    const std::string name = MissionName(row.missionId);
    if (step && !name.empty()) g_pNIgaWorks->ReportStep(FormatText(*step, name));
}

}  // namespace

void NHttpConnector::SendGetMissionInfoReq() {
    Send(enWEBProtocol::GetMissionInfo);
}

void NHttpConnector::RecvGetMissionInfoAck(const JsonView& reply) {
    NMyInfo& me = *g_pNMyInfo;
    me.ClearMissionInfo();
    if (reply.Has("LIST")) {
        for (const JsonView& row : reply.List("LIST")) {
            me.AddMissionInfo(
                {.nID = row.Int("ID"), .nCount = row.Count("Count"), .eState = row.Enum<MissionState>("State")});
        }
        me.InitMissionInfo();
        me.SortMissionInfo(MissionList::All);
        me.CheckEventMission(MissionTrigger::ListLoaded);
    }
    screens::OpenAwaited(eLOBBY_UI_TYPE::Mission);
}

void NHttpConnector::SendAddMissionCountReq(const MissionCounts& ids, const MissionCounts& counts) {
    JsonBuilder request;
    for (int i = 0; i < SizeOf(ids); ++i) request.Set({{Key("ID", i + 1), ids[i]}, {Key("Count", i + 1), counts[i]}});
    Send(enWEBProtocol::AddMissionCount, request);
}

void NHttpConnector::RecvAddMissionCountAck(const JsonView& reply) {
    const std::vector<JsonView> entries = reply.List("LIST");
    bool completedDaily = false;
    MissionCounts chained{};
    // The missions' order is total on state and id, and nothing in the loop reads it, so sorting and showing once
    // after the rows leaves the lists and the screen as doing so after each row would.
    std::array<bool, kMissionListCount> stored{};
    bool stopped = false;
    for (int i = 0; i < SizeOf(entries); ++i) {
        const TblMission* row = g_pNTblMission->GetRecord(entries[i].Int("ID"));
        if (!row) {
            stopped = true;
            break;
        }

        const auto state = entries[i].Enum<MissionState>("State");
        completedDaily |= CompletesDaily(*row, state);
        StoreMissionInfoFromServer(*g_pNMyInfo, row->missionId, entries[i].Count("Count"), state);
        SetAt(stored, row->missionList, true);
        if (state == MissionState::RewardReady && row->chainMissionId > 0) SetAt(chained, i, row->chainMissionId);
    }
    for (int list = 0; list < kMissionListCount; ++list) {
        if (stored[list]) g_pNMyInfo->SortMissionInfo(static_cast<MissionList>(list));
    }
    if (Contains(stored, true)) ShowProgress();
    // A row that the chart lacks ends the reply: the rows before it stand, and nothing more is asked.
    if (stopped) return;

    if (completedDaily) g_pNMyInfo->AddMissionCountSubType(MissionSubType::DailyMissionDone, 1);
    // Reporting no progress on the next step of a ladder makes the server list it.
    if (chained != MissionCounts{}) SendAddMissionCountReq(chained, {});
}

void NHttpConnector::SendMissionRewardReq(int missionId) {
    Send(enWEBProtocol::MissionReward, {{"ID", missionId}});
}

void NHttpConnector::RecvMissionRewardAck(const JsonView& reply) {
    if (reply.Result() != kResultOk) return;
    ApplyReward(reply, reply.Enum<eREWARD_TYPE>("ItemType"), kMissionRewards);

    const TblMission* row = g_pNTblMission->GetRecord(reply.Int("ID"));
    stMissionInfo* mission = row ? g_pNMyInfo->GetMissionInfonId(row->missionId, row->missionList) : nullptr;
    if (!mission) return;
    mission->eState = MissionState::Rewarded;
    g_pNMyInfo->SortMissionInfo(row->missionList);

    const NUiGameMission* screen = screens::Switchboard().getUiGameMission();
    if (NUiScrollMission* list = screen ? screen->getScrollMission() : nullptr) list->UpdateList();
    UpdateHubMark();
    g_pNStage->PlayEffectSound("FX_Missionreward");
    ReportCleared(*row);
}
