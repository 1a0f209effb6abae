/*
 * Creates the battle interface under the stage's interface node, forwards calls to it, and takes
 * it down again. Init and Clear mark the span in which there is something to forward to. Arguments
 * pass through unchanged, except in SetQuickCooltime, which turns an index into a slot.
 */
#include "battle/ui/NUiGameBattleMgr.h"

#include "battle/stage/NStage.h"
#include "battle/ui/NUiGameBattle.h"

bool NUiGameBattleMgr::Init() {
    engine::Node* uiNode = g_pNStage->getUiNode();
    if (!uiNode) return false;
    // A repeated call keeps the interface that is there and reports success.
    if (m_UiGameBattle) return true;

    m_UiGameBattle = engine::Make<NUiGameBattle>();
    if (m_UiGameBattle->Init(uiNode)) return true;
    // Without this the half-built interface would stay in m_UiGameBattle, and the next Init would
    // take it for a finished one.
    Clear();
    return false;
}

// Reads g_pNStage, so it has to run while the stage still exists.
void NUiGameBattleMgr::Clear() {
    engine::Node* uiNode = g_pNStage->getUiNode();
    // So that it is cleaned up with the other children.
    if (uiNode && m_UiGameBattle && !m_UiGameBattle->getParent()) uiNode->addChild(m_UiGameBattle);
    m_UiGameBattle.reset();
    // This empties the whole node, whatever else has been added to it.
    if (uiNode) uiNode->removeAllChildren();
}

void NUiGameBattleMgr::SetQuickCooltime(int index, float seconds, bool isSkill, float startRate) {
    // Potion 1 stays slot 1, while skill 1 becomes kFirstSkillSlot + 1.
    const int slot = isSkill ? NUiGameBattle::kFirstSkillSlot + index : index;
    if (m_UiGameBattle) m_UiGameBattle->SetQuickCooltime(slot, seconds, startRate, false);
}

void NUiGameBattleMgr::Update(float dt) {
    if (m_UiGameBattle) m_UiGameBattle->Update(dt);
}

void NUiGameBattleMgr::SetHp(int hp, int maxHp, int key, HpState state) {
    if (m_UiGameBattle) m_UiGameBattle->SetHp(hp, maxHp, key, state);
}

void NUiGameBattleMgr::SetSp(int sp, int maxSp, int key) {
    if (m_UiGameBattle) m_UiGameBattle->SetSp(sp, maxSp, key);
}

void NUiGameBattleMgr::SetEnemyHp(int hp, int maxHp, int slot) {
    if (m_UiGameBattle) m_UiGameBattle->SetEnemyHp(hp, maxHp, slot);
}

void NUiGameBattleMgr::SetQuickItemCount(int slot, int count) {
    if (m_UiGameBattle) m_UiGameBattle->SetQuickItemCount(slot, count);
}

void NUiGameBattleMgr::SetZoneClearTime(float seconds) {
    if (m_UiGameBattle) m_UiGameBattle->SetZoneClearTime(seconds);
}

void NUiGameBattleMgr::ClearZone(int zoneIndex) {
    if (m_UiGameBattle) m_UiGameBattle->ClearZone(zoneIndex);
}

void NUiGameBattleMgr::SetDropGold(int from, int to) {
    if (m_UiGameBattle) m_UiGameBattle->SetDropGold(from, to);
}

void NUiGameBattleMgr::SetDropItem() {
    if (m_UiGameBattle) m_UiGameBattle->SetDropItem();
}

void NUiGameBattleMgr::SetCombo(int combo) {
    if (m_UiGameBattle) m_UiGameBattle->SetCombo(combo);
}

void NUiGameBattleMgr::PlayGoAni(bool show) {
    if (m_UiGameBattle) m_UiGameBattle->PlayGoAni(show);
}

void NUiGameBattleMgr::PlayStageTitle(const std::string& text) {
    if (m_UiGameBattle) m_UiGameBattle->PlayStageTitle(text);
}

void NUiGameBattleMgr::PlayRegenAlram(bool onRight) {
    if (m_UiGameBattle) m_UiGameBattle->PlayRegenAlram(onRight);
}
