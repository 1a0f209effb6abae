/*
 * Carries the colosseum's hits, effects and health reports between the players as datagrams.
 * Incoming ones are read into typed records by ParseOwn and take effect only if their sender, and
 * for a hit its target too, can be found. A player who is hit answers with a health report, by
 * which the other clients correct their copy of that character.
 */
#include "net/realtime/NGameUDP.h"

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "core/NSingleton.h"
#include "net/realtime/NGameTCP.h"
#include "net/realtime/wire/FieldDatagrams.h"

NGameUDP* const g_GameUdp = CSingleton<NGameUDP>::GetSingleton();

NGameUDP::NGameUDP() : CBattleUDP(kDefaultOuterType, SharedTypes::Of<FieldDatagram>()) {}

void NGameUDP::SendUdpSetTargeteffect(udpSetTargetEffect_t* record) {
    SendRecord(*record);
}

void NGameUDP::SendUdpTryAttack(udpTryAttack_t* record) {
    SendRecord(*record);
}

void NGameUDP::SendUdpDamageFromMob(udpDamageFromMob_t* record) {
    SendRecord(*record);
}

// Without a main player there is nothing to report. Otherwise the pose and the health are read at
// the moment of sending, so the damage must have been applied before the call.
void NGameUDP::SendUdpGetDamage() {
    const NObject_Character* player = g_pNCharMgr->getMainPlayer();
    if (!player) return;
    udpGetDamage_t report;
    report.pose = {ToInt(player->GetDir()), player->getPosition().x, player->getPosition().y};
    report.nHp = player->GetCurHp();
    SendRecord(report);
}

void NGameUDP::ParseOwn(int type, PacketBytes datagram) {
    switch (static_cast<FieldDatagram>(type)) {
        case FieldDatagram::SetTargetEffect: return RecvUdpSetTargeteffect(ReadRecord<udpSetTargetEffect_t>(datagram));
        case FieldDatagram::TryAttack: return RecvUdpTryAttack(ReadRecord<udpTryAttack_t>(datagram));
        case FieldDatagram::GetDamage: return RecvUdpGetDamage(ReadRecord<udpGetDamage_t>(datagram));
        case FieldDatagram::DamageFromMob: return RecvUdpDamageFromMob(ReadRecord<udpDamageFromMob_t>(datagram));
        default: return;
    }
}

// The probe was answered by datagram, but the check it belongs to is kept by the TCP link, so the
// UID is passed over there.
void NGameUDP::OnProbeAnswered(int uid) {
    g_Tcp->DelArriveCheckUID(uid);
}

void NGameUDP::RecvUdpSetTargeteffect(const udpSetTargetEffect_t& effect) {
    if (FindSender(effect.header)) g_pNCharMgr->CreateTargetSkillEffectByUdp(&effect);
}

// Both the target and the sender must be found, or the hit is dropped. Clients seeing the hit
// apply it to their own copy of the target, but only the one whose main player was hit sends a
// report, so one hit doesn't bring a report from each of them.
void NGameUDP::RecvUdpTryAttack(const udpTryAttack_t& hit) {
    NObject_Character* target = FindLiving(hit.nTargetUID);
    if (!target || !FindSender(hit.header)) return;
    target->ProcDamageedByUDP(&hit);
    if (target->IsMainPlayer()) SendUdpGetDamage();
}

// The health is set to the reported value, not lowered by it, so an earlier report that got lost
// does no lasting harm.
void NGameUDP::RecvUdpGetDamage(const udpGetDamage_t& report) {
    if (NObject_Character* sender = FindSender(report.header)) sender->SetCurHpByUdp(report.nHp);
}

// The sender is the one who was hurt: the damage goes to the sender's character, and the record
// names no other target here.
void NGameUDP::RecvUdpDamageFromMob(const udpDamageFromMob_t& hit) {
    if (NObject_Character* sender = FindSender(hit.header)) sender->ProcDamageedByUDPFromMob(&hit);
}
