// The buffs and debuffs in force on one character.
//
// In the real-time modes a buff is not applied where it is decided: the On... requests go to the server, and only its
// announcement to every device (OnRecv...) changes the list.
#pragma once

#include <vector>

#include "core/NHelper.h"
#include "data/SkillTables.h"
#include "engine/base/Ref.h"

class NBattleAttribute;
class NObject_Character;
class NObject_Effect;
struct CombatStats;

class NBuff {
public:
    struct stBuffInfo {
        int GetID() const { return row->buffId; }
        BuffKind GetKind() const { return row->buffKind; }
        NObject_Effect* getBuffEff() const { return effect; }
        void setBuffEff(const engine::Retained<NObject_Effect>& visual) { effect = visual; }

        const TblBuff* row = nullptr;
        float remainTime = 0;
        float tickTime = 0;
        // For damage over time, the damage of the hit that caused it.
        int value = 0;
        int attackerUid = 0;
        engine::Retained<NObject_Effect> effect;
    };

    void Init(NBattleAttribute* attributes);
    void Clear();
    void Update(float dt);

    // Both give null when there is no such buff.
    const stBuffInfo* GetBuff(int buffId) const;
    const stBuffInfo* GetBuffIdx(int index) const;
    bool GetIsBuff(BuffKind kind) const;
    // Whether the character is immune to that kind of skill attribute.
    bool GetIsAttrImmuneBuff(BuffKind kind) const;
    bool GetIsNoMoveBuff() const;
    bool GetIsNoAttackBuff() const;
    static bool GetIsNeedUpdateStatus(BuffKind kind);

    // ---- Changes on this device. A quiet one does not recalculate the attributes. ----

    // A buff that is in force already starts afresh.
    void AddBuff(int attackerUid, int buffId, int value, bool quiet);
    void InitAddBuff(int buffId) { AddBuff(0, buffId, 0, false); }
    void AddSetPartyBuff(int buffId);
    void SetBuff(int attackerUid, int buffId, float seconds, int value, bool quiet);
    void DellBuff(int buffId, bool quiet);
    void OnEndBuf(int buffId, bool quiet) { DellBuff(buffId, quiet); }

    // ---- Requests ----

    void OnAddBuff(int attackerUid, int buffId, int value);
    void OnDellBuff(int buffId, bool quiet);
    void OnSetBuff(int attackerUid, int buffId, float seconds, int value);

    // ---- The servers' announcements ----

    void OnRecvAddBuff(int attackerUid, int buffId, int value) { AddBuff(attackerUid, buffId, value, false); }
    void OnRecvDellBuff(int buffId, bool quiet) { DellBuff(buffId, quiet); }
    void OnRecvSetBuff(int attackerUid, int buffId, float seconds, int /*value*/) {
        SetBuff(attackerUid, buffId, seconds, 0, false);
    }

    // ---- The two halves of NBattleAttribute::CalculateStatus ----

    // Flat bonuses.
    void UpdateBuffBeforeStatus(StatusBlock& status) const;
    // Percentages, which compound in the order in which the buffs came.
    void UpdateBuffAfterStatus(CombatStats& stats) const;

private:
    NObject_Character* GetOwner() const;
    stBuffInfo* Find(int buffId);
    void SendAddBuff(int attackerUid, int buffId, int value) const;
    void DealDamageOverTime(int damage, int attackerUid) const;

    std::vector<stBuffInfo> m_vecBuff;
    std::vector<int> m_vecExpiredID;
    NBattleAttribute* m_pAttribute = nullptr;
};
