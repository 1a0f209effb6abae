/*
 * Runs the row of quick slots: slots below kFirstSkillSlot hold potions kept by the stage, the
 * later ones the leader's skills. After BindQuickSlots has stored the widgets, InitSkillIcon fills
 * them from the current leader and picks up cooldowns that are already under way. From then on the
 * bar's sweep is started by SetQuickCooltime, while UpdateCoolTime reads the seconds left afresh
 * for the text. Whether a skill can be tapped depends on level, SP and mode together, and is
 * worked out again when SP changes.
 */
#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "battle/ui/NUiGameBattle.h"
#include "core/NHelper.h"
#include "core/SafeRate.h"
#include "data/SkillTables.h"
#include "engine/actions/Actions.h"
#include "engine/render/RadialTimer.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

// Of the first slot.
enum Tag { kButton = 251, kIcon = 253, kCoolBar = 254, kLock = 255, kCoolText = 259, kFirstPotionCount = 296 };
// Slot 2 has its button at 251 + 2 * 9 = 269. The potion counts lie outside this pattern, one tag
// apart from 296 on.
constexpr int kSlotTagStep = 9;

constexpr int kSkillUnlockLevel = 1;
constexpr int kNoItem = -1;
constexpr float kReadyFlashScale = 1.05f;
constexpr float kReadyFlashSeconds = 0.05f;

bool AreSkillsUnlocked(const NObject_Character& leader) {
    return leader.GetLevel() >= kSkillUnlockLevel;
}

const TblSkill* GetSkillRow(const NObject_Character& leader, int index) {
    return g_pNTblSkill->GetRecord(leader.GetSkillID(index));
}

// Gives potions and skills one common answer. An empty potion slot, a missing leader and a missing
// skill all count as 0, which hides the seconds.
float GetCooltimeLeft(int slot) {
    if (slot < NUiGameBattle::kFirstSkillSlot) {
        const NStage::stItemSlotInfo* potion = g_pNStage->GetItemSlotInfoIdx(slot);
        return potion && potion->nID > 0 ? potion->fCooltime : 0;
    }
    const NObject_Character* leader = g_pNCharMgr->getMainPlayer();
    const stSkillUseInfo* skill = leader ? leader->GetSkillInfoIdx(slot - NUiGameBattle::kFirstSkillSlot) : nullptr;
    return skill ? skill->coolTime : 0;
}

// Fills the sweep completely without starting a cooldown, so the slot looks blocked for as long as
// nothing else changes the timer.
void ShowAsBlocked(const NUiProgressBar* coolBar) {
    engine::RadialTimer* timer = coolBar ? coolBar->getProgressTimer() : nullptr;
    if (!timer) return;
    timer->setVisible(true);
    timer->setPercentage(engine::RadialTimer::kFull);
}

}  // namespace

void NUiGameBattle::BindQuickSlots() {
    for (int index = 0; index < kQuickSlotCount; ++index) {
        const WidgetScope widgets = Shifted(index * kSlotTagStep);
        stQuickSlot& slot = m_QuickSlot[index];
        slot.m_UiBtn = widgets.FindButton(kButton);
        slot.m_UiPaneIcon = widgets.Find(kIcon);
        slot.m_UiPaneLock = widgets.Find(kLock);
        slot.m_UiBarCool = widgets.Find<NUiProgressBar>(kCoolBar);
        slot.m_UiTextCool = widgets.FindText(kCoolText);
        // Looked up without the slot's shift, because these tags follow each other directly.
        if (index < kFirstSkillSlot) slot.m_UiTextCount = FindText(kFirstPotionCount + index);
        Hide(slot.m_UiPaneLock);
        // The index is bound into both handlers, so one pair of methods serves the whole row.
        BindHold(slot.m_UiBtn, std::bind_front(&NUiGameBattle::OnGoQuickSlotDown, this, index),
                 std::bind_front(&NUiGameBattle::OnGoQuickSlotUp, this, index));
    }
}

NUiButton* NUiGameBattle::GetSlotUiBtn(int slot) const {
    const stQuickSlot* widgets = AtOrNull(m_QuickSlot, slot);
    return widgets ? widgets->m_UiBtn.get() : nullptr;
}

void NUiGameBattle::InitSkillIcon() {
    const NObject_Character* leader = g_pNCharMgr->getMainPlayer();
    // Without a leader the potion slots are left unfilled as well, not just the skills.
    if (!leader) return;
    for (int slot = 0; slot < kPotionSlotCount; ++slot) InitPotionSlot(slot);
    for (int index = 0; index < kHeroSkillCount; ++index) InitSkillSlot(index, *leader);
}

void NUiGameBattle::InitPotionSlot(int slot) {
    const stQuickSlot& widgets = m_QuickSlot[slot];
    const NStage::stItemSlotInfo& potion = *g_pNStage->GetItemSlotInfoIdx(slot);
    // A slot whose potion is used up keeps its ID but counts as empty, so both values are tested.
    const bool isFilled = potion.nID > 0 && potion.nCount > 0;
    Show({widgets.m_UiPaneIcon, widgets.m_UiTextCount, widgets.m_UiTextCool}, isFilled);
    if (isFilled) {
        NUiHelper::SetEquipItemImg(widgets.m_UiPaneIcon, potion.nID);
        SetNumber(widgets.m_UiTextCount, potion.nCount);
    }

    if (g_pNStage->GetCanUsePotionMode()) {
        // The rate lets a cooldown go on where it was: with 5 seconds left of 20, the sweep starts
        // at 0.25 instead of full.
        SetQuickCooltime(slot, potion.fCooltime, SafeRate(potion.fCooltime, NHelper::GetItemCooltime()), true);
    } else {
        SetEnabled(widgets.m_UiBtn, false);
        ShowAsBlocked(widgets.m_UiBarCool);
    }
}

void NUiGameBattle::InitSkillSlot(int index, const NObject_Character& leader) {
    const int slot = kFirstSkillSlot + index;
    const stQuickSlot& widgets = m_QuickSlot[slot];
    const TblSkill* skill = GetSkillRow(leader, index);
    // The icon is set before the level check, so a locked skill still shows what it will be.
    if (skill) NUiHelper::SetSkillIcon(widgets.m_UiPaneIcon, skill->iconIndex);

    const bool unlocked = AreSkillsUnlocked(leader);
    SetEnabled(widgets.m_UiBtn, unlocked);
    Show(widgets.m_UiPaneLock, !unlocked);
    if (!unlocked || !skill) return;

    const float secondsLeft = GetCooltimeLeft(slot);
    SetQuickCooltime(slot, secondsLeft, SafeRate(secondsLeft, skill->coolTime), true);
    // This comes last because it sets the button again, now with SP and the mode taken into
    // account. The level alone, tested above, would leave a skill enabled that the leader can't
    // pay for.
    UpdateSkillUsable(index, leader, leader.GetCurSp());
}

// By the chart's cost, whatever the equipment takes off it.
void NUiGameBattle::UpdateSkillUsable(int index, const NObject_Character& leader, int sp) {
    const TblSkill* skill = GetSkillRow(leader, index);
    if (!skill) return;
    NUiButton* button = m_QuickSlot[kFirstSkillSlot + index].m_UiBtn;
    const bool affordable = sp >= skill->spCost;
    SetEnabled(button, affordable && AreSkillsUnlocked(leader) && g_pNStage->GetCanUseSkillMode());
    // The colour follows the SP alone. Where the level or the mode forbids skills, the button is
    // disabled but keeps its normal colour if the SP would do; SP equal to the cost is enough.
    SetRestingColor(button, affordable ? engine::kWhite : kGreyedOut);
}

void NUiGameBattle::SetQuickCooltime(int slot, float seconds, float startRate, bool restart) {
    const stQuickSlot* widgets = AtOrNull(m_QuickSlot, slot);
    if (!widgets || !widgets->m_UiBarCool) return;
    // A restart ends the running cooldown first, as the init methods need when the slot has
    // changed hands.
    if (restart) widgets->m_UiBarCool->StopCooltime();
    widgets->m_UiBarCool->StartCooltime(seconds, startRate);
}

void NUiGameBattle::UpdateCoolTime() {
    for (int slot = 0; slot < kQuickSlotCount; ++slot) {
        const float secondsLeft = GetCooltimeLeft(slot);
        // Only the text is handled here, not the sweep. It stays visible until the time reaches 0,
        // so the last few hundredths show as 0.0.
        Show(m_QuickSlot[slot].m_UiTextCool, secondsLeft > 0);
        if (secondsLeft > 0) SetText(m_QuickSlot[slot].m_UiTextCool, FormatText("%0.1f", secondsLeft));
    }
}

void NUiGameBattle::PlayCoolTimeEffect(int index, bool isSkill) {
    using namespace engine::act;
    // The index counts within its own kind: skill 0 is slot kFirstSkillSlot, potion 0 is slot 0.
    const stQuickSlot* widgets = AtOrNull(m_QuickSlot, isSkill ? kFirstSkillSlot + index : index);
    if (!widgets) return;
    if (NUiButton* button = widgets->m_UiBtn) {
        button->runAction(Sequence(ScaleTo(kReadyFlashSeconds, kReadyFlashScale), ScaleTo(kReadyFlashSeconds, 1)));
    }
    if (NUiPane* icon = widgets->m_UiPaneIcon) {
        icon->runAction(Sequence(FadeOut(kReadyFlashSeconds), FadeIn(kReadyFlashSeconds)));
    }
}

void NUiGameBattle::SetQuickItemCount(int slot, int count) {
    // The bound is the number of potions, not of slots, so a wrong index can't clear a skill's
    // icon.
    if (slot < 0 || slot >= kPotionSlotCount) return;
    const stQuickSlot& widgets = m_QuickSlot[slot];
    // At 0 or less the slot is emptied instead of showing a 0: icon, button and count go together.
    if (count > 0) return SetNumber(widgets.m_UiTextCount, count);
    NUiHelper::SetEquipItemImg(widgets.m_UiPaneIcon, kNoItem);
    SetEnabled(widgets.m_UiBtn, false);
    Hide(widgets.m_UiTextCount);
}
