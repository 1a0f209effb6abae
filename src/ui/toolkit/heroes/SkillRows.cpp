/*
 * Finds the widgets of three skill rows and three attribute rows by tag offsets, then fills them
 * from a hero's record and the skill, attribute and buff charts. Both kinds of row share one
 * widget struct, so one routine binds them and another shows price, button, reason and lock. Bind
 * has to come before ShowHero, which writes into the widgets found there. Each attribute row
 * borrows its name and icon from the skill of the same index.
 */
#include "ui/toolkit/heroes/SkillRows.h"

#include "data/GameText.h"
#include "data/SkillTables.h"
#include "state/records/HeroRecords.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

// Offsets from a row's anchor widget, not tags of their own. One struct serves both layouts, and a
// widget that a layout lacks has kNoTag.
struct RowTags {
    int pane, button, name, icon, info, value, target, cooltime, price, caption, maxMark, disabled, lock, skillUp;
};
// From a skill row's pane.
constexpr RowTags kSkillTags{.pane = 0,
                             .button = 9,
                             .name = 5,
                             .icon = 6,
                             .info = 8,
                             .value = 14,
                             .target = 15,
                             .cooltime = 16,
                             .price = 12,
                             .caption = 13,
                             .maxMark = 17,
                             .disabled = 19,
                             .lock = 20,
                             .skillUp = 21};
// From an attribute row's icon.
constexpr RowTags kAttrTags{.pane = -19,
                            .button = -10,
                            .name = -14,
                            .icon = -13,
                            .info = -11,
                            .value = -5,
                            .target = -4,
                            .cooltime = engine::kNoTag,
                            .price = -7,
                            .caption = -6,
                            .maxMark = -3,
                            .disabled = -1,
                            .lock = 1,
                            .skillUp = 2};

enum Text {
    kLevelAndName = 32,
    kDamage = 41,
    kCooltime = 50,
    kSeconds = 66,
    kTargets = 84,
    kAtMaximum = 292,
    kAttrChance = 667,
    kBuffLasts = 668,
    kNeedsLevel = 690,
};

// Both layouts span 22 tags, 0 to 21 for a skill and -19 to 2 for an attribute, so neighbouring
// rows of a kind do not overlap.
constexpr int kRowTagStep = 22;
constexpr int kLockMotion = 2;
constexpr int kMaximumFontSize = 30;
constexpr int kNeedsLevelFontSize = 22;
// Every slot opens with the hero's first level.
constexpr int kNeededLevel = 1;

// The colour covers the label alone; the value stands outside the braces.
std::string Labelled(int labelStringId, const std::string& value) {
    return FormatText("{color;236;208;149;%s} %s", GameText(labelStringId), value);
}

void BindRow(stUiSkillInfo& row, const WidgetScope& widgets, const RowTags& tags, int captionStringId) {
    // A missing tag gives null without a search, which is how an attribute row ends up with no
    // cooldown text.
    const auto find = [&]<class Widget = NUiPane>(int tag)->Widget* {
        return tag == engine::kNoTag ? nullptr : widgets.Find<Widget>(tag);
    };
    row.m_UiPane = find(tags.pane);
    // The widget type cannot be deduced from an int tag, and a generic lambda takes an explicit
    // template argument only through its call operator.
    row.m_UiBtnEnhance = find.operator()<NUiButton>(tags.button);
    row.m_UiTextName = find.operator()<NUiText>(tags.name);
    row.m_UiPaneIcon = find(tags.icon);
    row.m_UiTextInfo = find.operator()<NUiText>(tags.info);
    row.m_UiTextValue = find.operator()<NUiText>(tags.value);
    row.m_UiTextTargetCn = find.operator()<NUiText>(tags.target);
    row.m_UiTextCooltime = find.operator()<NUiText>(tags.cooltime);
    row.m_UiTextPrice = find.operator()<NUiText>(tags.price);
    row.m_UiPaneEnMax = find(tags.maxMark);
    row.m_UiTextDisable = find.operator()<NUiText>(tags.disabled);
    row.m_UiPaneLockAni = find(tags.lock);
    row.m_UiPaneSkillUpAni = find(tags.skillUp);
    widgets.SetCaptions({{tags.caption, captionStringId}});
    // Started and paused at once, so that the lock has a motion loaded which ShowProgress can
    // resume for a locked row.
    row.m_AniLock.Play(row.m_UiPaneLockAni, "unlock.nani", kLockMotion);
    row.m_AniLock.Pause();
}

// What the skill and the attribute rows have in common: the button or the mark of the top level, the price, the
// reason why it cannot rise, and the lock.
void ShowProgress(stUiSkillInfo& row, bool unlocked, int nextId, int price) {
    // A next id of 0 or below marks the top level.
    const bool canRise = unlocked && nextId > 0;
    Show(row.m_UiBtnEnhance, canRise);
    Show(row.m_UiPaneEnMax, !canRise);
    // This depends on the next id alone, so a locked row gets its price too. At the top level
    // there is no further step to price, and the text is left alone.
    if (nextId > 0) SetCommaNumber(row.m_UiTextPrice, price);
    if (!canRise) {
        // The top level goes before the lock: a row that is both says that it is at the maximum.
        // The two reasons share one text widget, so the font size has to be set along with the
        // words each time.
        const bool atMaximum = nextId <= 0;
        SetText(row.m_UiTextDisable, atMaximum ? GameText(kAtMaximum) : GameText(kNeedsLevel, kNeededLevel));
        SetFontSize(row.m_UiTextDisable, atMaximum ? kMaximumFontSize : kNeedsLevelFontSize);
    }
    // The reason stands beside the button, so it shows only while the row cannot rise.
    Show(row.m_UiTextDisable, !canRise);
    Show(row.m_UiPaneLockAni, !unlocked);
    // The motion runs just while the lock is on show.
    unlocked ? row.m_AniLock.Pause() : row.m_AniLock.Resume();
}

}  // namespace

void SkillRows::Bind(const WidgetScope& scope, int firstSkillPane, int firstAttrIcon, int skillCaption,
                     int attrCaption) {
    for (int index = 0; index < kRowCount; ++index) {
        BindRow(m_Skills[index], scope.Shifted(firstSkillPane + index * kRowTagStep), kSkillTags, skillCaption);
        // The anchor is the icon, which lies near the end of the row's tags, hence the mostly
        // negative offsets. With a first icon at 100, row 2 is anchored at 144, its pane is 125
        // and its button 134.
        const WidgetScope attr = scope.Shifted(firstAttrIcon + index * kRowTagStep);
        m_Attrs[index].m_UiPaneAttrIcon = attr.Find(0);
        BindRow(m_Attrs[index].m_Info, attr, kAttrTags, attrCaption);
    }
}

void SkillRows::ShowHero(const stCharInfo& hero) {
    // One answer for all the rows, since the hero's level is the sole condition.
    const bool unlocked = hero.nLevel >= kNeededLevel;
    for (int index = 0; index < kRowCount; ++index) {
        const stSkillInfo& skill = hero.SkillInfo[index];
        const TblSkill* row = g_pNTblSkill->GetRecord(skill.nSkillID);
        // This skips the attribute as well, because its row needs the skill's name and icon.
        if (!row) continue;
        stUiSkillInfo& widgets = m_Skills[index];
        const std::string name = SkillName(skill.nSkillID);
        // A skill without a name gets an empty title instead of a bare level.
        SetText(widgets.m_UiTextName,
                name.empty() ? "" : GameText(kLevelAndName, std::to_string(row->skillLevel), name));
        NUiHelper::SetSkillIcon(widgets.m_UiPaneIcon, row->iconIndex);
        NUiHelper::SetSkillIcon(m_Attrs[index].m_Info.m_UiPaneIcon, row->iconIndex);
        ShowProgress(widgets, unlocked, row->nextSkillId, row->levelUpGold);
        const std::string description = SkillDescription(skill.nSkillID);
        // An empty description is written only in Clear mode; in Keep mode the text from the
        // previous call stays.
        if (!description.empty() || m_eMissingDescription == MissingDescription::Clear) {
            SetText(widgets.m_UiTextInfo, description);
        }
        SetText(widgets.m_UiTextValue, Labelled(kDamage, FormatText("%d%%", row->damagePercent)));
        SetText(widgets.m_UiTextTargetCn, Labelled(kTargets, std::to_string(row->targetCount)));
        SetText(widgets.m_UiTextCooltime,
                Labelled(kCooltime, FormatText("%0.1f[%s]", row->coolTime, GameText(kSeconds))));

        const TblSkillAttr* attrRow = g_pNTblSkillAttr->GetRecord(skill.nAttrID);
        // The skill's own row is complete by now, so a missing attribute record does not hold it
        // back.
        if (!attrRow) continue;
        stSkillAttrInfo& attr = m_Attrs[index];
        SetText(attr.m_Info.m_UiTextName, GameText(kLevelAndName, std::to_string(attrRow->attrLevel), name));
        SetFrame(attr.m_UiPaneAttrIcon, attrRow->iconIndex);
        ShowProgress(attr.m_Info, unlocked, attrRow->nextAttrId, attrRow->levelUpGold);
        SetText(attr.m_Info.m_UiTextInfo, GameText(attrRow->descStringId));
        // The chart counts the chance in tenths of a percent: 125 is shown as 12.5%. The cast
        // keeps the division from dropping that last digit.
        SetText(attr.m_Info.m_UiTextValue, FormatText("{color;236;208;149;%s} %0.1f%%", GameText(kAttrChance),
                                                      static_cast<float>(attrRow->chance) / 10));
        // The buff's line tells how long it lasts.
        if (const TblBuff* buff = attrRow->buffId >= 0 ? g_pNTblBuff->GetRecord(attrRow->buffId) : nullptr) {
            SetText(attr.m_Info.m_UiTextTargetCn, FormatText("{color;236;208;149;%s} %d%s", GameText(kBuffLasts),
                                                             buff->duration, GameText(kSeconds)));
        }
    }
}

// The pointer leads into this object, so it must not outlive it, and the next ShowHero changes
// what its widgets say.
const stUiSkillInfo* SkillRows::GetSkill(int row) const {
    return row >= 0 && row < kRowCount ? &m_Skills[row] : nullptr;
}

const stUiSkillInfo* SkillRows::GetAttr(int row) const {
    return row >= 0 && row < kRowCount ? &m_Attrs[row].m_Info : nullptr;
}

int SkillRows::FindSkillRow(const NUiPane* button) const {
    for (int index = 0; index < kRowCount; ++index) {
        // Without the null test, a null argument would match the first row whose button was not
        // found.
        if (button && m_Skills[index].m_UiBtnEnhance == button) return index;
    }
    return -1;
}
