/*
 * Fills a result card that sets the values before an upgrade beside those after it. Both SetType
 * overloads go through ShowTitle, which stores the kind and the outcome, picks the panel and
 * starts the title; the hero or item part then fills the rest. The card receives the hero or item
 * as it is after the attempt and works the earlier values out from it. For a hero's enhance,
 * outcome and payment come from the enhance popup, which the popup manager must still hold at that
 * time.
 */
#include "ui/popups/hero/NUiGamePopUpUpgradeResult.h"

#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "core/Saturate.h"
#include "data/GameText.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "ui/popups/hero/NUiGamePopUpHeroEnhance.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/heroes/StatSheet.h"

namespace {

enum Tag {
    kFireworks = 1,
    kCloseButton = 8,
    kBanner = 10,
    kTitle = 11,
    kHeroPanel = 12,
    kHeroAura = 16,
    kModelPane = 17,
    kHeroGrade = 19,
    kLevelBefore = 20,
    kLevelArrow = 21,
    kLevelAfter = 22,
    kItemPanel = 23,
    kItemPicture = 25,
    kItemGrade = 28,
    kItemGlow = 29,
    kItemWing = 30,
    kName = 31,
    kFirstValueName = 35,
};
// From a value row's name.
enum ValueTagOffset { kValueName = 0, kBefore = 1, kArrow = 2, kAfter = 3 };
enum Text {
    kEvolved = 38,
    kAttack = 41,
    kHp = 43,
    kSp = 44,
    kHpRegen = 45,
    kSpRegen = 46,
    kEnhanced = 58,
    kOverEnhanced = 203,
    kDefence = 657,
    kBattlePower = 1933,
    kEnhanceFailed = 1996,
};

using Kind = NUiGamePopUpUpgradeResult::eUPGRADE_RESULT_TYPE;

constexpr int kValueRowCount = 6;
// Row 2 has its name at 35 + 2 * 5 = 45, the earlier value at 46, the arrow at 47 and the later
// value at 48.
constexpr int kValueTagStep = 5;
constexpr engine::Vec2 kPictureHome{195, 135};
constexpr float kCountSeconds = 0.8f;
constexpr int kVibrateMilliseconds = 500;
// Levels 5, 6 and 7 open the options 1, 2 and 3.
constexpr int kFirstOptionLevel = 4;

// A value row of the card: its name, and where it is taken from the hero's status.
struct HeroValue {
    int nameId;
    StatType stat;
};
constexpr HeroValue kGradeUpValues[] = {{kHp, StatType::MaxHp}, {kSp, StatType::MaxSp}, {kAttack, StatType::Attack}};
constexpr HeroValue kEnhanceValues[] = {{kHp, StatType::MaxHp},        {kSp, StatType::MaxSp},
                                        {kHpRegen, StatType::HpRegen}, {kSpRegen, StatType::SpRegen},
                                        {kAttack, StatType::Attack},   {kDefence, StatType::Defence}};

}  // namespace

void NUiGamePopUpUpgradeResult::CustomizeByType() {
    m_Title.Bind(*this, kBanner, kTitle, {this, &NUiGamePopUpUpgradeResult::OnTitleTrigger});
    BindTap(kCloseButton, &NUiGamePopUpBase::Close);
    m_ItemPicture.Bind(Find(kItemPicture), Find(kItemGlow), Find(kItemWing), kPictureHome);
    g_pNStage->PlayVibrate(kVibrateMilliseconds);
}

void NUiGamePopUpUpgradeResult::SetUiVisible(bool show, engine::Node* parent) {
    NUiGamePopUpBase::SetUiVisible(show, parent);
    if (show) g_pNStage->PlayEffectSound("FX_Upgrade02");
}

void NUiGamePopUpUpgradeResult::Clear() {
    m_Model.Clear();
    NUiGamePopUpBase::Clear();
}

// Returns whether the caller may go on to fill the card. The panel shown follows the kind and not
// the overload of SetType, so a hero has to come with a hero kind and an item with an item kind.
bool NUiGamePopUpUpgradeResult::ShowTitle(Kind kind) {
    m_eType = kind;
    m_bSuccess = true;
    int title = kEvolved;
    switch (kind) {
        case Kind::HeroEnhance: {
            // The card tells the outcome of the attempt that the enhance popup made.
            const auto* enhance = g_pNPopUpMgr->GetPopUp<NUiGamePopUpHeroEnhance>();
            // Without the enhance popup the outcome is unknown, and SetType then leaves the card
            // unfilled.
            if (!enhance) return false;
            m_bSuccess = enhance->GetSuccess();
            title = m_bSuccess ? kEnhanced : kEnhanceFailed;
            break;
        }
        case Kind::ItemEnhance: title = kEnhanced; break;
        case Kind::ItemOverEnhance: title = kOverEnhanced; break;
        case Kind::HeroGradeUp:
        case Kind::ItemCraft: title = kEvolved; break;
    }
    SetTextTable(m_Title.getUiTextTitle(), title);
    // The outcome has to be settled by now: the title plays according to it, and the fireworks
    // below are for a success alone.
    m_Title.Play(m_bSuccess);

    const bool heroCard = kind == Kind::HeroGradeUp || kind == Kind::HeroEnhance;
    Show(Find(kHeroPanel), heroCard);
    Show(Find(kItemPanel), !heroCard);
    if (m_bSuccess) PlayResultFireworks(Find(kFireworks));
    return true;
}

void NUiGamePopUpUpgradeResult::SetType(Kind kind, const stCharInfo* hero) {
    if (!hero || !ShowTitle(kind)) return;
    ShowHeroCard(*hero);
}

void NUiGamePopUpUpgradeResult::SetType(Kind kind, const stItemInfo* item) {
    if (!item || !ShowTitle(kind)) return;
    ShowItemCard(*item);
}

void NUiGamePopUpUpgradeResult::ShowHeroCard(const stCharInfo& hero) {
    m_Model.Create(Find(kModelPane), hero.nID);
    m_Model.WearWeapon(hero);
    PlayAnimation(Find(kHeroAura), "EF_Enchant_Hero.nani", NHelper::GetHeroEnhanceShadowMot(hero.nPlus));
    NUiHelper::SetGradeIcon({Find(kHeroGrade)}, hero.nGrade, 0);
    const TblHero* row = g_pNTblHero->GetRecord(hero.nID);
    // A hero without a table row still gets figure, aura and grade, but neither a name nor values.
    if (!row) return;
    SetText(FindText(kName), HeroName(hero.nID));

    // The changes are made on two copies, so the hero passed in stays as it is.
    stCharInfo after = hero;
    stCharInfo before = after;
    std::span<const HeroValue> values = kEnhanceValues;
    if (m_eType == Kind::HeroGradeUp) {
        // The level is set before the copy is taken, so both sides are measured at level 1 and the
        // difference shown comes from the grade alone.
        after.nLevel = 1;
        before = after;
        before.nGrade = SaturatedInt(std::int64_t{before.nGrade} - 1);
        values = kGradeUpValues;
        // A grade-up has no enhance levels to compare; a card refilled after an enhance must not keep them.
        Hide({Find(kLevelBefore), Find(kLevelArrow), Find(kLevelAfter)});
        DeleteCopyItemUI(Find(kLevelAfter), ItemPicture::kCopyTagOffset);
    } else {
        const auto* enhance = g_pNPopUpMgr->GetPopUp<NUiGamePopUpHeroEnhance>();
        // A failure paid with gold cost a level, unless there was none to lose.
        const bool lostLevel = enhance && !enhance->GetPaidWithCash() && !enhance->GetLevelKept();
        // The hero already has the new level, so the earlier one is worked out backwards. For a
        // hero now at +6, a success counts from 5, a failure that cost a level from 7, and another
        // failure from 6.
        const int change = m_bSuccess ? -1 : lostLevel ? 1 : 0;
        before.nPlus = SaturatedInt(std::int64_t{hero.nPlus} + change);
        ShowHeroLevels(before.nPlus, after.nPlus);
    }

    // Of a hero who was only pieces before, there is nothing to count from.
    const bool hadBefore = before.nGrade >= 0;
    // A hero now at grade 0 gives -1 for the grade before. The earlier status is then an empty
    // block, and the earlier battle power counts as 0.
    const StatusBlock statusBefore = hadBefore ? GetShownStatus(before) : StatusBlock{};
    const StatusBlock statusAfter = GetShownStatus(after);
    for (int index = 0; index < kValueRowCount; ++index) {
        if (index < SizeOf(values)) {
            const StatType stat = values[index].stat;
            ShowValue(index, values[index].nameId, statusBefore[stat], statusAfter[stat]);
        } else if (m_eType == Kind::HeroGradeUp && index == SizeOf(values)) {
            // A grade-up fills rows 0 to 2 with stats and row 3 with battle power, and rows 4 and
            // 5 are hidden. An enhance needs all six rows for its stats.
            ShowValue(index, kBattlePower, hadBefore ? NHelper::GetBattlePower(before) : 0,
                      NHelper::GetBattlePower(after));
        } else {
            HideValue(index);
        }
    }
}

void NUiGamePopUpUpgradeResult::ShowHeroLevels(int before, int after) {
    NUiPane* afterPane = Find(kLevelAfter);
    // The copy made for an earlier two-digit level is removed first, or its digit would stay
    // beside a level of one digit.
    DeleteCopyItemUI(afterPane, ItemPicture::kCopyTagOffset);
    Show({Find(kLevelBefore), Find(kLevelArrow), afterPane});
    SetFrame(Find(kLevelBefore), before);
    if (after <= 9) {
        SetFrame(afterPane, after);
        return;
    }
    // Ten is drawn from two digits.
    NUiPane* ones = CreateCopyItemUI(afterPane, ItemPicture::kCopyTagOffset);
    // A level of 10 puts frame 1 in the original pane and frame 0 in the copy.
    SetFrame(afterPane, after / 10);
    SetFrame(ones, after % 10);
    Show(ones);
}

void NUiGamePopUpUpgradeResult::ShowValue(int row, int nameId, int before, int after) const {
    const WidgetScope line = Shifted(kFirstValueName + row * kValueTagStep);
    NUiText* name = line.FindText(kValueName);
    NUiText* beforeText = line.FindText(kBefore);
    NUiText* afterText = line.FindText(kAfter);
    Show({name, beforeText, line.Find(kArrow), afterText});
    SetTextTable(name, nameId);
    SetText(beforeText, std::to_string(before));
    // The earlier value stands still while the later one runs from it to its goal: 100 to 130
    // takes 0.8 seconds, as would any other distance.
    if (afterText) afterText->SetGoalNumber(before, after, kCountSeconds, eTEXT_GOAL_NUMBER_TYPE::Plain);
}

void NUiGamePopUpUpgradeResult::HideValue(int row) const {
    const WidgetScope line = Shifted(kFirstValueName + row * kValueTagStep);
    Hide({line.Find(kValueName), line.Find(kBefore), line.Find(kArrow), line.Find(kAfter)});
}

void NUiGamePopUpUpgradeResult::ShowItemCard(const stItemInfo& item) {
    const TblItem* row = g_pNTblItem->GetRecord(item.nID);
    // An item without a table row or a name leaves name, picture and values untouched, although
    // ShowTitle has already started the title.
    if (!row || ItemName(item.nID).empty()) return;
    SetText(FindText(kName), FormatText("%s+%d", ItemName(item.nID), item.nPlus));
    NUiHelper::SetGradeIcon({Find(kItemGrade)}, row->grade, row->gradeStep);
    m_ItemPicture.Show(*row, item.nPlus);
    ShowItemValues(item, *row);
}

// Row 0 compares the main stat at two levels: an item at +6 shows the values for +5 and +6. The
// options take the rows from 1 on. Their values are stored in the item and do not depend on its
// level here, so an option that was already open shows the same value on both sides.
void NUiGamePopUpUpgradeResult::ShowItemValues(const stItemInfo& item, const TblItem& row) const {
    const WidgetScope main = Shifted(kFirstValueName);
    Show({main.Find(kValueName), main.Find(kBefore), main.Find(kArrow), main.Find(kAfter)});
    SetText(main.FindText(kValueName), NHelper::GetStatusName(row.statType));
    SetText(main.FindText(kBefore), NHelper::GetStatusEnValeString(row.statType, item.nID, item.nPlus - 1, false));
    SetText(main.FindText(kAfter), NHelper::GetStatusEnValeString(row.statType, item.nID, item.nPlus, false));

    for (int option = 0; option < kItemOptionCount; ++option) {
        const WidgetScope line = Shifted(kFirstValueName + (option + 1) * kValueTagStep);
        const TblItemEnOption* optionRow = g_pNTblItemEnOption->GetRecord(item.nOption[option]);
        if (!optionRow) {
            Hide(line.Find(kArrow));
            continue;
        }
        NUiText* after = line.FindText(kAfter);
        const std::string value = NHelper::GetStatusValeString(item.nOptionValue[option], optionRow->statType);
        Show({line.Find(kValueName), line.Find(kBefore), line.Find(kArrow), after});
        SetText(line.FindText(kValueName), NHelper::GetStatusName(optionRow->statType));
        SetText(after, value);
        // Option 0 opens at +5, option 1 at +6 and option 2 at +7. On an item at +6, option 1
        // therefore has a blank earlier value and keeps the colour its text has, while option 0
        // repeats its value, the later one in white.
        const bool opened = item.nPlus == option + 1 + kFirstOptionLevel;
        SetText(line.FindText(kBefore), opened ? "" : value);
        if (!opened) SetFontColor(after, engine::kWhite);
    }
    // The rows after the main stat and the options are blanked, so that no text from the layout or
    // an earlier filling remains in them.
    for (int index = kItemOptionCount + 1; index < kValueRowCount; ++index) {
        const WidgetScope line = Shifted(kFirstValueName + index * kValueTagStep);
        Hide(line.Find(kArrow));
        SetText(line.FindText(kValueName), "");
        SetText(line.FindText(kBefore), "");
        SetText(line.FindText(kAfter), "");
    }
}

// CustomizeByType hands this to the title as its callback. ShowTitle sets the words beforehand,
// and they fade in when the title calls back.
void NUiGamePopUpUpgradeResult::OnTitleTrigger() {
    m_Title.FadeInText();
}
