// The hero page, with its preview of grades and enhance levels, and the skill page of the same hero.
#include "battle/objects/NObject_Character.h"
#include "core/NHelper.h"
#include "data/GameText.h"
#include "data/HeroTables.h"
#include "data/SkillTables.h"
#include "ui/lists/NUiScrollSetBuffInfo.h"
#include "ui/lists/heroes/NUiScrollCharInfo.h"
#include "ui/screens/codex/NUiGameBook.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/animation/NZtAniAction.h"
#include "ui/toolkit/heroes/HeroTexts.h"

namespace {

enum Tag {
    kTitle = 402,
    kAura = 406,
    kModelPane = 407,
    kGradeIcon = 413,
    kGradeUp = 414,
    kGradeDown = 415,
    kEnhanceUp = 421,
    kEnhanceDown = 422,
    kEnhanceLevel = 423,
    kExpBar = 431,
    kExpPercent = 432,
    kPieceBar = 436,
    kPieceCount = 437,
    kEquipmentCaption = 525,
    kClassCaption = 527,
    kWingPane = 521,
    kFirstSkillPane = 195,
    kFirstAttrIcon = 281,
};
enum Text { kEquipment = 31, kClass = 698, kSkillPrice = 1871 };

constexpr StatSheet::Layout kStatSheet{
    .firstName = 440, .figureBlock = 404, .bottomBlock = 425, .background = 427, .button = 508};
constexpr int kGradeIconVariant = 3;
constexpr int kHighestPlus = 10;

// A hero at level 1 and enhance level 3 gives a tinted "Lv.1", the name and "+3"; without a name
// the title stays empty.
std::string CodexTitle(const stCharInfo& hero) {
    const std::string name = HeroName(hero.nID);
    if (name.empty()) return {};
    return FormatText("{color;255;179;140;Lv.%s} %s +%d", std::to_string(hero.nLevel), name, hero.nPlus);
}

}  // namespace

void NUiGameBook::BindHeroPage() {
    m_StatSheet.Bind(*this, kStatSheet);
    BindTap(m_StatSheet.GetButton(), &NUiGameBook::OnStatusExpandUp);
    SetCaptions({{kEquipmentCaption, kEquipment}, {kClassCaption, kClass}});
    // The item page binds this same pane to its picture afterwards, in BindItemPage.
    Hide(Find(kWingPane));
    // The two bound numbers are the grade step and the enhance step, so that one handler serves
    // all four buttons.
    BindTap(kGradeDown, &NUiGameBook::OnHeroStep, -1, 0);
    BindTap(kGradeUp, &NUiGameBook::OnHeroStep, 1, 0);
    BindTap(kEnhanceDown, &NUiGameBook::OnHeroStep, 0, -1);
    BindTap(kEnhanceUp, &NUiGameBook::OnHeroStep, 0, 1);

    m_SkillRows.Bind(*this, kFirstSkillPane, kFirstAttrIcon, kSkillPrice, kSkillPrice);
    m_SkillRows.SetMissingDescription(SkillRows::MissingDescription::Clear);
    for (int row = 0; row < SkillRows::kRowCount; ++row) {
        BindTap(m_SkillRows.GetSkill(row)->m_UiBtnEnhance, &NUiGameBook::OnSkillShowUp);
        // The codex raises no attribute.
        Hide(m_SkillRows.GetAttr(row)->m_UiBtnEnhance);
    }
}

// Redraws the whole hero page from the codex's copy of the selected hero. If the hero is missing
// from the catalogue or from the chart, the page keeps what it showed before.
void NUiGameBook::UpdateHero() {
    const stCharInfo* hero = GetHeroInfoNID(m_nSelectHeroNID);
    if (!hero || !g_pNTblHero->GetRecord(hero->nID)) return;

    SetText(FindText(kTitle), CodexTitle(*hero));
    SetFrame(Find(kGradeIcon), NHelper::GetGradeIconIdx(hero->nGrade, kGradeIconVariant));
    if (NUiPane* aura = Find(kAura)) {
        // The aura of the former enhance level goes first, so that it does not stay under the new
        // one.
        aura->removeAllChildren();
        PlayAnimation(aura, "EF_Enchant_Hero.nani", NHelper::GetHeroEnhanceShadowMot(hero->nPlus));
    }
    SetText(FindText(kEnhanceLevel), FormatText("+ %d", hero->nPlus));
    ShowModel(*hero);
    m_StatSheet.ShowHero(*hero);
    ShowHeroExp(Find<NUiProgressBar>(kExpBar), FindText(kExpPercent), *hero);
    ShowHeroPieces(Find<NUiProgressBar>(kPieceBar), FindText(kPieceCount), *hero);
    if (m_UiScrollChar) m_UiScrollChar->ReUpdateList();
    // The list beside the skill page chooses its hero too.
    if (m_ePage == Page::Skills) UpdateSkill();
}

// Creates a figure when there is none or when the hero has changed. A step in grade or enhance
// level keeps the figure and goes on to the weapon, the glow and the callback.
void NUiGameBook::ShowModel(const stCharInfo& hero) {
    const NObject_Character* shown = m_Model.GetCharacter();
    if (!shown || shown->GetHeroID() != hero.nID) {
        m_Model.Create(Find(kModelPane), hero.nID, Team::Enemy);
        // Taken straight after creation, before a skill can move the figure; PutModelBack and
        // Update return it to this place.
        if (const NObject_Character* model = m_Model.GetCharacter()) m_ModelBasePos = model->getPosition();
        // A preview of the replaced figure can no longer be relied on to report its end, so the
        // flag is cleared here.
        m_bSkillPlaying = false;
    }
    m_Model.WearWeapon(hero);
    m_Model.ShowWeaponGlow(!m_StatSheet.IsExpanded());
    NObject_Character* model = m_Model.GetCharacter();
    if (NVrAniAction* player = model ? model->GetAniZtAction() : nullptr) {
        // The figure's own end of an action is replaced, so that a preview puts it back in its place.
        player->DelCallBack(eVR_CALLBACK_TYPE::End);
        // ShowModel runs on each redraw of the page; with the removal before it, OnSkillEnd does
        // not pile up on a figure that is kept.
        player->AddCallback(this, &NUiGameBook::OnSkillEnd, eVR_CALLBACK_TYPE::End);
    }
}

// Changes the catalogue's copy itself, so a previewed grade or enhance level is still there when
// the player returns to this hero.
void NUiGameBook::OnHeroStep(int gradeStep, int enhanceStep) {
    stCharInfo* hero = FindHero(m_nSelectHeroNID);
    if (!hero) return;
    hero->nGrade = std::clamp(hero->nGrade + gradeStep, 0, kMaxHeroGrade);
    // At +10 a further step up gives 11, which is clamped back to 10; below, the range ends at 0.
    hero->nPlus = std::clamp(hero->nPlus + enhanceStep, 0, kHighestPlus);
    UpdateHero();
}

void NUiGameBook::OnStatusExpandUp() {
    m_StatSheet.Toggle();
    // Follows the rule of ShowModel: the weapon glows while the stat sheet is folded.
    m_Model.ShowWeaponGlow(!m_StatSheet.IsExpanded());
}

// Fills the party sets, the title and the skill rows for the selected hero. UpdateHero calls this
// on the skill page, so it must not call UpdateHero in turn.
void NUiGameBook::UpdateSkill() {
    const stCharInfo* hero = GetHeroInfoNID(m_nSelectHeroNID);
    if (!hero || !g_pNTblHero->GetRecord(hero->nID)) return;
    UpdateSetBuff();
    SetText(FindText(kTitle), CodexTitle(*hero));
    m_SkillRows.ShowHero(*hero);
}

void NUiGameBook::UpdateSetBuff() {
    if (m_ScrollSetBuff) m_ScrollSetBuff->SetHeroID(m_nSelectHeroNID);
}

// Goes from the tapped button to its row, from the row to the hero's skill in that slot, and from
// the skill to the action that the figure plays. A tap during a running preview is ignored.
void NUiGameBook::OnSkillShowUp(NUiPane* sender) {
    if (m_bSkillPlaying) return;
    const int row = m_SkillRows.FindSkillRow(sender);
    const TblHero* hero = g_pNTblHero->GetRecord(m_nSelectHeroNID);
    NObject_Character* model = m_Model.GetCharacter();
    if (row < 0 || !hero || !model) return;
    const TblSkill* skill = g_pNTblSkill->GetRecord(hero->skillId[row]);
    // An action that the figure lacks would never end, and its end is what frees the previews again.
    const NZtAniAction* player = model->GetAniZtAction();
    if (!skill || !player || !player->GetZtAction(skill->actionId)) return;

    // Set before the action starts, so that an end reported during the calls below still clears
    // it.
    m_bSkillPlaying = true;
    model->SetCurSkillID(skill->skillId);
    model->PlayZtAction(skill->actionId);
    model->SetMotState(MotionState::Skill, true);
}

void NUiGameBook::OnSkillEnd() {
    m_bSkillPlaying = false;
    if (NObject_Character* model = m_Model.GetCharacter()) {
        model->NextStateProc(true);
        // Comes after the change of state, so that the base position has the last word.
        PutModelBack();
    }
}

void NUiGameBook::PutModelBack() {
    if (NObject_Character* model = m_Model.GetCharacter()) model->setPosition(m_ModelBasePos);
}

void NUiGameBook::Update(float dt) {
    NObject_Character* model = m_Model.GetCharacter();
    if (!model) return;
    // The jump advances during a preview as well, but the return to the base position waits until
    // the preview has ended.
    model->JumpProc(dt);
    // A skill may have thrown the figure into the air or forward.
    if (!m_bSkillPlaying && model->getPosition() != m_ModelBasePos) PutModelBack();
}
