/*
 * Carries the raid's direct traffic between members as datagrams: hits, heals and the Doctor's
 * guided missile. Sends fill a record and pass it to SendRecord; arrivals come through ParseOwn
 * and are replayed on the local character or effect once their sender or target is found. Probes
 * between members also trigger a report of the player's buffs, which goes over the raid's TCP link
 * instead.
 */
#include "net/realtime/NRaidUDP.h"

#include <cmath>

#include "battle/effects/NEffectMgr.h"
#include "battle/effects/NObject_Effect.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "core/NSingleton.h"
#include "net/realtime/NRaidGameTcp.h"
#include "net/realtime/wire/RaidDatagrams.h"

NRaidUDP* const g_RaidUdp = CSingleton<NRaidUDP>::GetSingleton();

NRaidUDP::NRaidUDP() : CBattleUDP(ToInt(RaidDatagram::Crypt), SharedTypes::Of<RaidDatagram>()) {}

// The caller fills the record and keeps ownership; the pointer is dereferenced at once and must
// not be null.
void NRaidUDP::SendUdpDamageChar(ruDamageChar_t* record) {
    SendRecord(*record);
}

void NRaidUDP::SendUdpDamageMob(ruDamageMob_t* record) {
    SendRecord(*record);
}

// One body serves both heals, as the two records share their field names. The record type alone
// decides whether HP or SP is healed on the other side.
template <class Record>
void NRaidUDP::SendHeal(int uid, int amount) {
    Record heal;
    heal.nAmount = amount;
    heal.nTargetUID = uid;
    SendRecord(heal);
}

void NRaidUDP::SendUdpHealHp(int uid, int amount) {
    SendHeal<ruHpHealChar_t>(uid, amount);
}

void NRaidUDP::SendUdpHealSp(int uid, int amount) {
    SendHeal<ruSpHealChar_t>(uid, amount);
}

// One message serves the flight and its end: reports with ended false move the missile, and one
// with ended true also finishes it.
void NRaidUDP::SendUdpDrGuideMissile(int targetUid, engine::Vec2 position, float rotation, bool ended,
                                     float rangeLeft) {
    ruDrGuideMissile_t missile;
    missile.nTargetUID = targetUid;
    missile.fX = position.x;
    missile.fY = position.y;
    missile.fRotation = rotation;
    missile.fRangeLeft = rangeLeft;
    missile.bEnded = ended;
    SendRecord(missile);
}

void NRaidUDP::ReportBuffs() {
    // The server knows whose link the report came by.
    constexpr int kOwnerUnnamed = 0;
    const NObject_Character* player = g_pNCharMgr->getMainPlayer();
    // Probes can come while there is no main player, and then there is nothing to report.
    if (!player) return;
    // The list is walked by index until GetBuffIdx gives null, so a player without buffs sends
    // nothing.
    for (int i = 0; const NBuff::stBuffInfo* buff = player->GetBuffs().GetBuffIdx(i); ++i) {
        g_RaidGameTcp->SendBuffInfo(buff->attackerUid, buff->GetID(), buff->remainTime, kOwnerUnnamed);
    }
}

void NRaidUDP::OnProbed() {
    ReportBuffs();
}

void NRaidUDP::OnProbeAnswered(int uid) {
    ReportBuffs();
    // An answer shows that this member can be reached, so the uid is taken off the arrival check
    // kept by the TCP client.
    g_RaidGameTcp->DelArriveCheckUID(uid);
}

void NRaidUDP::ParseOwn(int type, PacketBytes datagram) {
    switch (static_cast<RaidDatagram>(type)) {
        case RaidDatagram::DamageChar: return RecvUdpDamageChar(datagram);
        case RaidDatagram::DamageMob: return RecvUdpDamageMob(datagram);
        case RaidDatagram::HealHp: return RecvUdpHealHp(datagram);
        case RaidDatagram::HealSp: return RecvUdpHealSp(datagram);
        case RaidDatagram::DrGuideMissile: return RecvUdpDrGuideMissile(datagram);
        default: return;
    }
}

void NRaidUDP::RecvUdpDamageChar(PacketBytes datagram) {
    const auto hit = ReadRecord<ruDamageChar_t>(datagram);
    // The lookup takes the header along with the target, and a null result drops the hit.
    if (NObject_Character* target = FindForReplay(hit.nTargetUID, hit.header)) target->ProcDamageedByUDPChar(&hit);
}

void NRaidUDP::RecvUdpDamageMob(PacketBytes datagram) {
    const auto hit = ReadRecord<ruDamageMob_t>(datagram);
    if (NObject_Character* target = FindForReplay(hit.nTargetUID, hit.header)) target->ProcDamageedByUDPMob(&hit);
}

// A peer's heal below 1 would only take HP or SP away: it heals nothing, as the Golem's heal from a peer.
void NRaidUDP::RecvUdpHealHp(PacketBytes datagram) {
    const auto heal = ReadRecord<ruHpHealChar_t>(datagram);
    NObject_Character* target = FindForReplay(heal.nTargetUID, heal.header);
    if (target && heal.nAmount > 0) target->ProcHealHp(heal.nAmount);
}

void NRaidUDP::RecvUdpHealSp(PacketBytes datagram) {
    const auto heal = ReadRecord<ruSpHealChar_t>(datagram);
    NObject_Character* target = FindForReplay(heal.nTargetUID, heal.header);
    if (target && heal.nAmount > 0) target->ProcHealSp(heal.nAmount);
}

void NRaidUDP::RecvUdpDrGuideMissile(PacketBytes datagram) {
    const auto report = ReadRecord<ruDrGuideMissile_t>(datagram);
    // As every report of a peer: a copy that comes twice must not end the missile twice.
    if (!FindSender(report.header)) return;
    // The missile is found by the uid it chases, not by an id of its own.
    NObject_Effect* missile = g_pNEffectMgr->GetGuideMiisleEffect(report.nTargetUID);
    if (!missile) {
        // With no missile to steer, the skull effect is still removed, so it does not stay behind.
        g_pNEffectMgr->DelEffectType(EffectType::Skull, nullptr);
        return;
    }
    // One NaN or infinity among the four makes the sum non-finite, so a single test covers them
    // all. The whole report is then dropped, its end flag included.
    if (!std::isfinite(report.fX + report.fY + report.fRotation + report.fRangeLeft)) return;
    missile->setPosition({report.fX, report.fY});
    missile->setRotation(report.fRotation);
    missile->SetRangeLeft(report.fRangeLeft);
    // The pose is applied before this check, so a final report ends the missile at the reported
    // place.
    if (!report.bEnded) return;
    missile->SetbLive(false);
    missile->OnFireEndEffet(eACTION_END_TYPE::Ended, false);
}
