// What follows from a change of a character's HP or SP: its bars, its floating numbers and the automatic potions.
#include "battle/effects/NEffectMgr.h"
#include "battle/effects/NObject_Effect_Number.h"
#include "battle/objects/CombatRules.h"
#include "battle/objects/NObject_Character.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "battle/ui/NUiGameBattle.h"
#include "battle/ui/NUiGameBattleMgr.h"
#include "battle/ui/NUiGameHp.h"
#include "battle/ui/NUiGameNickName.h"
#include "core/NGameConfig.h"
#include "core/SafeRate.h"
#include "net/realtime/NRaidGameTcp.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"

namespace {

// Carries a new HP or SP value from the stored attribute out to the displays and to whatever
// depends on it. The setters store the value first and read it back through the getters, so bars,
// death checks and the potion check all work from the stored figure. From there enemies and
// players part ways: an enemy feeds the enemy panel or the boss bar, a player the party panel.
// Healing shows its floating number and then adds to the same attributes.
constexpr float kCriticalNumberLift = 20;
constexpr int kColloseumBossUid = -1;

// How the party panel knows a member.
int PanelKey(const NObject_Character& member) {
    // The panel is addressed with this key for both HP and SP, so the two setters must go on using
    // the same one.
    return ModeIs(eGAME_MODE::Raid) ? member.GetUID() : member.GetHeroID();
}

// From the feet to the top of the HP bar, or of the body.
float HeadHeight(const NObject_Character& character) {
    const engine::Rect bar = character.getUiGameHp() ? character.getUiGameHp()->GetBarRect() : engine::Rect();
    // A missing HP bar yields an empty rectangle above, so it falls back to the body's height just
    // as a bar without height does.
    if (bar.size.height <= 0 || !character.getParent()) return character.getWorldBoundingBox().size.height;
    // The bar's top is brought into the parent's space because the character's own Y is measured
    // there. A top at 260 over a character at 100 gives 160.
    return character.getParent()->convertToNodeSpace({bar.midX(), bar.maxY()}).y - character.getPositionY();
}

}  // namespace

void NObject_Character::SetCurHp(int hp) {
    NBattleAttribute::SetCurHp(hp);
    // An enemy counts as healthy whatever its HP, so its bar gets the same state down to zero.
    const HpState state = IsEnemy() ? HpState::Healthy : NHelper::GetHpState(GetCurHp(), GetMaxHp());
    if (IsEnemy()) {
        ShowEnemyHp();
    } else {
        ShowPlayerHp(state);
    }
    if (m_pUiGameHp) m_pUiGameHp->SetHp(GetCurHp(), GetMaxHp(), state);

    if (GetCurHp() < 1 && IsMainPlayer()) PassLeadOn();
    AutoDrink(kHpPotionSlot, GetCurHp(), GetMaxHp(), g_pNGameConfig->GetAutoPotionHp());
}

void NObject_Character::SetCurSp(int sp) {
    NBattleAttribute::SetCurSp(sp);
    if (IsEnemy()) return;
    g_pNStage->GetUiGameBattleMgr().SetSp(GetCurSp(), GetMaxSp(), PanelKey(*this));
    if (m_pUiGameHp) m_pUiGameHp->SetSp(GetCurSp(), GetMaxSp());
    AutoDrink(kSpPotionSlot, GetCurSp(), GetMaxSp(), g_pNGameConfig->GetAutoPotionSp());
}

void NObject_Character::ShowPlayerHp(HpState state) {
    g_pNStage->GetUiGameBattleMgr().SetHp(GetCurHp(), GetMaxHp(), PanelKey(*this), state);
    DropNameAndBuffsIfDead();
    // Every device in a raid may see the HP run out, but only the host goes on to handle the death
    // and report it.
    if (GetCurHp() < 1 && ModeIs(eGAME_MODE::Raid) && g_pNRaidInfo->m_bHost) {
        g_pNCharMgr->ProcRaidUserDie(m_nUID);
        g_RaidGameTcp->SendCharDie(m_nUID);
    }
}

void NObject_Character::ShowEnemyHp() {
    // With a stored team the enemy has its own panel entry, found by its place in the enemy's hero
    // list. The boss bar code below is then not reached.
    if (ModeHas(ModeTrait::StoredTeam)) {
        g_pNStage->GetUiGameBattleMgr().SetEnemyHp(GetCurHp(), GetMaxHp(), g_pNMyInfo->GetEnemyHeroIdx(GetHeroID()));
        return;
    }
    const bool inColloseum = ModeIs(eGAME_MODE::Colloseum);
    if (inColloseum) DropNameAndBuffsIfDead();

    NUiGameBattle* ui = g_pNStage->GetUiGameBattle();
    const bool colloseumBoss = inColloseum && m_nUID == kColloseumBossUid;
    if (ui && (colloseumBoss || ModeHas(ModeTrait::BossBar))) ui->SetBossBarHp(GetCurHp(), GetMaxHp());
    if (ui && colloseumBoss && GetCurHp() < 1) ui->OnBossMonsterDie();
}

void NObject_Character::DropNameAndBuffsIfDead() {
    if (GetCurHp() > 0 || !m_pUiGameNickName) return;
    m_pUiGameNickName->setVisible(false);
    GetBuffs().Clear();
}

// The player goes on with the healthiest of the party.
void NObject_Character::PassLeadOn() const {
    // Index 0 of the party is the leader's place. With nobody left alive there is no successor and
    // the order stays as it is.
    if (const NObject_Character* successor = g_pNCharMgr->GetFindLiveChar()) {
        g_pNMyInfo->SwapParyIdx(0, g_pNMyInfo->GetPartyIdxFromID(successor->GetHeroID()));
    }
}

void NObject_Character::AutoDrink(int slot, int current, int maximum, int threshold) {
    // A threshold of zero or less turns the automatic potion off. Otherwise only the main player
    // drinks, and only while the AI steers it.
    if (threshold <= 0 || !m_bAiMode || !IsMainPlayer() || !g_pNStage->GetCanUsePotionMode()) return;
    // The product is taken in 64 bits because HP above about 21 million times 100 no longer fits
    // an int. With 300 of 1000 the quotient is 30, so a threshold of 30 already drinks. SetGoSlot
    // still checks the potion's count and cooldown.
    if (SafeQuotient(std::int64_t{current} * 100, maximum) <= threshold) SetGoSlot(slot, true);
}

void NObject_Character::ShowNumber(int value, bool critical, NumberKind kind) {
    const engine::Vec2 offset(0, HeadHeight(*this) + (critical ? kCriticalNumberLift : 0));
    auto* number = dynamic_cast<NObject_Effect_Number*>(g_pNEffectMgr->CreateEffect(EffectType::Number, this, offset));
    if (!number) return;
    // It follows the character from its first step on, which may only come with the next frame.
    number->setPosition(getPosition() + offset);
    number->SetNumber(value, critical, kind);
}

void NObject_Character::ProcHealHp(int amount) {
    // The number shows the amount asked for, not a difference measured on the HP.
    ShowNumber(amount, false, NumberKind::HpHeal);
    AddCurHp(amount);
}

void NObject_Character::ProcHealSp(int amount) {
    ShowNumber(amount, false, NumberKind::SpHeal);
    AddCurSp(amount);
}

int NObject_Character::ProcHealHpPer(int percent) {
    const int amount = combat::PercentOf(GetMaxHp(), percent);
    ProcHealHp(amount);
    return amount;
}

int NObject_Character::ProcHealSpPer(int percent) {
    const int amount = combat::PercentOf(GetMaxSp(), percent);
    ProcHealSp(amount);
    return amount;
}
