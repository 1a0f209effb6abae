/*
 * Runs the colosseum's side of the field server link. A connect answer brings the keys and the
 * datagram port, the lobby then offers the player's hero, and the match answer fills the enemy
 * list, binds g_GameUdp and loads the battle. From there the handlers keep two records of the
 * opponents in step: the enemy list in g_pNMyInfo and the characters in g_pNCharMgr. Monsters
 * belong to the server, which spawns, moves and damages them through messages handled here.
 * Requests leave through SendCrypt, so they depend on the connect answer having been handled
 * first.
 */
#include "net/realtime/NGameTCP.h"

#include "battle/objects/NObject_Character.h"
#include "battle/objects/ObjectKinds.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "battle/stage/NZoneMgr.h"
#include "battle/ui/NUiGameBattle.h"
#include "core/BuildSettings.h"
#include "core/Format.h"
#include "core/NSingleton.h"
#include "net/realtime/NGameUDP.h"
#include "net/realtime/PeerValues.h"
#include "net/realtime/wire/FieldPackets.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

NGameTCP* const g_Tcp = CSingleton<NGameTCP>::GetSingleton();

namespace {

enum Text { kLinkLost = 245 };

// Stands in for a player's UID on monsters and their buffs. Being negative, it can't pass the test
// for a peer in IsNewPeer.
constexpr int kServerUID = -1;
// Only these accounts are told why a match could not start.
constexpr int kDeveloperUIDs[] = {1, 2, 40, 63};

bool InColloseumBattle() {
    return screens::InBattle() && ModeIs(eGAME_MODE::Colloseum);
}

bool IsLoading() {
    return g_pNStage->GetSceneType() == eSCENE_TYPE::Loading;
}

// Turns away slots without a user, whose UID is 0 or less, and opponents already listed. Both the
// match answer and AddPeer rely on it to keep the enemy list free of duplicates.
bool IsNewPeer(const stHeroInfo& hero) {
    return hero.nUID > 0 && !g_pNMyInfo->GetEnemyHeroInfoUID(hero.nUID);
}

void ShowPlayerCount() {
    if (NUiGameBattle* battle = screens::BattleInterface()) battle->SetUserCount(g_pNCharMgr->GetPlayerLiveCount());
}

}  // namespace

NGameTCP::NGameTCP() : CBattleTCP(stTcpFormat{}) {}

// Gives the base class the datagram endpoint that belongs with this link.
CBattleUDP& NGameTCP::GetEndpoint() const {
    return *g_GameUdp;
}

void NGameTCP::SendTcpServerInfo() {
    g_Http->SendGetGameServerInfoReq();
}

// What follows depends on the scene. In the lobby or while loading the link is tried again; in a
// colosseum battle the match ends with a notice; anywhere else both links simply stay closed.
void NGameTCP::OnDisconnectFromServer() {
    DisConnect();
    g_GameUdp->Disconnect();
    if (screens::InLobby() || IsLoading()) {
        SetReConnect();
    } else if (InColloseumBattle() && !g_pNPopUpMgr->GetPopUp(ePOPUP_TYPE::FieldDisconnected)) {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::FieldDisconnected, kLinkLost);
        // Sits under the popup test, so a second loss while the notice is still up doesn't end the
        // game again.
        g_pNStage->SetGameOver(true, false);
    }
}

// On false nothing was sent and no answer will come, which RecvConnectAck uses to decide whether
// its wait may go on. True says only that the request was handed over for sending.
bool NGameTCP::SendHeroInfoReq(int heroId, int argument) {
    const stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(heroId);
    if (!hero) return false;
    stHeroInfoReq request{.nArgument = argument};
    NHelper::ConvertCharInfoToHeroInfo(*hero, request.hero, g_pNMyInfo->m_nUID, g_pNMyInfo->m_nNation,
                                       g_pNMyInfo->m_strNickName);
    SendCrypt(AsMessage(FieldMessage::HeroInfoReq, request));
    return true;
}

void NGameTCP::SendLoadEndReq() {
    SendCrypt(AsMessage(FieldMessage::LoadEndReq, stEmptyMessage{}));
}

void NGameTCP::SendDieReq(int killerUid) {
    SendCrypt(AsMessage(FieldMessage::DieReq, stNumberMessage{.nValue = killerUid}));
}

// The record goes out as the caller built it, without the AsMessage step that the neighbouring
// sends use to give a type.
void NGameTCP::SendMobAttakReq(const stAttackReq& request) {
    SendCrypt(request);
}

void NGameTCP::SendGetResultReq() {
    // Has to come before BeginWait: without a link no result would arrive, and RecvGetResultAck
    // would not be there to end the wait.
    if (!IsConnected()) return;
    BeginWait();
    SendCrypt(AsMessage(FieldMessage::GetResultReq, stEmptyMessage{}));
}

void NGameTCP::SendReviveReq() {
    SendCrypt(AsMessage(FieldMessage::ReviveReq, stEmptyMessage{}));
}

void NGameTCP::SendUseHpPotionReq() {
    SendCrypt(AsMessage(FieldMessage::UseHpPotionReq, stEmptyMessage{}));
}

void NGameTCP::SendUseSpPotionReq() {
    SendCrypt(AsMessage(FieldMessage::UseSpPotionReq, stEmptyMessage{}));
}

void NGameTCP::SendAddBuff(int casterUid, int ownerUid, int buffId, int value) {
    // The empty braces give the first part of the record its defaults; the values after them are
    // matched by position, so their order has to follow the struct.
    SendCrypt(AsMessage(FieldMessage::AddBuff, stAddBuff{{}, casterUid, ownerUid, buffId, value}));
}

void NGameTCP::SendRemoveBuff(int buffId, bool quiet) {
    SendCrypt(AsMessage(FieldMessage::RemoveBuff, stRemoveBuff{{}, g_pNMyInfo->m_nUID, buffId, quiet}));
}

void NGameTCP::Parse(int type, PacketBytes packet) {
    struct Route {
        FieldMessage type;
        Gate gate;
        void (NGameTCP::*handler)(PacketBytes);
    };
    // The gate decides in which scene a message counts. GetResultAck is open everywhere because
    // its handler must end the wait even after the battle, and MapUserInfoAck because it arrives
    // before the battle scene exists. The buff handlers are inherited from the base class, whose
    // member pointers convert to this class's type.
    static constexpr Route kRoutes[] = {
        {FieldMessage::ConnectAck, Gate::Always, &NGameTCP::RecvConnectAck},
        {FieldMessage::MapUserInfoAck, Gate::Always, &NGameTCP::RecvMapUserInfoAck},
        {FieldMessage::InHeroInfoAck, Gate::InOwnBattle, &NGameTCP::RecvInHeroInfoAck},
        {FieldMessage::OutHeroInfoAck, Gate::InBattle, &NGameTCP::RecvOutHeroInfoAck},
        {FieldMessage::DieAck, Gate::InBattle, &NGameTCP::RecvDieAck},
        {FieldMessage::MobRezenAck, Gate::InBattle, &NGameTCP::RecvMobRezenAck},
        {FieldMessage::MobSyncAck, Gate::InBattle, &NGameTCP::RecvMobSyncAck},
        {FieldMessage::AttackAck, Gate::InBattle, &NGameTCP::RecvAttackAck},
        {FieldMessage::GetResultAck, Gate::Always, &NGameTCP::RecvGetResultAck},
        {FieldMessage::ReviveAck, Gate::InBattle, &NGameTCP::RecvReviveAck},
        {FieldMessage::KillCountAck, Gate::InBattle, &NGameTCP::RecvKillCountAck},
        {FieldMessage::MapUserListAck, Gate::InBattle, &NGameTCP::RecvMapUserListAck},
        {FieldMessage::AddBuff, Gate::InBattle, &NGameTCP::RecvAddBuff},
        {FieldMessage::RemoveBuff, Gate::InBattle, &NGameTCP::RecvRemoveBuff},
        {FieldMessage::BuffInfo, Gate::InBattle, &NGameTCP::RecvBuffInfo},
    };

    // A type that isn't in the table gives null, and a message whose gate is shut is dropped, not
    // kept for later.
    const Route* route = FindBy(kRoutes, &Route::type, static_cast<FieldMessage>(type));
    if (route && IsOpen(route->gate, eGAME_MODE::Colloseum)) std::invoke(route->handler, this, packet);
}

void NGameTCP::RecvConnectAck(PacketBytes packet) {
    const auto ack = ReadRecord<stFieldConnectAck>(packet);
    // The keys are taken before any request, since the hero request below is sent encrypted.
    AcceptKeys(ack.connectionKey, GetBuildSettings().packetCipher.fieldKey);
    g_GameUdp->SetServer(GetServerAddress(), ack.nUdpPort);

    // The wait that began with the connect goes on only while a match is being looked for.
    if (screens::InLobby() && SendHeroInfoReq(g_pNMyInfo->GetPartyIDFromIdx(0), 0)) return;
    EndWait();
    // This is the way back into a running match after a lost link: the endpoint is bound again,
    // and only if that works does the start request go out. In the lobby the binding waits for
    // RecvMapUserInfoAck.
    if ((IsLoading() || InColloseumBattle()) && g_GameUdp->Init(ack.nUdpPort)) g_GameUdp->SendUdpStartReq();
}

void NGameTCP::RecvMapUserInfoAck(PacketBytes packet) {
    // Comes before the result is looked at, so that a refused match ends the wait too.
    EndWait();
    auto match = ReadRecord<stMapUserInfo>(packet);
    if (match.nResult != stMapUserInfo::kOk) return;
    HeroesFromPeer(match.heroes);

    // The opponents of an earlier match have to go first, or IsNewPeer would take a returning UID
    // for one already listed and keep its old hero.
    g_pNMyInfo->ClearEnemyHeroList();
    for (const stHeroInfo& hero : match.Listed()) {
        if (IsNewPeer(hero)) g_pNMyInfo->AddEnemyHeroInfo(hero);
    }
    // Binds with the port that RecvConnectAck stored through SetServer. The scene loads only once
    // the endpoint is bound, since the battle exchanges datagrams with the peers.
    if (g_GameUdp->Init(g_GameUdp->GetServerPort())) {
        g_pNStage->GoLoadScene();
    } else {
        GiveUpUnbound();
    }
}

// No reconnect follows: the next attempt would find the same ports taken.
void NGameTCP::GiveUpUnbound() {
    if (Contains(kDeveloperUIDs, g_pNMyInfo->m_nUID)) {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Message, "RecvMapUserInfoAck",
                               FormatText("g_GameUdp->Init Fail-> port: %d", g_GameUdp->GetServerPort()));
    }
    // Both links are closed directly and not through OnDisconnectFromServer, which would ask for a
    // reconnect in the lobby.
    DisConnect();
    g_GameUdp->Disconnect();
    if (!screens::InLobby()) g_pNStage->GoLobbyScene();
}

// The same opponent can be announced singly and again in the user list, so a known UID ends here.
// The list entry is made before the character, and the character carries the opponent's UID, by
// which later messages find it.
void NGameTCP::AddPeer(const stHeroInfo& hero) {
    if (!IsNewPeer(hero)) return;
    g_pNMyInfo->AddEnemyHeroInfo(hero);
    WelcomePeer(g_pNCharMgr->CreateMonster(hero.nID, NZoneMgr::kStartPos, NZoneMgr::kStartPos.y, hero.nUID), hero.nUID);
}

// Undoes both halves of AddPeer. Dropping only the character would leave the UID listed, and
// AddPeer would then refuse the same player on return.
void NGameTCP::RemovePeer(int uid) {
    DismissPeer(uid);
    g_pNMyInfo->DeleteEnemyHeroInfo(uid);
}

// Brings the opponents in line with the server's list, adding first and removing after. With 5 and
// 7 known and 7 and 9 listed, 9 is added, 7 is left as it is and 5 is removed.
void NGameTCP::RecvMapUserListAck(PacketBytes packet) {
    auto list = ReadRecord<stMapUserInfo>(packet);
    HeroesFromPeer(list.heroes);
    for (const stHeroInfo& hero : list.Listed()) AddPeer(hero);

    // A copy, because RemovePeer deletes from the enemy list and would upset a loop running over
    // that list itself.
    const std::vector<stHeroInfo> known = g_pNMyInfo->m_vecEnemyHeroInfo;
    for (const stHeroInfo& hero : known) {
        if (!Contains(list.Listed(), hero.nUID, &stHeroInfo::nUID)) RemovePeer(hero.nUID);
    }
    // Called once the opponents match the list, so the endpoint starts from the current set of
    // peers.
    g_GameUdp->OnPeerListArrived();
}

void NGameTCP::RecvInHeroInfoAck(PacketBytes packet) {
    AddPeer(HeroFromPeer(ReadRecord<stHeroMessage>(packet).hero));
}

void NGameTCP::RecvOutHeroInfoAck(PacketBytes packet) {
    RemovePeer(ReadRecord<stNumberMessage>(packet).nValue);
}

// The death is replayed before the count is shown, so that the number of living players already
// leaves this one out. Only the player's own death turns the game to defeat.
void NGameTCP::RecvDieAck(PacketBytes packet) {
    const int uid = ReadRecord<stNumberMessage>(packet).nValue;
    ReplayDeath(uid);
    ShowPlayerCount();
    if (uid == g_pNMyInfo->m_nUID) g_pNStage->SetGameState(eGAME_STATE::Defeat);
}

// Serves both a fresh spawn and a sync for a monster not known here. An implausible position or a
// failed creation ends it before any state, buff or announcement is applied.
void NGameTCP::SpawnMonster(const stMobRezen& mob, ServerMobState state, bool announce) {
    const engine::Vec2 position{mob.fX, mob.fY};
    if (!IsPlausible(position)) return;
    NObject_Character* monster = g_pNCharMgr->CreateMonster(mob.nMobID, position, position.y, kServerUID);
    if (!monster) return;
    monster->SetServerState(state, position, ToFacing(mob.nDir), mob.nHp);
    monster->GetBuffs().OnRecvAddBuff(kServerUID, mob.nBuffID, 0);
    PlaceRemote(*monster);

    NUiGameBattle* battle = screens::BattleInterface();
    if (announce && battle) battle->OnBossMonsterRezen();
}

void NGameTCP::RecvMobRezenAck(PacketBytes packet) {
    // A new monster starts at rest, and its arrival is announced in the colosseum only.
    SpawnMonster(ReadRecord<stMobRezen>(packet), ServerMobState::Stop, ModeIs(eGAME_MODE::Colloseum));
}

void NGameTCP::RecvMobSyncAck(PacketBytes packet) {
    const auto [mob, stateNumber] = ReadRecord<stMobSync>(packet);
    const auto state = static_cast<ServerMobState>(stateNumber);
    if (NObject_Character* monster = g_pNCharMgr->GetFindNIDMob(mob.nMobID)) {
        monster->SetServerState(state, {mob.fX, mob.fY}, ToFacing(mob.nDir), mob.nHp);
    } else {
        // A sync for an unknown monster creates it in the state the server reports, so a client
        // that missed the spawn message still catches up.
        SpawnMonster(mob, state, true);
    }
}

void NGameTCP::RecvAttackAck(PacketBytes packet) {
    const auto hit = ReadRecord<stAttackAck>(packet);
    NObject_Character* monster = g_pNCharMgr->GetFindNIDMob(hit.nMobID);
    // The handler gets the address of a local record, which is valid only during the call. Hits on
    // monsters that are gone or already dead are ignored.
    if (monster && !monster->IsDie()) monster->ProcDamageedByTcp(&hit);
}

void NGameTCP::RecvGetResultAck(PacketBytes packet) {
    // The wait ends in any scene, or an answer that comes after the battle would leave the touches locked.
    EndWait();
    const auto result = ReadRecord<stGetResultAck>(packet);
    // The server's figures are passed on to the web server only while the battle is still on
    // screen.
    if (screens::InBattle()) g_Http->SendBattleResultReq(result.nStones, result.nKills, result.nRoom);
}

void NGameTCP::RecvReviveAck(PacketBytes packet) {
    const auto revived = ReadRecord<stReviveAck>(packet);
    g_pNStage->SetGameRevive(revived.nUID, revived.fX, revived.fY);
    // Shown after the revival, so the count takes in the player who came back.
    ShowPlayerCount();
}

void NGameTCP::RecvKillCountAck(PacketBytes packet) {
    g_pNStage->SetKillCount(ReadRecord<stNumberMessage>(packet).nValue);
}
