#include "ui/toolkit/heroes/SkillRows.h"

#include "core/NHelper.h"
#include "data/SkillTables.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

// From a row's pane. An attribute row has no cool-down, and its icon stands where a skill row's disabled text does.
struct RowOffsets {
    int name = 5;
    int icon = 6;
    int info = 8;
    int levelUp = 9;
    int price = 12;
    int caption = 13;
    int value = 14;
    int targets = 15;
    int coolTime = 16;
    int atMaximum = 17;
    int disabled = 19;
    int lock = 20;
    int levelUpEffect = 21;
};
constexpr RowOffsets kSkillRow{};
constexpr RowOffsets kAttributeRow{.coolTime = engine::kNoTag, .atMaximum = 16, .disabled = 18};
// An attribute row is numbered from its icon, 19 tags after its pane.
constexpr int kAttributePane = -19;

enum Text {
    kLevelAndName = 32,
    kEffect = 41,
    kCoolDown = 50,
    kSecondUnit = 66,
    kTargetCount = 84,
    kHighestLevel = 292,
    kAttributeChance = 667,
    kAttributeBuff = 668,
    kNeedsLevel = 690,
};
enum FontSize { kHighestLevelFont = 30, kNeedsLevelFont = 22 };

constexpr int kRowTagStep = 22;
// Every slot opens at hero level 1, so an owned hero has all three.
constexpr int kUnlockLevel = 1;
constexpr int kLockedMotion = 2;

constexpr const char* kCaptionAndValue = "{color;236;208;149;%s} %s";

void BindRow(stUiSkillInfo& row, const WidgetScope& scope, const RowOffsets& offsets, int captionId) {
    row.m_UiPane = scope.Find(0);
    row.m_UiTextName = scope.FindText(offsets.name);
    row.m_UiPaneIcon = scope.Find(offsets.icon);
    row.m_UiTextInfo = scope.FindText(offsets.info);
    row.m_UiBtnEnhance = scope.FindButton(offsets.levelUp);
    row.m_UiTextPrice = scope.FindText(offsets.price);
    row.m_UiTextValue = scope.FindText(offsets.value);
    row.m_UiTextTargetCn = scope.FindText(offsets.targets);
    if (offsets.coolTime != engine::kNoTag) row.m_UiTextCooltime = scope.FindText(offsets.coolTime);
    row.m_UiPaneEnMax = scope.Find(offsets.atMaximum);
    row.m_UiTextDisable = scope.FindText(offsets.disabled);
    row.m_UiPaneLockAni = scope.Find(offsets.lock);
    row.m_UiPaneSkillUpAni = scope.Find(offsets.levelUpEffect);
    scope.SetCaptions({{offsets.caption, captionId}});
    row.m_AniLock.Play(row.m_UiPaneLockAni, "unlock.nani", kLockedMotion);
    row.m_AniLock.Pause();
}

// What the level-up button, the price and the texts beside them say. `nextId` is that of the next level's row.
void ShowLevelUp(const stUiSkillInfo& row, bool unlocked, int nextId, int price, int heroLevel) {
    const bool canRaise = unlocked && nextId > 0;
    ShowEither(canRaise, row.m_UiBtnEnhance, row.m_UiPaneEnMax);
    if (nextId > 0) SetText(row.m_UiTextPrice, NHelper::GetCommaString(price));
    if (!canRaise) {
        if (nextId <= 0) {
            SetTextTable(row.m_UiTextDisable, kHighestLevel);
            SetFontSize(row.m_UiTextDisable, kHighestLevelFont);
        } else if (heroLevel < kUnlockLevel) {
            SetTextTable(row.m_UiTextDisable, kNeedsLevel, kUnlockLevel);
            SetFontSize(row.m_UiTextDisable, kNeedsLevelFont);
        } else {
            SetText(row.m_UiTextDisable, "");
            SetFontSize(row.m_UiTextDisable, kHighestLevelFont);
        }
    }
    Show(row.m_UiTextDisable, !canRaise);
    Show(row.m_UiPaneLockAni, !unlocked);
}

void ShowLock(stUiSkillInfo& row, bool unlocked) {
    if (unlocked) {
        row.m_AniLock.Pause();
    } else {
        row.m_AniLock.Resume();
    }
}

}  // namespace

void SkillRows::Bind(const WidgetScope& scope, const Layout& layout) {
    for (int row = 0; row < kRowCount; ++row) {
        BindRow(m_Skills[row], scope.Shifted(layout.firstSkill + row * kRowTagStep), kSkillRow, layout.skillCaption);
        const WidgetScope attribute = scope.Shifted(layout.firstAttribute + row * kRowTagStep);
        m_Attributes[row].m_UiPaneAttrIcon = attribute.Find(0);
        BindRow(m_Attributes[row].m_Info, attribute.Shifted(kAttributePane), kAttributeRow, layout.attributeCaption);
    }
}

void SkillRows::ShowHero(const stCharInfo& hero) {
    const bool unlocked = hero.nLevel >= kUnlockLevel;
    for (int slot = 0; slot < kRowCount; ++slot) {
        const TblSkill* skill = g_pNTblSkill->GetRecord(hero.SkillInfo[slot].nSkillID);
        if (!skill) continue;
        stUiSkillInfo& row = m_Skills[slot];
        stSkillAttrInfo& attribute = m_Attributes[slot];
        const std::string name = SkillName(skill->skillId);

        SetText(row.m_UiTextName, name.empty() ? "" : GameText(kLevelAndName, std::to_string(skill->skillLevel), name));
        NUiHelper::SetSkillIcon(row.m_UiPaneIcon, skill->iconIndex);
        NUiHelper::SetSkillIcon(attribute.m_Info.m_UiPaneIcon, skill->iconIndex);
        ShowLevelUp(row, unlocked, skill->nextSkillId, skill->levelUpGold, hero.nLevel);
        ShowLock(row, unlocked);
        if (const std::string description = SkillDescription(skill->skillId); !description.empty()) {
            SetText(row.m_UiTextInfo, description);
        }
        SetText(row.m_UiTextValue,
                FormatText(kCaptionAndValue, GameText(kEffect), FormatText("%d%%", skill->damagePercent)));
        SetText(row.m_UiTextTargetCn,
                FormatText(kCaptionAndValue, GameText(kTargetCount), std::to_string(skill->targetCount)));
        SetText(row.m_UiTextCooltime, FormatText(kCaptionAndValue, GameText(kCoolDown),
                                                 FormatText("%0.1f[%s]", skill->coolTime, GameText(kSecondUnit))));

        const TblSkillAttr* attr = g_pNTblSkillAttr->GetRecord(hero.SkillInfo[slot].nAttrID);
        if (!attr) continue;
        stUiSkillInfo& attrRow = attribute.m_Info;
        SetText(attrRow.m_UiTextName,
                name.empty() ? "" : GameText(kLevelAndName, std::to_string(attr->attrLevel), name));
        SetFrame(attribute.m_UiPaneAttrIcon, attr->iconIndex);
        ShowLevelUp(attrRow, unlocked, attr->nextAttrId, attr->levelUpGold, hero.nLevel);
        ShowLock(attrRow, unlocked);
        SetTextTable(attrRow.m_UiTextInfo, attr->descStringId);
        SetText(attrRow.m_UiTextValue,
                FormatText("{color;236;208;149;%s} %0.1f%%", GameText(kAttributeChance), attr->chance / 10.0f));
        const TblBuff* buff = attr->buffId >= 0 ? g_pNTblBuff->GetRecord(attr->buffId) : nullptr;
        if (buff) {
            SetText(attrRow.m_UiTextTargetCn, FormatText("{color;236;208;149;%s} %d%s", GameText(kAttributeBuff),
                                                         buff->value, GameText(kSecondUnit)));
        }
    }
}

const stUiSkillInfo* SkillRows::GetSkill(int row) const {
    return row >= 0 && row < kRowCount ? &m_Skills[row] : nullptr;
}

const stUiSkillInfo* SkillRows::GetAttribute(int row) const {
    return row >= 0 && row < kRowCount ? &m_Attributes[row].m_Info : nullptr;
}
