/*
 * Keeps the list of buffs on one character, with one entry per buff ID, and turns it into stat
 * changes, visuals and periodic damage. Entries join the list in AddBuff and leave it in DellBuff;
 * the request methods either call these or send a message in the real-time modes. A change that is
 * not quiet and affects stats calls NBattleAttribute::CalculateStatus, which calls back into the
 * two UpdateBuff methods. Update counts the times down and passes expired IDs to OnDellBuff. Init
 * must come first, because the owner is reached through the attributes.
 */
#include "battle/objects/NBuff.h"

#include <utility>

#include "battle/effects/NEffectMgr.h"
#include "battle/effects/NObject_Effect.h"
#include "battle/objects/CombatRules.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/ModeTraits.h"
#include "net/realtime/NGameTCP.h"
#include "net/realtime/NRaidGameTcp.h"
#include "state/NRaidInfo.h"

namespace {

// Only the capacity reserved up front; the list may grow beyond it.
constexpr int kUsualBuffCount = 2;
constexpr int kEndingMotion = 2;

struct BuffVisual {
    BuffKind kind;
    EffectType effect;
};
// A kind without a row here, such as MaxHpUp, Held or Stat, is in force without any effect on
// screen.
constexpr BuffVisual kVisuals[] = {
    {BuffKind::AttackUp, EffectType::Buff},
    {BuffKind::Immune, EffectType::Invincible},
    {BuffKind::Stun, EffectType::Stun},
    {BuffKind::DamageOverTime, EffectType::DamageOverTime},
    {BuffKind::Slow, EffectType::Slow},
    {BuffKind::DoubleDamage, EffectType::DoubleDamage},
    {BuffKind::AttackDown, EffectType::AttackDown},
    {BuffKind::Silence, EffectType::Silence},
};

// While buff is in force, GetIsAttrImmuneBuff reports the character immune to against. AddBuff
// does not consult this table.
struct Immunity {
    BuffKind against;
    BuffKind buff;
};
constexpr Immunity kImmunities[] = {
    {BuffKind::DamageOverTime, BuffKind::DamageOverTimeImmunity},
    {BuffKind::Stun, BuffKind::StunImmunity},
    {BuffKind::Silence, BuffKind::SilenceImmunity},
    {BuffKind::Slow, BuffKind::SlowImmunity},
    {BuffKind::DoubleDamage, BuffKind::DoubleDamageImmunity},
    {BuffKind::AttackDown, BuffKind::AttackDownImmunity},
};

// These are the kinds that the two UpdateBuff methods read. A new kind handled there belongs here
// as well, or gaining and losing it would not show until something else recalculates.
constexpr BuffKind kStatusKinds[] = {BuffKind::MaxHpUp, BuffKind::AttackUp, BuffKind::Slow, BuffKind::AttackDown,
                                     BuffKind::Stat};

// Stops what the new buff forbids. Stun and Held end all control, Immune only the attack, in line
// with GetIsNoMoveBuff and GetIsNoAttackBuff. Stun also resets the push from damage.
void InterruptOwner(NObject_Character& owner, BuffKind kind) {
    if (kind == BuffKind::Stun || kind == BuffKind::Held) owner.ClearControl();
    if (kind == BuffKind::Immune) owner.ClearAttackControl();
    if (kind == BuffKind::Stun) owner.SetDamageDirPow({});
}

NObject_Effect* CreateVisual(NObject_Character& owner, BuffKind kind) {
    const BuffVisual* visual = FindBy(kVisuals, &BuffVisual::kind, kind);
    if (!visual) return nullptr;
    const engine::Size box = owner.getWorldBoundingBox().size;
    // For a box 80 wide and 120 high with an anchor x of 0.5, the effect starts 40 to the right of
    // and 60 above the owner's position.
    const engine::Vec2 position =
        owner.getPosition() + engine::Vec2(box.width * owner.getAnchorPoint().x, box.height / 2);
    NObject_Effect* effect = g_pNEffectMgr->CreateEffect(visual->effect, &owner, position);
    if (effect && kind == BuffKind::Immune) effect->SetAttachOffset({0, box.height / 2});
    return effect;
}

// Has to run before the entry is erased, since the entry holds the reference to the effect.
void EndVisual(const NBuff::stBuffInfo& buff, bool quiet) {
    if (!buff.effect) return;
    // The invincibility shield alone has no ending of its own.
    if (quiet || buff.GetKind() == BuffKind::Immune) {
        buff.effect->SetbLive(false);
    } else {
        buff.effect->PlayVrMotion(kEndingMotion);
    }
}

}  // namespace

// The attributes are stored before Clear, so that removing leftover buffs can reach the owner.
void NBuff::Init(NBattleAttribute* attributes) {
    m_pAttribute = attributes;
    Clear();
    m_vecBuff.reserve(kUsualBuffCount);
    m_vecExpiredID.reserve(kUsualBuffCount);
}

// Removes entries one by one through DellBuff, so each effect ends and the owner hears of each
// loss. Quiet removal avoids a recalculation per buff.
void NBuff::Clear() {
    while (!m_vecBuff.empty()) DellBuff(m_vecBuff.front().GetID(), true);
    m_vecExpiredID.clear();
}

// Null before Init, and again once NBattleAttribute::Clear has dropped its owner.
NObject_Character* NBuff::GetOwner() const {
    return m_pAttribute ? m_pAttribute->GetOwnerChar() : nullptr;
}

// The pointer leads into m_vecBuff, so adding or removing a buff can invalidate it.
NBuff::stBuffInfo* NBuff::Find(int buffId) {
    return FindBy(m_vecBuff, &stBuffInfo::GetID, buffId);
}

const NBuff::stBuffInfo* NBuff::GetBuff(int buffId) const {
    return FindBy(m_vecBuff, &stBuffInfo::GetID, buffId);
}

const NBuff::stBuffInfo* NBuff::GetBuffIdx(int index) const {
    return AtOrNull(m_vecBuff, index);
}

bool NBuff::GetIsBuff(BuffKind kind) const {
    return Contains(m_vecBuff, kind, &stBuffInfo::GetKind);
}

bool NBuff::GetIsAttrImmuneBuff(BuffKind kind) const {
    const Immunity* immunity = FindBy(kImmunities, &Immunity::against, kind);
    return immunity && GetIsBuff(immunity->buff);
}

bool NBuff::GetIsNoMoveBuff() const {
    return GetIsBuff(BuffKind::Stun) || GetIsBuff(BuffKind::Held);
}

// Whatever stops movement also stops attacks. Immune and Silence stop attacks but leave the
// character free to move.
bool NBuff::GetIsNoAttackBuff() const {
    return GetIsNoMoveBuff() || GetIsBuff(BuffKind::Immune) || GetIsBuff(BuffKind::Silence);
}

bool NBuff::GetIsNeedUpdateStatus(BuffKind kind) {
    return Contains(kStatusKinds, kind);
}

void NBuff::AddBuff(int attackerUid, int buffId, int value, bool quiet) {
    NObject_Character* owner = GetOwner();
    // A dead owner takes quiet buffs only, so a recalculation can still add set buffs to it.
    if (!owner || (owner->IsDie() && !quiet)) return;

    // Only the attacker, value and remaining time are renewed. The tick countdown runs on, so
    // repeated hits do not put off the next damage tick. Stats need no recalculation, because they
    // use the row's value, which is the same.
    if (stBuffInfo* present = Find(buffId)) {
        present->attackerUid = attackerUid;
        present->value = value;
        present->remainTime = static_cast<float>(present->row->duration);
        return;
    }
    const TblBuff* row = g_pNTblBuff->GetRecord(buffId);
    if (!row) return;

    stBuffInfo buff;
    buff.row = row;
    buff.remainTime = static_cast<float>(row->duration);
    buff.attackerUid = attackerUid;
    // For other kinds tickTime stays 0, which Update reads as having no ticks.
    if (row->buffKind == BuffKind::DamageOverTime) {
        buff.tickTime = static_cast<float>(row->tickTime);
        buff.value = value;
    }
    InterruptOwner(*owner, row->buffKind);
    buff.setBuffEff(CreateVisual(*owner, row->buffKind));
    m_vecBuff.push_back(std::move(buff));

    // The entry must already be in the list, or the new stats would miss it. The kind is read from
    // row because buff has been moved from.
    if (!quiet && GetIsNeedUpdateStatus(row->buffKind)) m_pAttribute->CalculateStatus();
    owner->OnActiveBuff(row->buffKind);
}

void NBuff::AddSetPartyBuff(int buffId) {
    // Quiet because the call comes from inside CalculateStatus; a loud one would start a second
    // calculation within the first.
    if (const NObject_Character* owner = GetOwner()) AddBuff(owner->GetUID(), buffId, 0, true);
}

void NBuff::SetBuff(int attackerUid, int buffId, float seconds, int value, bool quiet) {
    AddBuff(attackerUid, buffId, value, quiet);
    // Replaces the row's duration that AddBuff has just set. The lookup can fail, as AddBuff
    // refuses a dead owner or an unknown ID.
    if (stBuffInfo* buff = Find(buffId)) buff->remainTime = seconds;
}

void NBuff::DellBuff(int buffId, bool quiet) {
    const stBuffInfo* buff = GetBuff(buffId);
    if (!buff) return;
    // Copied now because buff points into the list and is no longer valid after EraseBy.
    // OnRemoveBuff runs while the entry is still listed; the recalculation waits until it is gone.
    const BuffKind kind = buff->GetKind();
    EndVisual(*buff, quiet);
    if (NObject_Character* owner = GetOwner()) owner->OnRemoveBuff(kind);
    EraseBy(m_vecBuff, &stBuffInfo::GetID, buffId);
    if (!quiet && GetIsNeedUpdateStatus(kind)) m_pAttribute->CalculateStatus();
}

void NBuff::OnAddBuff(int attackerUid, int buffId, int value) {
    if (ModeHas(ModeTrait::RealTime)) {
        SendAddBuff(attackerUid, buffId, value);
    } else {
        AddBuff(attackerUid, buffId, value, false);
    }
}

void NBuff::OnSetBuff(int attackerUid, int buffId, float seconds, int value) {
    if (ModeHas(ModeTrait::RealTime)) {
        SendAddBuff(attackerUid, buffId, value);
    } else {
        SetBuff(attackerUid, buffId, seconds, value, false);
    }
}

// Outside the Colloseum only the raid host sends, so the devices do not each request the same
// buff.
void NBuff::SendAddBuff(int attackerUid, int buffId, int value) const {
    const NObject_Character* owner = GetOwner();
    if (!owner || owner->IsDie()) return;
    if (ModeIs(eGAME_MODE::Colloseum)) {
        g_Tcp->SendAddBuff(attackerUid, owner->GetUID(), buffId, value);
    } else if (g_pNRaidInfo->m_bHost) {
        g_RaidGameTcp->SendAddBuff(attackerUid, owner->GetUID(), buffId, value);
    }
}

// In the Colloseum each device asks only for its main player, in a raid the host asks for living
// characters. The entry stays until the announcement arrives, so Update repeats the request for an
// expired buff until then.
void NBuff::OnDellBuff(int buffId, bool quiet) {
    const NObject_Character* owner = GetOwner();
    if (ModeIs(eGAME_MODE::Colloseum)) {
        if (owner && owner->IsMainPlayer()) g_Tcp->SendRemoveBuff(buffId, quiet);
    } else if (ModeIs(eGAME_MODE::Raid)) {
        if (owner && !owner->IsDie() && g_pNRaidInfo->m_bHost) {
            g_RaidGameTcp->SendRemoveBuff(buffId, quiet, owner->GetUID());
        }
    } else {
        DellBuff(buffId, quiet);
    }
}

void NBuff::UpdateBuffBeforeStatus(StatusBlock& status) const {
    if (!GetOwner()) return;
    for (const stBuffInfo& buff : m_vecBuff) {
        // The slot check keeps a row without a valid status slot from indexing outside the block.
        if (buff.GetKind() != BuffKind::Stat || !IsStatusSlot(buff.row->statSlot)) continue;
        int& slot = status[buff.row->statSlot];
        slot = combat::Sum(slot, buff.row->value);
    }
}

void NBuff::UpdateBuffAfterStatus(CombatStats& stats) const {
    const NObject_Character* owner = GetOwner();
    if (!owner) return;
    // Each share is taken from the stat as earlier buffs left it: attack 200 with two AttackUp
    // buffs of 10 percent becomes 220, then 242.
    const auto addShare = [](int& stat, int whole, int percent) {
        stat = combat::Sum(stat, combat::PercentOf(whole, percent));
    };
    for (const stBuffInfo& buff : m_vecBuff) {
        const int percent = buff.row->value;
        switch (buff.GetKind()) {
            case BuffKind::MaxHpUp: addShare(stats.maxHp, stats.maxHp, percent); break;
            case BuffKind::AttackUp: addShare(stats.attack, stats.attack, percent); break;
            case BuffKind::AttackDown: addShare(stats.attack, stats.attack, -percent); break;
            // The share is of the owner's move speed but lands in the bonus: a speed of 300 slowed
            // by 20 percent lowers moveBonus by 60.
            case BuffKind::Slow: addShare(stats.moveBonus, static_cast<int>(owner->GetMoveSpeed()), -percent); break;
            default: break;
        }
    }
}

void NBuff::Update(float dt) {
    // By index, and the tick last: a tick on a dying character can empty the list.
    for (std::size_t i = 0; i < m_vecBuff.size(); ++i) {
        stBuffInfo& buff = m_vecBuff[i];
        if (buff.row->timed) {
            buff.remainTime -= dt;
            // Only noted here, since removal inside the loop would shift the indices. A tick due
            // in this same call is still dealt.
            if (buff.remainTime <= 0) m_vecExpiredID.push_back(buff.GetID());
        }
        if (buff.tickTime <= 0) continue;
        buff.tickTime -= dt;
        if (buff.tickTime > 0) continue;
        // Adding keeps the overshoot, so ticks do not drift: with a tick time of 1, 0.1 left and a
        // dt of 0.3, the next tick is 0.8 away.
        buff.tickTime += static_cast<float>(buff.row->tickTime);
        // The row's value is a percentage of the causing hit: 20 percent of a hit of 500 deals
        // 100. buff must not be used after this call.
        DealDamageOverTime(combat::PercentOf(buff.value, buff.row->value), buff.attackerUid);
    }
    // The exchange empties the member first, so this loop walks its own list even if a removal
    // leads to Clear.
    for (int buffId : std::exchange(m_vecExpiredID, {})) OnDellBuff(buffId, false);
}

void NBuff::DealDamageOverTime(int damage, int attackerUid) const {
    NObject_Character* owner = GetOwner();
    // In real time each player's own device deals the ticks, and tells the others.
    if (owner && (!ModeHas(ModeTrait::RealTime) || owner->IsMainPlayer())) {
        owner->ProceDamageedByDot(damage, attackerUid);
    }
}
