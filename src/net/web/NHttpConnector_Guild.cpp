// Guilds: founding, joining, leaving and running one, the lists of the guild screen, and the chat server's address.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "battle/stage/NStage.h"
#include "data/GameText.h"
#include "net/realtime/NChatTCP.h"
#include "net/web/JsonBuilder.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyRecords.h"
#include "net/web/ServerAddress.h"
#include "platform/NIgaWorks.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lists/NUiScrollBase.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/guild/NUiGamePopUpCreateGuild.h"
#include "ui/popups/guild/NUiGamePopUpGuildInfo.h"
#include "ui/screens/guild/NUiGameGuild.h"
#include "ui/screens/guild/NUiGameGuildBattle.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

// The positive numbers are ids of messages in the game's text table, to be passed to ShowMessage
// or GameText. The enums that follow hold the server's result codes instead, so the two kinds of
// number must not be mixed up.
enum Text {
    kAppliedAlready = 1031,
    kGuildFounded = 1033,
    kGuildLeft = 1034,
    kNameTaken = 1039,
    kGuildDisbanded = 1040,
    kTooManyApplications = 1041,
    kInGuildAlready = 1042,
    kApplicantGone = 1043,
    kGuildFull = 1044,
    kNoSuchGuild = 1045,
    kTooSoonAfterLeaving = 1833,
};

enum CreateResult { kCreateNameTaken = -2, kCreateNoGold = -3 };
// A join can succeed in two ways. kResultOk means the player is a member at once, while kApplied
// means that an application now waits for the guild's answer. The negative codes are refusals.
enum JoinResult {
    kApplied = 2,
    kJoinInGuild = -1,
    kJoinFull = -2,
    kJoinApplied = -4,
    kJoinTooMany = -5,
    kJoinTooSoon = -7,
};
enum AnswerResult { kRefused = 0, kAnswerGone = -1, kAnswerFull = -3 };
enum SearchResult { kNotFound = -1 };

NUiGameGuild* GuildScreen() {
    return screens::Switchboard().getUiGameGuild();
}

// Calls these members of the guild screen in turn, if it exists.
template <class... Refresh>
void RefreshGuildScreen(Refresh... refresh) {
    // The fold over the comma operator calls the members from left to right, so the order of the
    // arguments is the order of the refreshes. The screen is looked up once for the whole run.
    if (NUiGameGuild* screen = GuildScreen()) ((screen->*refresh)(), ...);
}

// Takes a getter of the guild screen as a member pointer, so that one helper serves all its scroll
// lists. Either the screen or the list may be missing, and then nothing is redrawn; the data
// stored before the call is kept all the same.
template <class Getter>
void RebuildList(Getter getList) {
    NUiScrollBase* list = GuildScreen() ? (GuildScreen()->*getList)() : nullptr;
    if (list) list->UpdateList();
}

// Tells whether the reply had a list.
bool RefillGuilds(std::vector<stGuildListInfo>& guilds, const JsonView& reply) {
    // A reply without the key leaves the old rows alone, whereas an empty list under the key
    // empties them. Callers use the answer to tell "no news" from "no guilds".
    if (!reply.Has("LIST")) return false;
    guilds.clear();
    for (const JsonView& row : reply.List("LIST")) AddUnique(guilds, ReadGuild(row), &stGuildListInfo::nGuildID);
    return true;
}

// Works as RefillGuilds does, with the player's id as the key. It fills three different lists: the
// own guild's members, the members of a guild being looked at, and the applicants waiting for the
// master's answer.
bool RefillMembers(std::vector<stGuildMemberInfo>& members, const JsonView& reply) {
    if (!reply.Has("LIST")) return false;
    members.clear();
    for (const JsonView& row : reply.List("LIST")) AddUnique(members, ReadGuildMember(row), &stGuildMemberInfo::nUID);
    return true;
}

// Reads the reply itself as a guild row, since it carries the same fields as the rows of the guild
// lists, and copies them into the shared guild state. Membership and mastership are not set here;
// TakeOwnPlace sets those from the member list.
void StoreOwnGuild(const JsonView& reply) {
    const stGuildListInfo row = ReadGuild(reply);
    NGuildInfo& guild = *g_pNGuildInfo;
    guild.m_nGuildID = row.nGuildID;
    guild.m_nLevel = row.nLevel;
    guild.m_nExp = row.nExp;
    guild.m_nMemberCount = row.nCount;
    guild.m_nMaxUser = row.nMaxUser;
    guild.m_bAutoJoin = row.bStatus;
    guild.m_nMark = row.nMark;
    guild.m_nRank = row.nRank;
    guild.m_strName = row.strName;
    guild.m_strMasterName = row.strMasterName;
    guild.m_strNotice = row.strNotice;
}

void StoreBattleRecord(const JsonView& reply) {
    NGuildInfo& guild = *g_pNGuildInfo;
    guild.m_nWin = reply.Count("nWin");
    guild.m_nLose = reply.Count("nLose");
    guild.m_nArenaRank = reply.Int("ArenaRank");
    guild.m_nScore = reply.Count("nScore");
    // The server names a moment, and what is stored is the number of seconds left until then,
    // counted from the arrival of this reply.
    guild.m_fGuildBattleSec = reply.RemainingSeconds("UpdateDate");
    guild.m_nArenaCount = reply.Count("ArenaCount");
    guild.m_nArenaMaxCount = reply.Count("ArenaMaxCount");
}

// Must run after the member list has been refilled, because the player's own row in it says
// whether he is the master. If that row is missing he counts as an ordinary member.
void TakeOwnPlace() {
    NGuildInfo& guild = *g_pNGuildInfo;
    const stGuildMemberInfo* me = guild.GetMyGuildMemberInfoID(g_pNMyInfo->m_nUID);
    guild.m_bGuild = true;
    // The list decides both ways: a master who was replaced meanwhile is one no longer.
    guild.m_bGuildMaster = me && me->bMaster;
    // The waiting applications concern the master alone, so other members do not ask for them.
    if (guild.m_bGuildMaster) g_Http->SendGetGuildMgrRequestListReq();
    RefreshGuildScreen(&NUiGameGuild::JoinGuild);
}

stGuildMercenaryList ReadMercenary(const JsonView& row) {
    // The server may send the owner's id negated.
    return {
        .nUID = std::abs(std::max(row.Int("UID"), -INT_MAX)), .CharInfo = ReadHero(row), .strNick = row.Text("Nick")};
}

// Looks the lenders up in the mercenary list, so that list must be filled first; a count for
// somebody not in it is dropped. The player's own entry is passed over and keeps the count it has.
void StoreMercenaryUses(const JsonView& reply) {
    for (const JsonView& row : reply.List("USEHEROLIST")) {
        stGuildMercenaryList* mercenary = g_pNGuildInfo->GetMercenaryListUID(row.Int("FID"));
        if (mercenary && mercenary->nUID != g_pNMyInfo->m_nUID) mercenary->nUseCount = row.Int("nCount");
    }
}

void AnnounceOwnGuild() {
    NGuildInfo& guild = *g_pNGuildInfo;
    NUiGameGuildBattle* screen = screens::Switchboard().getUiGameGuildBattle();
    // The flag is a request for one refresh. It is lowered only when the battle screen is there to
    // be updated, so a request made before the screen exists waits for a later reply.
    if (guild.m_bGuildBattleRefresh && screen) {
        guild.m_bGuildBattleRefresh = false;
        screen->UpdateGuild();
    }
    // The chat server is told of the guild id only from the lobby. The id must already have been
    // stored by StoreOwnGuild.
    if (screens::InLobby()) g_ChatTcp->SendChangeGuild(guild.m_nGuildID);
}

// The guild is stored before anything else because the message further down takes the guild's name
// from the shared state. Without a list in the reply the rest is skipped: no gold is changed, and
// no message or sound follows.
void FoundGuild(const JsonView& reply) {
    StoreOwnGuild(reply);
    if (!reply.Has("LIST")) return;
    g_Http->SendGetMyGuildInfoReq();
    g_pNMyInfo->SetMoney(reply.Int("Gold"), false);
    // The screen moves on to the new guild only if the founding popup is still open. If the player
    // has closed it, the guild is founded just the same and the message still appears.
    if (auto* popup = g_pNPopUpMgr->GetPopUp<NUiGamePopUpCreateGuild>()) {
        RefreshGuildScreen(&NUiGameGuild::CompleteCreateGuild);
        popup->CloseUI();
    }
    ShowMessage(GameText(kGuildFounded, g_pNGuildInfo->m_strName));
    g_Http->SendGetGuildRankingReq();
    g_pNStage->PlayEffectSound("FX_Guildcreate");
    g_pNIgaWorks->ReportStep("Create Guild");
}

// Runs when the server has let the player in at once. The guild's details are not in this reply,
// so they are asked for, and RecvGetMyGuildInfoAck then fills the state and switches the screen.
void EnterGuild() {
    g_Http->SendGetMyGuildInfoReq();
    // A member has no use for his other applications, so each is withdrawn at the server. The list
    // may be emptied only after this loop, which takes the ids from it.
    for (const stGuildListInfo& applied : g_pNGuildInfo->m_vecGuildRequestStateInfo) {
        g_Http->SendCancelRequestReq(applied.nGuildID);
    }
    g_pNGuildInfo->ClearGuildRequestStateInfo();
    g_Http->SendGetGuildRankingReq();
    RebuildList(&NUiGameGuild::getScrollRankGuild);
    g_pNStage->PlayEffectSound("FX_Guildjoin");
}

// Moves the guild from the recommended list to the list of applications, so that it is not offered
// again while the answer is pending. Both lists are changed before the screen redraws the two
// panes that show them.
void FileApplication(const stGuildListInfo& guild) {
    g_pNGuildInfo->DeleteRecommendGuildListInfoID(guild.nGuildID);
    g_pNGuildInfo->AddGuildRequestStateInfo(guild);
    RefreshGuildScreen(&NUiGameGuild::InitJoin, &NUiGameGuild::InitRequestState);
    g_pNStage->PlayEffectSound("FX_Guildjoin");
}

// Shared by disbanding and leaving. The members, mercenaries, battle ranking and the guild's own
// data all go before the screen is told to release the guild, so it redraws from emptied state.
// New recommendations are requested because the player is free to join again.
void ForgetOwnGuild() {
    g_pNGuildInfo->ClearMyGuildMemberInfo();
    g_pNGuildInfo->ClearMercenaryList();
    g_pNGuildInfo->ClearGuildBattleRankListInfo();
    g_pNGuildInfo->ClearGuildInfo();
    g_Http->SendGetRecommendGuildListReq();
    RefreshGuildScreen(&NUiGameGuild::ReleaseGuild);
}

// Without the guild screen the count stays the server's, until its next word on the guild.
void RecountMembers() {
    if (!GuildScreen()) return;
    // The count is taken from the member list, so callers add or delete the member first. With 12
    // members in the list and one removed, the three panes are then drawn with 11.
    g_pNGuildInfo->m_nMemberCount = SizeOf(g_pNGuildInfo->m_vecMyGuildMemberInfo);
    RefreshGuildScreen(&NUiGameGuild::InitMain, &NUiGameGuild::InitSearch, &NUiGameGuild::InitManage);
}

// Redraws the member list, whose rows depend on who has had a gift, then credits the mission with
// the number of gifts. Callers mark the receivers in the send list beforehand. A count of 0 is
// possible when all had been served already.
void CountGifts(int gifts) {
    NUiScrollBase* list = GuildScreen() ? GuildScreen()->getScrollMainMamber() : nullptr;
    if (list) list->ReUpdateList();
    g_pNMyInfo->AddMissionCountSubType(MissionSubType::SendStamina, gifts);
    g_pNIgaWorks->ReportStep("Send Stamina");
}

}  // namespace

void NHttpConnector::SendCreateGuildReq(int mark, bool autoJoin, std::string_view name) {
    Send(enWEBProtocol::CreateGuild, {{"Mark", mark}, {"Status", autoJoin}, {"GuildName", name}});
}

// The gold shown as missing is handled by a popup that knows it was opened from the guild screen.
// A result without a case here changes nothing and shows nothing.
void NHttpConnector::RecvCreateGuildAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk: FoundGuild(reply); break;
        case kCreateNameTaken: ShowMessage(kNameTaken); break;
        case kCreateNoGold: ShowNotEnoughGold(eLOBBY_UI_TYPE::Guild); break;
    }
}

void NHttpConnector::SendGetMyGuildInfoReq() {
    Send(enWEBProtocol::GetMyGuildInfo);
}

// Each of the four lists counts only together with those before it.
void NHttpConnector::RecvGetMyGuildInfoAck(const JsonView& reply) {
    NGuildInfo& guild = *g_pNGuildInfo;
    // An id of zero or less is the server's way of saying that the player has no guild, so all
    // guild state is wiped, including what an earlier reply had left.
    if (reply.Int("GuildID") <= 0) {
        guild.Clear();
        return;
    }
    StoreOwnGuild(reply);
    StoreBattleRecord(reply);

    if (!RefillMembers(guild.m_vecMyGuildMemberInfo, reply)) return;
    TakeOwnPlace();

    if (!reply.Has("SENDLIST")) return;
    guild.ClearSendStaminaList();
    for (const JsonView& row : reply.List("SENDLIST")) guild.AddSendStaminaList(row.Int("GID"));
    // The mercenaries are cleared here, before the check for their list, so a reply that has gifts
    // but no heroes leaves the list empty and not stale.
    guild.ClearMercenaryList();

    if (!reply.Has("HEROLIST")) return;
    for (const JsonView& row : reply.List("HEROLIST")) guild.AddMercenaryList(ReadMercenary(row));

    if (!reply.Has("USEHEROLIST")) return;
    StoreMercenaryUses(reply);
    // Reached only by a reply with all four lists, so the battle screen and the chat server hear
    // of the guild when its state is complete.
    AnnounceOwnGuild();
}

void NHttpConnector::SendGetRecommendGuildListReq() {
    Send(enWEBProtocol::GetRecommendGuildList);
}

void NHttpConnector::RecvGetRecommendGuildListAck(const JsonView& reply) {
    if (RefillGuilds(g_pNGuildInfo->m_vecRecommendGuildListInfo, reply)) RebuildList(&NUiGameGuild::getScrollJoinGuild);
}

void NHttpConnector::SendReleaseGuildReq() {
    Send(enWEBProtocol::ReleaseGuild);
}

void NHttpConnector::RecvReleaseGuildAck(const JsonView& reply) {
    if (reply.Result() != kResultOk) return;
    SendGetGuildRankingReq();
    // The ranking was already requested and is redrawn after the guild has been forgotten, so that
    // InitRank no longer finds the disbanded guild as the player's own.
    ForgetOwnGuild();
    RefreshGuildScreen(&NUiGameGuild::InitRank);
    g_pNIgaWorks->ReportStep("Delete Guild");
    ShowMessage(kGuildDisbanded);
}

void NHttpConnector::SendJoinGuildReq(int guildId) {
    Send(enWEBProtocol::JoinGuild, {{"GuildID", guildId}});
}

// Only the first two cases change state; the others explain a refusal and leave the lists as they
// were. For kApplied the reply itself is the row of the guild applied to.
void NHttpConnector::RecvJoinGuildAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk: EnterGuild(); break;
        case kApplied: FileApplication(ReadGuild(reply)); break;
        case kJoinInGuild: ShowMessage(kInGuildAlready); break;
        case kJoinFull: ShowMessage(kGuildFull); break;
        case kJoinApplied: ShowMessage(kAppliedAlready); break;
        case kJoinTooMany: ShowMessage(kTooManyApplications); break;
        case kJoinTooSoon: ShowMessage(kTooSoonAfterLeaving); break;
    }
}

void NHttpConnector::SendSecedeGuildReq() {
    Send(enWEBProtocol::SecedeGuild);
}

void NHttpConnector::RecvSecedeGuildAck(const JsonView& reply) {
    if (reply.Result() != kResultOk) return;
    ForgetOwnGuild();
    ShowMessage(kGuildLeft);
}

void NHttpConnector::SendEditGuildReq(int mark, bool autoJoin, std::string_view notice) {
    Send(enWEBProtocol::EditGuild, {{"Mark", mark}, {"Status", autoJoin}, {"Noti", notice}});
}

void NHttpConnector::RecvEditGuildAck(const JsonView& reply) {
    if (reply.Result() != kResultOk) return;
    // The values come from the reply and not from what was asked for, so the state holds what the
    // server accepted. They are stored before the screen is refreshed from them.
    g_pNGuildInfo->m_nMark = reply.Int("Mark");
    g_pNGuildInfo->m_bAutoJoin = reply.Flag("Status");
    g_pNGuildInfo->m_strNotice = reply.Text("Noti");
    RefreshGuildScreen(&NUiGameGuild::EditGuild);
}

void NHttpConnector::SendGetRequestStateGuildListReq() {
    Send(enWEBProtocol::GetRequestStateGuildList);
}

void NHttpConnector::RecvGetRequestStateGuildListAck(const JsonView& reply) {
    if (RefillGuilds(g_pNGuildInfo->m_vecGuildRequestStateInfo, reply)) {
        RefreshGuildScreen(&NUiGameGuild::InitRequestState);
    }
}

void NHttpConnector::SendCancelRequestReq(int guildId) {
    Send(enWEBProtocol::CancelRequest, {{"GuildID", guildId}});
}

void NHttpConnector::RecvCancelRequestAck(const JsonView& reply) {
    // The reply names the guild whose application is gone. Answers to the cancellations sent by
    // EnterGuild arrive here as well, after that method has emptied the list.
    g_pNGuildInfo->DeleteGuildRequestStateInfoID(reply.Int("GuildID"));
    RefreshGuildScreen(&NUiGameGuild::InitRequestState);
}

void NHttpConnector::SendGetGuildInfoReq(int guildId) {
    Send(enWEBProtocol::GetGuildInfo, {{"GuildID", guildId}});
}

void NHttpConnector::RecvGetGuildInfoAck(const JsonView& reply) {
    // The members go into a list apart from the player's own guild, so looking at another guild
    // does not disturb his. They are stored before the popup is opened, and without them no popup
    // appears.
    if (!RefillMembers(g_pNGuildInfo->m_vecAnotherGuildMemberInfo, reply)) return;
    if (auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpGuildInfo>()) popup->SetGuildInfo(ReadGuild(reply));
}

void NHttpConnector::SendSearchGuildReq(std::string_view name) {
    Send(enWEBProtocol::SearchGuild, {{"Name", name}});
}

void NHttpConnector::RecvSearchGuildAck(const JsonView& reply) {
    // The message for a name that was not found does not need the guild screen, which is why this
    // stands before the check for it.
    if (reply.Result() == kNotFound) ShowMessage(kNoSuchGuild);
    NUiGameGuild* screen = GuildScreen();
    if (reply.Result() != kResultOk || !screen) return;
    // The join tab and the search tab have panes of their own for the same answer. The tab
    // selected when the reply arrives decides, not the one from which the search was sent.
    if (screen->GetSelectedTab() == NUiGameGuild::kJoinTab) screen->ShowJoinSearchPane(ReadGuild(reply));
    if (screen->GetSelectedTab() == NUiGameGuild::kSearchTab) screen->ShowSearchPane(ReadGuild(reply));
}

void NHttpConnector::SendGuildMgrRequestOrderReq(int uid, bool accept) {
    Send(enWEBProtocol::GuildMgrRequestOrder, {{"DUID", uid}, {"bOK", accept}});
}

void NHttpConnector::RecvGuildMgrRequestOrderAck(const JsonView& reply) {
    switch (reply.Result()) {
        case kResultOk:
            // An accepted applicant comes back as a full member row, with the login time under a
            // name of its own. He is added to the members and taken from the waiting list before
            // the recount, so that both panes show him in his new place.
            g_pNGuildInfo->AddMyGuildMembetInfo(ReadGuildMember(reply, "LoginTime"));
            g_pNGuildInfo->DeleteReceiveRequestrInfoID(reply.Int("UID"));
            RecountMembers();
            break;
        case kRefused:
            // A refusal names the applicant under "DestUID", whereas an acceptance has him as
            // "UID". The member count is untouched, so redrawing the manage pane is enough.
            g_pNGuildInfo->DeleteReceiveRequestrInfoID(reply.Int("DestUID"));
            RefreshGuildScreen(&NUiGameGuild::InitManage);
            break;
        case kAnswerGone: ShowMessage(kApplicantGone); break;
        case kAnswerFull: ShowMessage(kGuildFull); break;
    }
}

void NHttpConnector::SendGetGuildMgrRequestListReq() {
    Send(enWEBProtocol::GetGuildMgrRequestList);
}

void NHttpConnector::RecvGetGuildMgrRequestListAck(const JsonView& reply) {
    if (RefillMembers(g_pNGuildInfo->m_vecReceiveRequestInfo, reply)) RebuildList(&NUiGameGuild::getScrollMgr);
}

void NHttpConnector::SendKickGuildMemberReq(int uid) {
    Send(enWEBProtocol::KickGuildMember, {{"DUID", uid}});
}

void NHttpConnector::RecvKickGuildMemberAck(const JsonView& reply) {
    if (reply.Result() != kResultOk) return;
    g_pNGuildInfo->DeleteMyGuildMemberInfoID(reply.Int("DestUID"));
    RecountMembers();
}

void NHttpConnector::SendChangeGuildMasterReq(int uid) {
    Send(enWEBProtocol::ChangeGuildMaster, {{"DUID", uid}});
}

void NHttpConnector::RecvChangeGuildMasterAck(const JsonView& reply) {
    stGuildMemberInfo* heir = g_pNGuildInfo->GetMyGuildMemberInfoID(reply.Int("DestUID"));
    stGuildMemberInfo* me = g_pNGuildInfo->GetMyGuildMemberInfoID(g_pNMyInfo->m_nUID);
    // Both rows must be found before either is changed; otherwise the list could end up with two
    // masters or with none.
    if (reply.Result() != kResultOk || !heir || !me) return;
    heir->bMaster = true;
    me->bMaster = false;
    // The flag repeats what the player's own row says, so it is lowered together with it. The
    // screen is then rebuilt for an ordinary member.
    g_pNGuildInfo->m_bGuildMaster = false;
    RefreshGuildScreen(&NUiGameGuild::JoinGuild);
}

void NHttpConnector::SendGetGuildRankingReq() {
    Send(enWEBProtocol::GetGuildRanking);
}

void NHttpConnector::RecvGetGuildRankingAck(const JsonView& reply) {
    if (RefillGuilds(g_pNGuildInfo->m_vecGuildRankListInfo, reply)) RebuildList(&NUiGameGuild::getScrollRankGuild);
}

void NHttpConnector::SendSendStaminaGuildReq(int uid) {
    Send(enWEBProtocol::SendStaminaGuild, {{"GUID", uid}});
}

void NHttpConnector::RecvSendStaminaGuildAck(const JsonView& reply) {
    if (reply.Result() != kResultOk) return;
    // The receiver is remembered first, since the redraw in CountGifts has to show that he has had
    // his gift.
    g_pNGuildInfo->AddSendStaminaList(reply.Int("GUID"));
    CountGifts(1);
}

void NHttpConnector::SendAllSendStaminaGuildReq() {
    Send(enWEBProtocol::AllSendStaminaGuild);
}

void NHttpConnector::RecvAllSendStaminaGuildAck(const JsonView& reply) {
    if (reply.Result() != kResultOk) return;
    int gifts = 0;
    for (const stGuildMemberInfo& member : g_pNGuildInfo->m_vecMyGuildMemberInfo) {
        // Members who had a gift earlier are passed over, so the mission is not credited twice for
        // them.
        if (g_pNGuildInfo->GetIsSendStaminaGuild(member.nUID)) continue;
        g_pNGuildInfo->AddSendStaminaList(member.nUID);
        // The player is marked like the rest but is not a gift to count. With five members, one of
        // them served before and the player not yet marked, four are marked and three gifts are
        // counted.
        if (member.nUID != g_pNMyInfo->m_nUID) ++gifts;
    }
    CountGifts(gifts);
}

void NHttpConnector::SendGetChatServerInfoReq() {
    Send(enWEBProtocol::GetChatServerInfo);
}

void NHttpConnector::RecvGetChatServerInfoAck(const JsonView& reply) {
    ConnectToServer(*g_ChatTcp, reply);
}
