// The raid bosses over the room's link: the host's boss sends its moves, phases, specials and the damage it takes,
// and every other member's boss follows what arrives.
#include "battle/bosses/NObject_Char_Boss_Doctor.h"
#include "battle/bosses/NObject_Char_Boss_Golem.h"
#include "battle/objects/ObjectKinds.h"
#include "battle/stage/NCharMgr.h"
#include "net/realtime/NRaidGameTcp.h"
#include "net/realtime/PeerValues.h"
#include "net/realtime/wire/BattlePackets.h"
#include "net/realtime/wire/RaidGamePackets.h"

namespace {

using Message = RaidGameMessage;

// The raid's boss of that hero id; a monster that only shares the id is not taken for it.
template <class Boss = NObject_Character_Boss>
Boss* FindBoss(int monsterId) {
    // A raid boss is registered under its negated hero id, so hero id 7 is looked up as UID -7.
    // Ids of 0 or below are turned away first, since negating -5 would search for the positive UID
    // 5. The cast gives null both for an empty lookup and for an object of another class, so
    // callers need one null check.
    return monsterId > 0 ? dynamic_cast<Boss*>(g_pNCharMgr->GetFindUIDChar(-monsterId)) : nullptr;
}

// A boss message's pose. A pose that is no position on any map leaves the boss where it is.
void PoseBoss(NObject_Character_Boss& boss, int direction, engine::Vec2 position) {
    // The facing is applied even when the position is refused, so a boss can still turn on a
    // message whose coordinates are dropped.
    boss.SetDir(ToFacing(direction), true);
    if (IsPlausible(position)) boss.SetPositionByUdp(position.x, position.y);
}

}  // namespace

// ---- Sends ----

void NRaidGameTcp::SendMobMove(int monsterId, int direction, engine::Vec2 position, engine::Vec2 goal) {
    // The goal travels with the pose because RecvMobMove applies both and then starts the walk
    // itself. That is why the message carries no phase.
    SendCrypt(AsMessage(Message::MobMove, stMobMove{.nMobID = monsterId,
                                                    .fX = position.x,
                                                    .fY = position.y,
                                                    .nDir = direction,
                                                    .fTargetX = goal.x,
                                                    .fTargetY = goal.y}));
}

// Direction and phase are cut to 16 unsigned bits, so both must lie in 0 to 65535; a phase of -1
// would go out as 65535. The value is passed uncast and may be negative.
void NRaidGameTcp::SendMobPhase(int monsterId, int direction, engine::Vec2 position, int phase, int value) {
    SendCrypt(AsMessage(Message::MobPhase, stMobPhase{.nMobID = monsterId,
                                                      .fX = position.x,
                                                      .fY = position.y,
                                                      .nDir = static_cast<std::uint16_t>(direction),
                                                      .nPhase = static_cast<std::uint16_t>(phase),
                                                      .nValue = value}));
}

// Shares its record with SendGolemMakeMeteo, so the message type alone tells the receiver which
// boss class to look for.
void NRaidGameTcp::SendMakeDoctorMissile(int monsterId, engine::Vec2 offset) {
    SendCrypt(AsMessage(Message::MakeDoctorMissile, stMobPoint{.nMobID = monsterId, .fX = offset.x, .fY = offset.y}));
}

void NRaidGameTcp::SendGolemSpecialTarget(int monsterId, int uid) {
    SendCrypt(AsMessage(Message::GolemSpecialTarget, stMobTarget{.nMobID = monsterId, .nUID = uid}));
}

// Carries the uid again instead of relying on an earlier SendGolemSpecialTarget, so
// RecvGolemSpecialFire can pass on whom to release without keeping state between the two messages.
void NRaidGameTcp::SendGolemSpecialFire(int monsterId, int uid, bool drain) {
    SendCrypt(AsMessage(Message::GolemSpecialFire, stMobRelease{.nMobID = monsterId, .nUID = uid, .bDrain = drain}));
}

void NRaidGameTcp::SendGolemMakeMeteo(int monsterId, engine::Vec2 offset) {
    SendCrypt(AsMessage(Message::GolemMakeMeteo, stMobPoint{.nMobID = monsterId, .fX = offset.x, .fY = offset.y}));
}

void NRaidGameTcp::SendGolemHpHeal(int monsterId, int heal, int hp) {
    SendCrypt(AsMessage(Message::GolemHpHeal, stMobHeal{.nMobID = monsterId, .nHeal = heal, .nHp = hp}));
}

// Changes nothing on this device. The boss's death is a message of its own, handled by
// RecvMobDieAck.
void NRaidGameTcp::SendMobDamage(int monsterId, int damage, int attackerUid) {
    SendCrypt(AsMessage(Message::MobDamage,
                        stMobDamage{.nAttackerUID = attackerUid, .nMobID = monsterId, .nDamage = damage}));
}

// ---- Receives ----

void NRaidGameTcp::RecvMobMove(PacketBytes packet) {
    const auto move = ReadRecord<stMobMove>(packet);
    NObject_Character_Boss* boss = FindBoss(move.nMobID);
    if (!boss) return;
    // Pose, then goal, then phase: the walk is started last so that it begins from the new place
    // towards the new goal.
    PoseBoss(*boss, move.nDir, {move.fX, move.fY});
    // The goal is checked apart from the position. A refused goal keeps the old one, while the
    // pose and the walk still take effect.
    if (IsPlausible(engine::Vec2{move.fTargetX, move.fTargetY})) boss->SetGoal({move.fTargetX, move.fTargetY});
    // A move has no phase value to pass on, so -1 stands in for it, as it does for a death.
    boss->SetBossPhaseStateFromServer(NObject_Character_Boss::kPhaseWalk, -1);
}

void NRaidGameTcp::RecvMobPhase(PacketBytes packet) {
    const auto phase = ReadRecord<stMobPhase>(packet);
    NObject_Character_Boss* boss = FindBoss(phase.nMobID);
    if (!boss) return;
    PoseBoss(*boss, phase.nDir, {phase.fX, phase.fY});
    boss->SetBossPhaseStateFromServer(phase.nPhase, phase.nValue);
}

void NRaidGameTcp::RecvMobDieAck(PacketBytes packet) {
    // The message holds nothing but the boss's hero id, so the death phase starts wherever this
    // device has the boss at that moment.
    if (NObject_Character_Boss* boss = FindBoss(ReadRecord<stNumberMessage>(packet).nValue))
        boss->SetBossPhaseStateFromServer(NObject_Character_Boss::kPhaseDeath, -1);
}

void NRaidGameTcp::RecvMakeDoctorMissile(PacketBytes packet) {
    const auto missile = ReadRecord<stMobPoint>(packet);
    auto* doctor = FindBoss<NObject_Char_Boss_Doctor>(missile.nMobID);
    // An implausible offset drops the whole missile, whereas an implausible position in a move
    // only skips the repositioning.
    if (doctor && IsPlausible(engine::Vec2{missile.fX, missile.fY}))
        doctor->CreateSpecialMissileFromServer({missile.fX, missile.fY});
}

void NRaidGameTcp::RecvGolemSpecialTarget(PacketBytes packet) {
    const auto grab = ReadRecord<stMobTarget>(packet);
    // The lookup asks for the Golem's class, so a message naming any other boss ends here without
    // effect.
    if (auto* golem = FindBoss<NObject_Char_Boss_Golem>(grab.nMobID)) golem->CheckSpecialTargetFromServer(grab.nUID);
}

void NRaidGameTcp::RecvGolemSpecialFire(PacketBytes packet) {
    const auto release = ReadRecord<stMobRelease>(packet);
    if (auto* golem = FindBoss<NObject_Char_Boss_Golem>(release.nMobID))
        golem->RestoreSpecialTargetFromServer(release.nUID, release.bDrain != 0);
}

void NRaidGameTcp::RecvGolemMakeMeteo(PacketBytes packet) {
    const auto meteor = ReadRecord<stMobPoint>(packet);
    auto* golem = FindBoss<NObject_Char_Boss_Golem>(meteor.nMobID);
    if (golem && IsPlausible(engine::Vec2{meteor.fX, meteor.fY}))
        golem->CreateSpecialMissileFromServer({meteor.fX, meteor.fY});
}

void NRaidGameTcp::RecvGolemHpHeal(PacketBytes packet) {
    const auto heal = ReadRecord<stMobHeal>(packet);
    // The amount and the resulting HP are both handed on as they came; nothing is added up here.
    if (auto* golem = FindBoss<NObject_Char_Boss_Golem>(heal.nMobID)) golem->HealHpFromSpecial(heal.nHeal, heal.nHp);
}
