/*
 * Runs a raid room and its battle over the raid game server's link. After the keys are taken in
 * the lobby, the player enters the zone and presents a hero; the room's answer then fills the
 * party, binds g_RaidUdp and loads the scene. The party list in g_pNRaidInfo is the record that
 * the handlers share, with a character in g_pNCharMgr for members on the map. The host has extra
 * duties: it asks for the battle once the whole party has reported, and it is told when a spawn is
 * refused. Leaving, by whatever way, also closes the datagram endpoint and the raid's chat
 * channel.
 */
#include "net/realtime/NRaidGameTcp.h"

#include <algorithm>

#include "battle/objects/NObject_Character.h"
#include "battle/objects/ObjectKinds.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "battle/ui/NUiGameBattle.h"
#include "core/BuildSettings.h"
#include "core/Format.h"
#include "core/NHelper.h"
#include "core/ToInt.h"
#include "data/HeroTables.h"
#include "net/realtime/NChatTCP.h"
#include "net/realtime/NRaidLobbyTcp.h"
#include "net/realtime/NRaidUDP.h"
#include "net/realtime/PeerValues.h"
#include "net/realtime/wire/RaidGamePackets.h"
#include "net/realtime/wire/RaidLobbyPackets.h"
#include "net/web/NHttpConnector.h"
#include "state/NChatInfo.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "state/Screens.h"
#include "ui/toolkit/CommonPopUps.h"

NRaidGameTcp* const g_RaidGameTcp = CSingleton<NRaidGameTcp>::GetSingleton();

namespace {

using Message = RaidGameMessage;

enum Text { kLinkLost = 245, kSpawnRefused = 1913, kStartRefused = 1914, kKicked = 1918, kKickRefused = 1921 };

// Leaves the raid channel. A room uses its id + 1, so room 0 gets channel 1 and doesn't collide
// with this value.
constexpr int kNoRaidChannel = 0;
// Where a member's character is created; RecvInitPos later moves it to its place in the formation.
constexpr engine::Vec2 kMemberStart = {400, 230};

bool IsLoading() {
    return g_pNStage->GetSceneType() == eSCENE_TYPE::Loading;
}

bool IsOwn(int uid) {
    return uid == g_pNMyInfo->m_nUID;
}

void RefreshParty() {
    if (NUiGameBattle* battle = screens::BattleInterface()) battle->InitStatus();
}

stRaidPartyInfo MakeMember(const stHeroInfo& hero, bool ready, bool host) {
    return {.HeroInfo = hero, .bHost = host, .bReady = ready};
}

}  // namespace

NRaidGameTcp::NRaidGameTcp()
    : CBattleTCP(stTcpFormat{.nLowestType = 0, .nHighestType = 40, .nCryptType = ToInt(Message::Crypt)}) {}

CBattleUDP& NRaidGameTcp::GetEndpoint() const {
    return *g_RaidUdp;
}

// There is no reconnect for a raid: both links close, the chat channel is left, and the player is
// told in the lobby or the battle. RecvMapUserInfoAck also calls this when the endpoint can't be
// bound.
void NRaidGameTcp::OnDisconnectFromServer() {
    DisConnect();
    g_RaidUdp->Disconnect();
    g_ChatTcp->SendChangeRaid(kNoRaidChannel);
    // The loading scene counts as battle, so a link lost there ends the game as well.
    const bool inBattle = IsLoading() || screens::InBattle();
    if (!screens::InLobby() && !inBattle) return;
    if (!g_pNPopUpMgr->GetPopUp(ePOPUP_TYPE::RaidDisconnected))
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::RaidDisconnected, kLinkLost);
    // Stands outside the popup test, so the game ends even if the notice is already on screen.
    if (inBattle) g_pNStage->SetGameOver(true, false);
}

// ---- Sends ----

void NRaidGameTcp::SendEnterZoneReq() {
    // Packs the room into one number, key in the upper 16 bits and id in the lower. Key 3 and id 5
    // give 3 * 65536 + 5 = 196613. The mask keeps a wide or negative id from spilling into the
    // key, and the unsigned casts keep the shift clear of the sign bit.
    const auto room = static_cast<std::uint32_t>(g_pNRaidInfo->m_nRoomKey) << 16 |
                      (static_cast<std::uint32_t>(g_pNRaidInfo->m_nRoomID) & 0xFFFF);
    SendCrypt(AsMessage(Message::EnterZoneReq, stEnterZoneReq{.nRaidID = g_pNRaidInfo->m_nSelectRaidID,
                                                              .nRoom = static_cast<std::int32_t>(room),
                                                              .bHost = g_pNRaidInfo->m_bHost}));
}

void NRaidGameTcp::SendHeroInfoReq() {
    const stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(g_pNMyInfo->GetPartyIDFromIdx(0));
    // Without a hero in the first party slot nothing is sent, and the party list stays as it was.
    if (!hero) return;
    stHeroMessage request;
    NHelper::ConvertCharInfoToHeroInfo(*hero, request.hero, g_pNMyInfo->m_nUID, g_pNMyInfo->m_nNation,
                                       g_pNMyInfo->m_strNickName);
    // The party starts afresh with the player as its first member; RecvMapUserInfoAck adds the
    // others to it without clearing, so this has to happen before that answer.
    g_pNRaidInfo->ClearPartyInfo();
    // The host flag is passed for ready as well: a host counts as ready from the start, while
    // another member has yet to say so.
    g_pNRaidInfo->AddRaidPartyInfo(MakeMember(request.hero, g_pNRaidInfo->m_bHost, g_pNRaidInfo->m_bHost));
    SendCrypt(AsMessage(Message::HeroInfoReq, request));
}

void NRaidGameTcp::SendLoadEndReq() {
    SendCrypt(AsMessage(Message::LoadEndReq, stEmptyMessage{}));
}

void NRaidGameTcp::SendReadyReq(bool ready) {
    SendCrypt(AsMessage(Message::ReadyReq, stNumberMessage{.nValue = ready ? 1 : 0}));
}

void NRaidGameTcp::SendStartMobRegenReq() {
    SendCrypt(AsMessage(Message::StartMobRegenReq, stEmptyMessage{}));
}

void NRaidGameTcp::SendStartMobRegenEndReq() {
    SendCrypt(AsMessage(Message::StartMobRegenEndReq, stEmptyMessage{}));
}

void NRaidGameTcp::SendStartBattleReq() {
    SendCrypt(AsMessage(Message::StartBattleReq, stEmptyMessage{}));
}

// The two arrays run side by side, so uids[i] and positions[i] must belong to the same member. A
// slot with a UID of 0 or less is skipped by RecvInitPos.
void NRaidGameTcp::SendInitPos(const std::array<int, kRaidPartySize>& uids,
                               const std::array<engine::Vec2, kRaidPartySize>& positions) {
    st_rtInitPos request;
    for (int i = 0; i < kRaidPartySize; ++i) {
        request.nUID[i] = uids[i];
        request.fX[i] = positions[i].x;
        request.fY[i] = positions[i].y;
    }
    SendCrypt(request);
}

void NRaidGameTcp::SendKickReq(int uid) {
    SendCrypt(AsMessage(Message::KickReq, stNumberMessage{.nValue = uid}));
}

void NRaidGameTcp::SendResultReq() {
    SendCrypt(AsMessage(Message::ResultReq, stEmptyMessage{}));
}

void NRaidGameTcp::SendCharDie(int uid) {
    SendCrypt(AsMessage(Message::CharDie, stNumberMessage{.nValue = uid}));
}

void NRaidGameTcp::SendUseHpReq() {
    SendCrypt(AsMessage(Message::UseHpReq, stEmptyMessage{}));
}

void NRaidGameTcp::SendUseSpReq() {
    SendCrypt(AsMessage(Message::UseSpReq, stEmptyMessage{}));
}

void NRaidGameTcp::SendAddBuff(int casterUid, int ownerUid, int buffId, int value) {
    SendCrypt(AsMessage(Message::AddBuff, stAddBuff{{}, casterUid, ownerUid, buffId, value}));
}

// The owner is named by the caller, so the buff need not be on the player's own character.
void NRaidGameTcp::SendRemoveBuff(int buffId, bool quiet, int ownerUid) {
    SendCrypt(AsMessage(Message::RemoveBuff, stRemoveBuff{{}, ownerUid, buffId, quiet}));
}

void NRaidGameTcp::SendBuffInfo(int casterUid, int buffId, float seconds, int ownerUid) {
    // The record takes the owner before the caster, the reverse of this method's parameters and of
    // stAddBuff. Both are plain integers, so a swap would compile unnoticed.
    SendCrypt(AsMessage(Message::BuffInfo, stBuffReport{{}, ownerUid, casterUid, buffId, seconds}));
}

// ---- Receives ----

void NRaidGameTcp::Parse(int type, PacketBytes packet) {
    // One row per message: its type, the scene in which it counts, and the method that handles it.
    struct Route {
        Message type;
        Gate gate;
        void (NRaidGameTcp::*handler)(PacketBytes);
    };
    // MapUserInfoAck and MapUserListAck are open in any scene because they take part in getting
    // into the battle. ChangeHostAck is open too, but its handler tests the mode itself. The three
    // buff rows name inherited handlers.
    static constexpr Route kRoutes[] = {
        {Message::ConnectAck, Gate::Always, &NRaidGameTcp::RecvConnectAck},
        {Message::MapUserInfoAck, Gate::Always, &NRaidGameTcp::RecvMapUserInfoAck},
        {Message::InHeroInfoAck, Gate::InOwnBattle, &NRaidGameTcp::RecvInHeroInfoAck},
        {Message::OutHeroInfoAck, Gate::InOwnBattle, &NRaidGameTcp::RecvOutHeroInfoAck},
        {Message::MapUserListAck, Gate::Always, &NRaidGameTcp::RecvMapUserListAck},
        {Message::ReadyAck, Gate::InOwnBattle, &NRaidGameTcp::RecvReadyAck},
        {Message::StartMobRegenAck, Gate::InOwnBattle, &NRaidGameTcp::RecvStartMobRegenAck},
        {Message::StartMobRegenEndAck, Gate::InOwnBattle, &NRaidGameTcp::RecvStartMobRegenEndAck},
        {Message::StartBattleAck, Gate::InOwnBattle, &NRaidGameTcp::RecvStartBattleAck},
        {Message::MobMove, Gate::InOwnBattle, &NRaidGameTcp::RecvMobMove},
        {Message::MobPhase, Gate::InOwnBattle, &NRaidGameTcp::RecvMobPhase},
        {Message::MobDieAck, Gate::InOwnBattle, &NRaidGameTcp::RecvMobDieAck},
        {Message::CharDie, Gate::InOwnBattle, &NRaidGameTcp::RecvCharDie},
        {Message::AddBuff, Gate::InBattle, &NRaidGameTcp::RecvAddBuff},
        {Message::RemoveBuff, Gate::InBattle, &NRaidGameTcp::RecvRemoveBuff},
        {Message::BuffInfo, Gate::InBattle, &NRaidGameTcp::RecvBuffInfo},
        {Message::InitPos, Gate::InBattle, &NRaidGameTcp::RecvInitPos},
        {Message::ResultAck, Gate::InOwnBattle, &NRaidGameTcp::RecvResultAck},
        {Message::ChangeHostAck, Gate::Always, &NRaidGameTcp::RecvChangeHostAck},
        {Message::KickAck, Gate::InOwnBattle, &NRaidGameTcp::RecvKickAck},
        {Message::MakeDoctorMissile, Gate::InOwnBattle, &NRaidGameTcp::RecvMakeDoctorMissile},
        {Message::GolemSpecialTarget, Gate::InOwnBattle, &NRaidGameTcp::RecvGolemSpecialTarget},
        {Message::GolemSpecialFire, Gate::InOwnBattle, &NRaidGameTcp::RecvGolemSpecialFire},
        {Message::GolemMakeMeteo, Gate::InOwnBattle, &NRaidGameTcp::RecvGolemMakeMeteo},
        {Message::GolemHpHeal, Gate::InOwnBattle, &NRaidGameTcp::RecvGolemHpHeal},
    };
    const Route* route = FindBy(kRoutes, &Route::type, static_cast<Message>(type));
    // A message that comes while its gate is shut is lost, so a row's gate must cover each scene
    // in which its handler still has work to do.
    if (route && IsOpen(route->gate, eGAME_MODE::Raid)) std::invoke(route->handler, this, packet);
}

void NRaidGameTcp::RecvConnectAck(PacketBytes packet) {
    AcceptKeys(ReadRecord<stConnectKeyAck>(packet).connectionKey, GetBuildSettings().packetCipher.raidBattleKey);
    // Only a connect made from the lobby goes on to enter a room; anywhere else the keys are taken
    // and nothing is sent.
    if (!screens::InLobby()) return;
    SendEnterZoneReq();
    SendHeroInfoReq();
}

// False means that nothing changed: the slot was empty or the member was already listed. True
// means the member was added to the party, even when no character was made because the battle
// isn't on screen or the hero has no record in the table.
bool NRaidGameTcp::AddMember(const stHeroInfo& hero, bool ready, bool host) {
    if (hero.nUID <= 0 || g_pNRaidInfo->GetRaidPartyInfoUID(hero.nUID)) return false;
    g_pNRaidInfo->AddRaidPartyInfo(MakeMember(hero, ready, host));
    if (!screens::InBattle() || !g_pNTblHero->GetRecord(hero.nID)) return true;
    NObject_Character* character = g_pNCharMgr->CreatePlayer(hero.nID, kMemberStart, kMemberStart.y, hero.nUID);
    WelcomePeer(character, hero.nUID);
    return true;
}

void NRaidGameTcp::RemoveMember(int uid) {
    DismissPeer(uid);
    // Depends on the order of the values in eGAME_STATE. Up to Start a leaver is deleted from the
    // party; past it the entry goes to SetRaidPartyOut instead.
    if (g_pNStage->GetGameState() > eGAME_STATE::Start) {
        g_pNRaidInfo->SetRaidPartyOut(uid);
    } else {
        g_pNRaidInfo->DelRaidPartyInfo(uid);
    }
    RefreshParty();
}

void NRaidGameTcp::RecvMapUserInfoAck(PacketBytes packet) {
    auto room = ReadRecord<stRaidUserInfo>(packet);
    HeroesFromPeer(room.heroes);
    // A refused entry holds no wait and binds nothing; the next create or join drops this link first.
    if (room.nResult != stRaidUserInfo::kOk) return;
    // The index counts slots, not users, because bReady and bHost run parallel to the heroes. With
    // UIDs 11, 0 and 12 the last one must read flag 2, so the step at the end is taken for empty
    // slots too.
    for (int i = 0; const stHeroInfo& hero : room.Listed()) {
        // A slot without a user, as in the member list, is nobody.
        if (hero.nUID > 0) g_pNRaidInfo->AddRaidPartyInfo(MakeMember(hero, room.bReady[i] != 0, room.bHost[i] != 0));
        ++i;
    }
    // The scene loads only with the endpoint bound. The party is filled before that, so it is
    // complete when loading begins.
    if (g_RaidUdp->Init(g_RaidUdp->GetServerPort())) {
        g_pNStage->GoLoadScene();
        return;
    }
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Message, "RecvMapUserInfoAck",
                           FormatText("g_RaidUdp->Init Fail-> port: %d", g_RaidUdp->GetServerPort()));
    // Closes the links that were just opened and leaves the raid channel. The message above has
    // already given the port, and this adds the notice of the lost link where the scene allows it.
    OnDisconnectFromServer();
    if (!screens::InLobby()) g_pNStage->GoLobbyScene();
}

void NRaidGameTcp::RecvInHeroInfoAck(PacketBytes packet) {
    const stHeroInfo hero = HeroFromPeer(ReadRecord<stHeroMessage>(packet).hero);
    // A repeated notice stops here, so a member already in the party is neither announced in the
    // chat again nor shown as not ready.
    if (!AddMember(hero, false, false)) return;
    if (NUiGameBattle* battle = screens::BattleInterface()) {
        battle->InitStatus();
        battle->UpdateReady(hero.nUID, false);
    }
    g_pNChatInfo->AddRaidUserInMsg(hero.GetNickName(), hero.nID, hero.nLevel, hero.nUID);
}

void NRaidGameTcp::RecvOutHeroInfoAck(PacketBytes packet) {
    const int uid = ReadRecord<stNumberMessage>(packet).nValue;
    const stRaidPartyInfo* member = g_pNRaidInfo->GetRaidPartyInfoUID(uid);
    // The player leaves by the lobby button or a kick; another's word does not take their character.
    if (!member || IsOwn(uid)) return;
    // A copy, since RemoveMember can take away the entry that the pointer refers to.
    const stHeroInfo hero = member->HeroInfo;
    g_pNChatInfo->AddRaidUserOutMsg(hero.GetNickName(), hero.nID, hero.nLevel, hero.nUID);
    RemoveMember(uid);
}

// Brings the party in line with the room: listed members who are missing get added, then those no
// longer listed are dropped. The player stays even if the list leaves them out.
void NRaidGameTcp::RecvMapUserListAck(PacketBytes packet) {
    auto room = ReadRecord<stRaidUserInfo>(packet);
    HeroesFromPeer(room.heroes);
    if (room.nResult == stRaidUserInfo::kOk) {
        for (int i = 0; const stHeroInfo& hero : room.Listed()) {
            // A member already in the party is passed over, so the list doesn't change their ready
            // or host flag; RecvReadyAck and RecvChangeHostAck do that.
            AddMember(hero, room.bReady[i] != 0, room.bHost[i] != 0);
            ++i;
        }
        // The loop runs over a copy because it deletes from the party as it goes.
        const std::vector<stRaidPartyInfo> known = g_pNRaidInfo->m_vecRaidPartyInfo;
        for (const stRaidPartyInfo& member : known) {
            const int uid = member.HeroInfo.nUID;
            if (!IsOwn(uid) && !Contains(room.Listed(), uid, &stHeroInfo::nUID)) {
                // Done directly and not through RemoveMember: here the entry is deleted whatever
                // the game state, and the display is refreshed once at the end instead of for each
                // leaver.
                DismissPeer(uid);
                g_pNRaidInfo->DelRaidPartyInfo(uid);
            }
        }
    }
    // Only the members hang on the result: the player is on the map now, with the room's peers and chat.
    g_RaidUdp->OnPeerListArrived();
    RefreshParty();
    // Sent again with each list, which also puts the player back on the room's channel after it
    // was left.
    g_ChatTcp->SendChangeRaid(g_pNRaidInfo->m_nRoomID + 1);
}

void NRaidGameTcp::RecvReadyAck(PacketBytes packet) {
    const auto ready = ReadRecord<stReadyAck>(packet);
    stRaidPartyInfo* member = g_pNRaidInfo->GetRaidPartyInfoUID(ready.nUID);
    if (!member) return;
    // Only 1 means ready; any other number clears the flag.
    member->bReady = ready.nReady == 1;
    if (NUiGameBattle* battle = screens::BattleInterface()) battle->UpdateReady(ready.nUID, member->bReady);
}

void NRaidGameTcp::RecvStartMobRegenAck(PacketBytes packet) {
    if (ReadRecord<stNumberMessage>(packet).nValue == 1) {
        g_pNStage->RaidStartFadeInProc();
        if (NUiGameBattle* battle = screens::BattleInterface()) battle->OffReadyUi();
    } else if (g_pNRaidInfo->m_bHost) {
        ShowMessage(kSpawnRefused);
    }
}

void NRaidGameTcp::RecvStartMobRegenEndAck(PacketBytes packet) {
    stRaidPartyInfo* member = g_pNRaidInfo->GetRaidPartyInfoUID(ReadRecord<stNumberMessage>(packet).nValue);
    // A repeated word must not ask for the battle, and so for its start on the web server, a second time.
    if (!member || member->bBattleReady) return;
    member->bBattleReady = true;
    // Each client marks the member, but the host alone asks for the battle, and only with the last
    // report. In a party of three, the first two reports merely set flags and the third sends the
    // request.
    if (g_pNRaidInfo->m_bHost && g_pNRaidInfo->GetIsAllPartyBattleReady()) SendStartBattleReq();
}

void NRaidGameTcp::RecvStartBattleAck(PacketBytes packet) {
    // A refusal leaves the game state alone and tells the web server nothing. Only an answer of 1
    // moves on to the stage title and reports the start of the raid.
    if (ReadRecord<stNumberMessage>(packet).nValue != 1) {
        ShowMessage(kStartRefused);
        return;
    }
    g_pNStage->SetGameState(eGAME_STATE::StageTitle);
    g_Http->SendStartRaid();
}

void NRaidGameTcp::RecvInitPos(PacketBytes packet) {
    const auto start = ReadRecord<st_rtInitPos>(packet);
    for (int i = 0; i < kRaidPartySize; ++i) {
        // A UID of 0 or less is an empty slot and isn't looked up.
        NObject_Character* character = start.nUID[i] > 0 ? g_pNCharMgr->GetFindUIDChar(start.nUID[i]) : nullptr;
        // One bad entry costs only its own member a place; the rest of the formation is still set
        // up.
        if (!character || !IsPlausible({start.fX[i], start.fY[i]})) continue;
        character->setPosition({start.fX[i], start.fY[i]});
        // Motion and control are reset after the move, so that nothing begun at the old position
        // carries on at the new one.
        character->SetMotState(MotionState::Stand, true);
        character->ClearControl();
        character->SetDir(Facing::Right, true);
    }
}

// The host's hit may have taken the player to 0 already: the notice still ends the player's battle.
void NRaidGameTcp::RecvCharDie(PacketBytes packet) {
    const int uid = ReadRecord<stNumberMessage>(packet).nValue;
    ReplayDeath(uid);
    if (IsOwn(uid)) g_pNStage->SetGameState(eGAME_STATE::Defeat);
}

void NRaidGameTcp::RecvResultAck(PacketBytes packet) {
    auto result = ReadRecord<stRaidResultAck>(packet);
    // Each member's damage is their share of the whole in percent, as the result popup shows it.
    constexpr int kWholeShare = 100;
    // A reported share of 250 becomes 100, and one below kLeastPeerCount is raised to it. The
    // shares are limited one by one, so their sum isn't forced to 100.
    for (stDamage& damage : result.damages) damage.nDamage = std::clamp(damage.nDamage, kLeastPeerCount, kWholeShare);
    g_pNRaidInfo->SetResultInfo(result.damages);
    // A negative count would take cubes off the other in the sum that the web server pays.
    g_pNRaidInfo->m_nResultPoint1 = CountFromPeer(result.nCube1);
    g_pNRaidInfo->m_nResultPoint2 = CountFromPeer(result.nCube2);
    // Uses the stored points and not the packet's own, so the sum is made of the corrected counts.
    // Only an nWin of 1 is reported as a victory.
    g_Http->SendResultRaidReq(g_pNRaidInfo->m_nResultPoint1 + g_pNRaidInfo->m_nResultPoint2, result.nWin == 1);
}

void NRaidGameTcp::RecvChangeHostAck(PacketBytes packet) {
    // The route lets this message through in any scene, so a change of host outside a raid is
    // turned away here.
    if (!ModeIs(eGAME_MODE::Raid)) return;
    const int uid = ReadRecord<stNumberMessage>(packet).nValue;
    // Comes before m_bHost is read further down, which has to tell whether the player is the host
    // after the change.
    g_pNRaidInfo->SetChangeHost(uid);
    // Only a member known here can be named in the chat; the host changes all the same.
    if (const stRaidPartyInfo* member = g_pNRaidInfo->GetRaidPartyInfoUID(uid)) {
        const stHeroInfo& hero = member->HeroInfo;
        g_pNChatInfo->AddRaidChangeHost(hero.GetNickName(), hero.nID, hero.nLevel, hero.nUID);
    }
    NUiGameBattle* battle = screens::BattleInterface();
    // Without a battle interface, as during loading, the new host is recorded and there is nothing
    // to redraw.
    if (!battle) return;
    battle->InitStatus();
    if (g_pNRaidInfo->m_bHost) battle->InitRaidUi(false);
}

// The order matters at the start: the request to leave the room needs the lobby link, so it goes
// out before that link is closed. The raid info is cleared last, once the links and the chat
// channel have been let go.
void NRaidGameTcp::LeaveRoom() {
    g_RaidLobbyTcp->SendOutRoomReq();
    g_RaidLobbyTcp->DisConnect();
    g_RaidGameTcp->DisConnect();
    g_RaidUdp->Disconnect();
    g_ChatTcp->SendChangeRaid(kNoRaidChannel);
    g_pNRaidInfo->Clear();
}

// A result of 1 means that someone was removed, and it reaches the one kicked as well as the
// others. The negative results are refusals that only show a message and leave the party
// unchanged.
void NRaidGameTcp::RecvKickAck(PacketBytes packet) {
    const auto kick = ReadRecord<stKickAck>(packet);
    switch (kick.nResult) {
        case 1:
            if (IsOwn(kick.nUID)) {
                // The room is left before the notice goes up, so the links are closed and the
                // party is empty by the time the player reads it.
                LeaveRoom();
                g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::RaidRoomClosed, kNoticeTitle, kKicked);
            } else if (g_pNRaidInfo->GetRaidPartyInfoUID(kick.nUID)) {
                RemoveMember(kick.nUID);
            }
            return;
        case -1: return ShowMessage(kStartRefused);
        case -2: return ShowMessage(kKickRefused);
        default: return;
    }
}
