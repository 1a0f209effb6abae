// In the colosseum and the raid every device runs the whole battle. This is what a character tells the other devices,
// and how it replays what they tell.
#include <algorithm>
#include <limits>

#include "battle/objects/CombatRules.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/ModeTraits.h"
#include "data/ItemTables.h"
#include "net/realtime/NGameTCP.h"
#include "net/realtime/NGameUDP.h"
#include "net/realtime/NRaidGameTcp.h"
#include "net/realtime/NRaidUDP.h"
#include "net/realtime/PeerValues.h"
#include "net/realtime/wire/FieldDatagrams.h"
#include "net/realtime/wire/FieldPackets.h"
#include "net/realtime/wire/RaidDatagrams.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "state/records/HeroRecords.h"

namespace {

constexpr float kSnapDistance = 20;

// A step from one of the last sequence numbers to one of the first is the sender's counter wrapping round.
constexpr int kFirstCountBeforeWrap = std::numeric_limits<int>::max() - 5;
constexpr int kLastCountAfterWrap = 4;

bool IsKnownPeer(int uid) {
    if (ModeIs(eGAME_MODE::Raid)) return g_pNRaidInfo->GetRaidPartyInfoUID(uid) != nullptr;
    return g_pNMyInfo->GetEnemyHeroInfoUID(uid) != nullptr;
}

// Every damage message names these fields alike.
template <class Message>
Message MakeHitMessage(int skillId, int damage, const stHitResult& result) {
    Message message;
    message.nDamage = damage;
    message.nSkillID = skillId;
    message.result = result;
    return message;
}

template <class Message>
void Replay(NObject_Character& target, const Message& message) {
    target.ProcDamageedByPacket(message.nDamage, message.nSkillID, message.result);
}

}  // namespace

bool NObject_Character::IsOwnUser() const {
    return m_nUID == g_pNMyInfo->m_nUID;
}

// A hit reaches the rival's own device as a datagram, which may be lost. A rival that this device let die of it would
// stay dead here, deaf to the datagrams of a player who fights on; its death comes over the field server instead.
int NObject_Character::SpareRival(int hp) const {
    const bool rival = ModeIs(eGAME_MODE::Colloseum) && IsRealPlayer() && !IsOwnUser();
    return rival && GetCurHp() > 0 ? std::max(hp, 1) : hp;
}

void NObject_Character::LoseHp(int damage) {
    SetCurHp(SpareRival(combat::Sum(GetCurHp(), -damage)));
}

void NObject_Character::SetCurHpByUdp(int hp) {
    SetCurHp(SpareRival(hp));
}

CBattleUDP* NObject_Character::GetPeerLink() const {
    if (!ModeHas(ModeTrait::RealTime) || !IsMainPlayer()) return nullptr;
    if (ModeIs(eGAME_MODE::Raid)) return g_RaidUdp;
    return g_GameUdp;
}

void NObject_Character::SendPotion(const TblItem& potion) const {
    CBattleUDP* peers = GetPeerLink();
    if (!peers) return;
    peers->SendUdpFireItem(potion.itemId, ToInt(GetDir()), getPosition());

    const bool healsHp = potion.statType == StatType::MaxHp || potion.statType == StatType::PartyHpPercent;
    if (ModeIs(eGAME_MODE::Raid)) {
        healsHp ? g_RaidGameTcp->SendUseHpReq() : g_RaidGameTcp->SendUseSpReq();
    } else {
        healsHp ? g_Tcp->SendUseHpPotionReq() : g_Tcp->SendUseSpPotionReq();
    }
}

void NObject_Character::SendHit(const NObject_Character& attacker, int skillId, int damage,
                                const stHitResult& result) const {
    if (ModeIs(eGAME_MODE::Colloseum)) SendColloseumHit(attacker, skillId, damage, result);
    if (ModeIs(eGAME_MODE::Raid)) SendRaidHit(attacker, skillId, damage, result);
}

void NObject_Character::SendColloseumHit(const NObject_Character& attacker, int skillId, int damage,
                                         const stHitResult& result) const {
    if (!IsRealPlayer()) {
        auto request = MakeHitMessage<stAttackReq>(skillId, damage, result);
        request.nMobID = GetHeroID();
        g_Tcp->SendMobAttakReq(request);
    } else if (!attacker.IsRealPlayer()) {
        auto datagram = MakeHitMessage<udpDamageFromMob_t>(skillId, damage, result);
        datagram.nMobID = attacker.GetHeroID();
        datagram.nHp = GetCurHp();
        g_GameUdp->SendUdpDamageFromMob(&datagram);
        if (IsOwnUser() && GetCurHp() < 1) g_Tcp->SendDieReq(attacker.m_nUID);
    } else {
        auto datagram = MakeHitMessage<udpTryAttack_t>(skillId, damage, result);
        datagram.nTargetUID = m_nUID;
        g_GameUdp->SendUdpTryAttack(&datagram);
    }
}

void NObject_Character::SendRaidHit(const NObject_Character& attacker, int skillId, int damage,
                                    const stHitResult& result) const {
    if (IsEnemy()) {
        auto datagram = MakeHitMessage<ruDamageMob_t>(skillId, damage, result);
        datagram.nTargetUID = m_nUID;
        g_RaidUdp->SendUdpDamageMob(&datagram);
        g_RaidGameTcp->SendMobDamage(GetHeroID(), damage, attacker.m_nUID);
    } else {
        auto datagram = MakeHitMessage<ruDamageChar_t>(skillId, damage, result);
        datagram.nTargetUID = m_nUID;
        g_RaidUdp->SendUdpDamageChar(&datagram);
    }
}

// Each sender counts on its own, so a character that several players' datagrams name keeps a counter for each: one
// sender's higher count must not drop another's hits.
bool NObject_Character::SetUdpCount(int counter, int sender) {
    int& stored = LastUdpCount(sender);
    const bool newer = counter > stored || (stored >= kFirstCountBeforeWrap && counter <= kLastCountAfterWrap);
    // A known player whose counter went back has bound a new endpoint. The character's own player is the one looked
    // up, so that a boss still drops the host's stale hits.
    if (!newer && (counter == stored || !IsKnownPeer(m_nUID))) return false;
    stored = counter;
    return true;
}

int& NObject_Character::LastUdpCount(int sender) {
    if (sender == m_nUID) return m_nUdpCount;
    const auto known = std::ranges::find(m_vecOtherUdpCounts, sender, &stSenderCount::nSender);
    if (known != m_vecOtherUdpCounts.end()) return known->nCount;
    // No room holds more players; a sender beyond them takes the place of the one heard of first.
    if (std::ssize(m_vecOtherUdpCounts) >= kRaidPartySize) m_vecOtherUdpCounts.erase(m_vecOtherUdpCounts.begin());
    return m_vecOtherUdpCounts.emplace_back(stSenderCount{sender, kNoDatagram}).nCount;
}

// A peer's or server's position that is no place on any map is not followed: a depth and a boss's reach are made of it.
void NObject_Character::SetPositionByUdp(float x, float y) {
    if (IsPlausible(engine::Vec2{x, y}) && getPosition().distance({x, y}) > kSnapDistance) setPosition({x, y});
}

void NObject_Character::FireAttackIDByUdp(int skillId) {
    const TblSkill* attack = g_pNTblSkill->GetRecord(skillId);
    if (!attack || !HasActionOf(*attack)) return;
    SetMotState(MotionState::Attack, true);
    PlaySkill(*attack);
}

void NObject_Character::FireJumpByUdp(short speed, short count) {
    m_fSpeedY = speed;
    m_nJumpCount = count;
    EnterJumpState(m_eMotState == MotionState::Fall);
}

void NObject_Character::FireSkillIDByUdp(int skillId) {
    const TblSkill* skill = g_pNTblSkill->GetRecord(skillId);
    if (skill && HasActionOf(*skill)) StartSkill(*skill, true);
}

void NObject_Character::SetServerState(ServerMobState state, engine::Vec2 position, Facing dir, int hp) {
    SetDir(dir, false);
    if (IsPlausible(position)) setPosition(position);
    SetCurHp(hp);

    const auto hold = [this](bool left, bool right) {
        SetGoLeft(left);
        SetGoRight(right);
    };
    switch (state) {
        case ServerMobState::Stop:
            hold(false, false);
            SetMotState(MotionState::Stand, true);
            break;
        case ServerMobState::Run:
            hold(dir == Facing::Left, dir != Facing::Left);
            FireRun(true);
            break;
        case ServerMobState::FirstAttack:
            hold(false, false);
            FireAttackID(GetSkillID(0));
            break;
        case ServerMobState::SecondAttack: FireAttackID(GetSkillID(1)); break;
        case ServerMobState::Die: SetMotState(MotionState::Die, true); break;
    }
}

void NObject_Character::ProcDamageedByUDP(const udpTryAttack_t* datagram) {
    if (!datagram) return;
    const bool wasAlive = GetCurHp() > 0;
    Replay(*this, *datagram);
    if (IsOwnUser() && wasAlive && GetCurHp() < 1) g_Tcp->SendDieReq(datagram->header.nSenderUID);
}

void NObject_Character::ProcDamageedByUDPFromMob(const udpDamageFromMob_t* datagram) {
    if (!datagram) return;
    Replay(*this, *datagram);
    SetCurHpByUdp(datagram->nHp);
}

void NObject_Character::ProcDamageedByUDPMob(const ruDamageMob_t* datagram) {
    if (datagram) Replay(*this, *datagram);
}

void NObject_Character::ProcDamageedByUDPChar(const ruDamageChar_t* datagram) {
    if (datagram) Replay(*this, *datagram);
}

void NObject_Character::ProcDamageedByTcp(const stAttackAck* packet) {
    if (!packet) return;
    // The attacker's own device has shown the hit already.
    if (packet->nAttackerUID != g_pNMyInfo->m_nUID) Replay(*this, *packet);
    SetCurHp(packet->nHp);
}
