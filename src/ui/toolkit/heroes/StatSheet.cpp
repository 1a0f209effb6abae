/*
 * Computes a hero's stats with the chart's base values added, writes them line by line, and opens
 * or closes the sheet that holds them. A line's index doubles as its StatType, which ties the
 * order of the widgets to the order of that enum. Bind stores the widgets and the layout that the
 * other methods use, so it comes first. Toggle flips one flag, and the panes, the button's motion
 * and the slide all follow it.
 */
#include "ui/toolkit/heroes/StatSheet.h"

#include <cstdint>
#include <cstdlib>

#include "core/NHelper.h"
#include "core/Saturate.h"
#include "data/HeroTables.h"
#include "engine/actions/Actions.h"
#include "state/records/HeroRecords.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Motion { kClosedMotion = 0, kOpenMotion = 1 };
enum Text { kGain = 51, kLoss = 52 };
enum ActionTag { kRiseAction = 458, kSinkAction = 479 };

constexpr int kLineTagStep = 3;
constexpr float kSlideSeconds = 0.25f;

// Empty when there is none. The option values come from the server, so the difference is taken in 64 bits.
std::string DifferenceText(StatType stat, std::int64_t difference) {
    if (difference == 0) return {};
    const bool inTenths = stat == StatType::Critical || stat == StatType::Dodge || stat == StatType::CoolTimeReduction;
    // The sign is dropped here because the choice of string carries it. Two ints can differ by
    // more than an int holds, so the size is capped.
    const int size = SaturatedInt(std::abs(difference));
    // Those three stats are kept in tenths: 125 becomes "12.5".
    const std::string amount = inTenths ? FormatText("%0.1f", size / 10.0f) : std::to_string(size);
    return GameText(difference > 0 ? kGain : kLoss, amount);
}

}  // namespace

// The full status has only those base values that count towards a hero's rank. Like the full status, the sums stop
// at what an int holds.
StatusBlock GetShownStatus(const stCharInfo& hero) {
    StatusBlock status = NHelper::GetFullStatus(hero);
    // A hero the chart does not know keeps the full status without additions.
    if (const TblHero* row = g_pNTblHero->GetRecord(hero.nID)) {
        const auto add = [&status](StatType stat, int base) {
            // Widened before adding: 2147483647 plus 10 stays at 2147483647 instead of
            // overflowing.
            status[stat] = SaturatedInt(std::int64_t{status[stat]} + base);
        };
        add(StatType::HpRegen, row->baseHpRegen);
        add(StatType::SpRegen, row->baseSpRegen);
        add(StatType::Critical, row->baseCritical);
        add(StatType::Dodge, row->baseDodge);
        add(StatType::MoveSpeed, row->moveSpeed);
    }
    return status;
}

void StatSheet::Bind(const WidgetScope& scope, const Layout& layout) {
    m_Layout = layout;
    for (int line = 0; line < kLineCount; ++line) {
        const int nameTag = layout.firstName + line * kLineTagStep;
        SetText(scope.FindText(nameTag), NHelper::GetStatusName(static_cast<StatType>(line)));
        m_UiTextValues[line] = scope.FindText(nameTag + 1);
    }
    m_UiPaneCharCenter = scope.Find(layout.figureBlock);
    m_UiPaneCharBottom = scope.Find(layout.bottomBlock);
    m_UiResizeExpandBg = scope.Find(layout.background);
    Hide(m_UiResizeExpandBg);
    m_UiBtnExpandStatus = scope.FindButton(layout.button);
    m_AniExpandStatus.Play(m_UiBtnExpandStatus, "ui_openstatus.nani", kClosedMotion);
}

void StatSheet::ShowHero(const stCharInfo& hero, const stCharInfo* compared) const {
    const StatusBlock status = GetShownStatus(hero);
    // With nobody to compare, the hero is measured against itself, so each difference is 0 and
    // adds no text.
    const StatusBlock other = compared ? GetShownStatus(*compared) : status;
    for (int line = 0; line < kLineCount; ++line) {
        const auto stat = static_cast<StatType>(line);
        // Positive when the compared hero has more: 100 here against 130 there reads as a gain of
        // 30.
        SetText(m_UiTextValues[line], NHelper::GetStatusValeString(status[stat], stat) +
                                          DifferenceText(stat, std::int64_t{other[stat]} - status[stat]));
    }
}

// An animation would take over a plate below the button, so the plate and the button share a pane of their own.
void StatSheet::ShowButton(bool shown) const {
    Show(m_UiBtnExpandStatus ? m_UiBtnExpandStatus->getParent() : nullptr, shown);
}

void StatSheet::Toggle() {
    // Flipped first, since every step below reads the new state.
    m_bExpanded = !m_bExpanded;
    ShowEither(m_bExpanded, m_UiResizeExpandBg, m_UiPaneCharCenter);
    m_AniExpandStatus.Play(m_bExpanded ? kOpenMotion : kClosedMotion);
    SlideBottomBlock();
}

void StatSheet::SlideBottomBlock() {
    using namespace engine::act;
    if (!m_UiPaneCharBottom) return;
    // Only the height changes; the block keeps its current x.
    const engine::Vec2 rest(GetPosition(m_UiPaneCharBottom).x, m_bExpanded ? m_Layout.openY : m_Layout.closedY);
    // The opposite slide may still be running after a quick second tap. Left alone, it would move
    // the block at the same time as the new one.
    m_UiPaneCharBottom->stopActionByTag(m_bExpanded ? kSinkAction : kRiseAction);
    m_UiPaneCharBottom->runAction(EaseBackOut(MoveTo(kSlideSeconds, rest)), m_bExpanded ? kRiseAction : kSinkAction);
}
