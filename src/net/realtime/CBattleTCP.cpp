/*
 * Applies messages about other players, deaths and buffs to the characters found by uid, and
 * probes newly arrived players through the datagram endpoint. WelcomePeer lists a player for
 * probing and DismissPeer takes them off; in between, Update repeats the probes while the link is
 * connected. Clearing or closing the link empties the list. AcceptKeys gives the endpoint the same
 * cipher that the link uses.
 */
#include "net/realtime/CBattleTCP.h"

#include <cmath>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NMapMgr.h"
#include "net/realtime/CBattleUDP.h"
#include "net/realtime/wire/BattlePackets.h"
#include "state/Screens.h"

namespace {

constexpr float kProbeSeconds = 0.25f;

// Null for an unknown uid as well as a dead character, so the buff messages below are dropped for
// both.
NBuff* FindBuffsOfLiving(int uid) {
    NObject_Character* owner = g_pNCharMgr->GetFindUIDChar(uid);
    return owner && !owner->IsDie() ? &owner->GetBuffs() : nullptr;
}

}  // namespace

void CBattleTCP::Update(float dt) {
    CMyTCP::Update(dt);
    if (!IsConnected() || m_vecArriveCheckUID.empty()) return;
    m_fArriveCheckTime -= dt;
    if (m_fArriveCheckTime > 0) return;
    // The timer restarts in full and does not carry over the excess, so a frame of one second
    // sends one round of probes, not four.
    m_fArriveCheckTime = kProbeSeconds;
    for (const int uid : m_vecArriveCheckUID) GetEndpoint().SendUdpArriveGameReq(uid);
}

void CBattleTCP::Clear() {
    CMyTCP::Clear();
    m_vecArriveCheckUID.clear();
}

void CBattleTCP::DisConnect() {
    CMyTCP::DisConnect();
    // The players of a closed link are no one's to probe; the next match lists its own.
    m_vecArriveCheckUID.clear();
}

void CBattleTCP::AddArriveCheckUID(int uid) {
    AddUnique(m_vecArriveCheckUID, uid);
}

void CBattleTCP::DelArriveCheckUID(int uid) {
    std::erase(m_vecArriveCheckUID, uid);
}

bool CBattleTCP::IsOpen(Gate gate, eGAME_MODE ownMode) {
    // InBattle needs only the battle screen; InOwnBattle also needs the current mode to match
    // `ownMode`.
    return gate == Gate::Always || (screens::InBattle() && (gate == Gate::InBattle || ModeIs(ownMode)));
}

void CBattleTCP::AcceptKeys(const CPacketCryption::KeyHalf& connection, const CPacketCryption::KeyHalf& builtIn) {
    m_bLoggedIn = true;
    m_Cipher = {.m_ConnectionKey = connection, .m_BuiltInKey = builtIn};
    GetEndpoint().SetCipher(m_Cipher);
}

void CBattleTCP::PlaceRemote(NObject_Character& character) {
    character.SetAiMode(false);
    g_pNMapMgr->AddGameObject(&character);
    character.CheckScreenInSide();
}

void CBattleTCP::WelcomePeer(NObject_Character* character, int uid) {
    if (character) PlaceRemote(*character);
    AddArriveCheckUID(uid);
    // The first probe goes out at once, without waiting for the timer in Update.
    GetEndpoint().SendUdpArriveGameReq(uid);
}

void CBattleTCP::DismissPeer(int uid) {
    if (NObject_Character* character = g_pNCharMgr->GetFindUIDChar(uid)) character->SetbLive(false);
    // Runs even when no character is found, because WelcomePeer also lists players whose character
    // is null.
    DelArriveCheckUID(uid);
}

void CBattleTCP::ReplayDeath(int uid) {
    NObject_Character* character = g_pNCharMgr->GetFindUIDChar(uid);
    // A character already at 0 is left alone, so a repeated report does not set the death motion
    // again.
    if (!character || character->GetCurHp() <= 0) return;
    character->SetCurHp(0);
    character->SetMotState(MotionState::Die, true);
}

void CBattleTCP::RecvAddBuff(PacketBytes packet) {
    const auto added = ReadRecord<stAddBuff>(packet);
    if (NBuff* buffs = FindBuffsOfLiving(added.nOwnerUID))
        buffs->OnRecvAddBuff(added.nCasterUID, added.nBuffID, added.nValue);
}

void CBattleTCP::RecvRemoveBuff(PacketBytes packet) {
    const auto removed = ReadRecord<stRemoveBuff>(packet);
    if (NBuff* buffs = FindBuffsOfLiving(removed.nOwnerUID))
        buffs->OnRecvDellBuff(removed.nBuffID, removed.bQuiet != 0);
}

void CBattleTCP::RecvBuffInfo(PacketBytes packet) {
    const auto report = ReadRecord<stBuffReport>(packet);
    NBuff* buffs = FindBuffsOfLiving(report.nOwnerUID);
    // A time that is no number would never run out.
    if (buffs && std::isfinite(report.fSeconds))
        buffs->OnRecvSetBuff(report.nCasterUID, report.nBuffID, report.fSeconds, 0);
}
