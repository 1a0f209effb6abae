// The skills page: the selected hero's three skills, their attributes and its set buffs, and raising them for gold.
#include "battle/effects/NEffectMgr.h"
#include "core/NLobby.h"
#include "data/SkillTables.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/lists/NUiScrollSetBuffInfo.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag { kFirstSkillPane = 627, kFirstAttrIcon = 713 };
enum Text { kAtHighestLevel = 290, kOnlyPieces = 301, kSkillCaption = 83, kAttributeCaption = 659 };

}  // namespace

void NUiGameInven::BindSkills() {
    m_SkillRows.Bind(*this, kFirstSkillPane, kFirstAttrIcon, kSkillCaption, kAttributeCaption);
    m_SkillRows.BindLevelUps(*this, &NUiGameInven::OnSkillLevelUp, &NUiGameInven::OnSkillAttrLevelUp);
}

void NUiGameInven::UpdateSkillInfo() {
    UpdateSkillSetBuffInfo();
    if (const stCharInfo* hero = g_pNMyInfo->GetCharSelectInfo()) m_SkillRows.ShowHero(*hero);
}

void NUiGameInven::UpdateSkillSetBuffInfo() {
    // Without a hero chosen the list keeps what it shows.
    const stCharInfo* hero = g_pNMyInfo->GetCharSelectInfo();
    if (m_ScrollSetBuff && hero) m_ScrollSetBuff->SetHeroID(hero->nID);
}

// The checks run in a fixed order and the first failure ends the tap, so at most one message
// appears. The row is bounded before it indexes SkillInfo; a negative row, or kRowCount itself,
// does nothing. Nothing is changed on the device here: the request names the skill as it stands
// now, and no gold is deducted in this method.
void NUiGameInven::OnSkillLevelUp(int row) {
    const stCharInfo* hero = g_pNMyInfo->GetCharSelectInfo();
    if (!hero || row < 0 || row >= SkillRows::kRowCount) return;
    if (!hero->IsOwned()) return ShowMessage(kOnlyPieces);
    const stSkillInfo& skill = hero->SkillInfo[row];
    const TblSkill* chart = g_pNTblSkill->GetRecord(skill.nSkillID);
    if (!chart) return;
    // The last level is marked by the chart having no next skill, so a nextSkillId of 0 or less
    // stops here, before the price is looked at.
    if (chart->nextSkillId <= 0) return ShowMessage(kAtHighestLevel);
    // The exact price is enough: at 500 gold a level, 500 sends the request and 499 opens the
    // popup.
    if (g_pNMyInfo->m_nMoney < chart->levelUpGold) return ShowNotEnoughGold(eLOBBY_UI_TYPE::Inven);
    g_Http->SendSkillUpReq(hero->nID, row, skill.nSkillID);
}

void NUiGameInven::OnSkillAttrLevelUp(int row) {
    const stCharInfo* hero = g_pNMyInfo->GetCharSelectInfo();
    if (!hero || row < 0 || row >= SkillRows::kRowCount) return;
    if (!hero->IsOwned()) return ShowMessage(kOnlyPieces);
    const stSkillInfo& skill = hero->SkillInfo[row];
    const TblSkillAttr* attribute = g_pNTblSkillAttr->GetRecord(skill.nAttrID);
    // Both records must exist, although the price and the next step are read from the attribute's
    // row alone.
    if (!g_pNTblSkill->GetRecord(skill.nSkillID) || !attribute) return;
    if (attribute->nextAttrId <= 0) return ShowMessage(kAtHighestLevel);
    if (g_pNMyInfo->m_nMoney < attribute->levelUpGold) return ShowNotEnoughGold(eLOBBY_UI_TYPE::Inven);
    g_Http->SendAttrLevelUpReq(hero->nID, row, skill.nAttrID);
}

void NUiGameInven::PlaySkillUp(int row) {
    if (const stUiSkillInfo* skill = m_SkillRows.GetSkill(row)) PlaySkillEffect(*skill);
}

void NUiGameInven::PlaySkillAttrUp(int row) {
    if (const stUiSkillInfo* attribute = m_SkillRows.GetAttr(row)) PlaySkillEffect(*attribute);
}

// At the middle of the row, a point to the left and three below.
void NUiGameInven::PlaySkillEffect(const stUiSkillInfo& row) {
    if (!row.m_UiPane || !row.m_UiPaneSkillUpAni) return;
    const engine::Size size = GetSize(row.m_UiPane);
    // The point is worked out from the size of m_UiPane while the effect is given
    // m_UiPaneSkillUpAni, so the two panes have to line up. A pane of 80 by 60 gives (39, 27).
    g_pNEffectMgr->CreateEffect(NEffectMgr::GetEffectFileName(EffectType::SkillLevelUp), row.m_UiPaneSkillUpAni,
                                {size.width / 2 - 1, size.height / 2 - 3}, 0, nullptr);
}
