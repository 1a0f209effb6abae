/*
 * Shows how far a battle has come: time left, wave, cleared part of the map, hero positions, gold,
 * boxes and combo. The two bind methods look the widgets up and set their starting state, so they
 * have to run before the update methods, which work on the stored widgets. The bar, the dividers
 * and the hero markers all turn a stage x into a share of the map's width through one helper,
 * which keeps them in line with each other.
 */
#include <climits>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NZoneMgr.h"
#include "battle/ui/NUiGameBattle.h"
#include "core/SafeRate.h"
#include "engine/actions/Actions.h"
#include "state/NMyInfo.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kWavePane = 122,
    kWaveText = 124,
    kMapPane = 131,
    kMapBar = 133,
    kMarkerArea = 137,
    // The other members' markers count down from here.
    kLeaderMarker = 143,
    kDividerTemplate = 144,
    kTimeText = 145,
    kGoldCounter = 156,
    kGoldIcon = 158,
    kGoldText = 159,
    kBoxCounter = 160,
    kBoxIcon = 162,
    kBoxText = 163,
    kComboPane = 164,
    kComboNumber = 167,
};

constexpr int kSecondsPerMinute = 60;
constexpr int kHurrySeconds = 10;
constexpr float kBarSeconds = 0.25f;
constexpr float kCountSeconds = 0.25f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.25f;

// From 0 at the map's left end to 1 at its right.
float GetMapRate(float x) {
    return SafeRate(x, g_pNMapMgr->getContentSize().width);
}

void Pulse(NUiPane* icon) {
    using namespace engine::act;
    // An icon that still moves is left alone, so drops in quick succession don't pile up scale
    // actions on it.
    if (!icon || icon->getNumberOfRunningActions() > 0) return;
    icon->runAction(Sequence(ScaleTo(kPulseSeconds, kPulseScale), ScaleTo(kPulseSeconds, 1)));
}

// A count that is under way goes on from where it is.
void CountUp(NUiText* text, int from, int to) {
    if (!text) return;
    const int shown = text->GetCountedNumber();
    // If the text has counted to 130 on its way to 150 and a new goal of 180 comes in, it runs
    // from 130 to 180. The caller's start is used when the text shows 0 or less.
    text->SetGoalNumber(shown > 0 ? shown : from, to, kCountSeconds, eTEXT_GOAL_NUMBER_TYPE::Comma);
}

}  // namespace

void NUiGameBattle::BindProgress() {
    m_UiTextTime = FindText(kTimeText);
    Show(m_UiTextTime, !ModeIs(eGAME_MODE::Colloseum));
    m_UiPaneWave = Find(kWavePane);
    m_UiTextWave = FindText(kWaveText);
    Hide(m_UiPaneWave);

    m_UiPaneMap = Find(kMapPane);
    m_UiBarMap = Find<NUiProgressBar>(kMapBar);
    // A map of one zone has no stretches to tell apart, so its bar is full from the start. With
    // more zones it starts empty and ClearZone fills it.
    SetRate(m_UiBarMap, g_pNZoneMgr->GetZoneCount() > 1 ? 0 : 1);
    m_UiPaneMapChar = Find(kMarkerArea);
    // The list has to hold just the template here: CreateMapDivider copies its front element and
    // takes its size as the number of dividers that exist.
    m_vecMapDivider = {Find(kDividerTemplate)};
    CreateMapDivider();

    for (int position = 0; position < kRaidPartySize; ++position) {
        NUiPane* marker = m_UiPaneMarker[position] = Find(kLeaderMarker - position);
        Show(marker, g_pNMyInfo->GetPartyIDFromIdx(position) > 0);
        // Where markers overlap, the lower position is drawn on top: the leader gets INT_MAX, the
        // next member INT_MAX - 1.
        if (marker) marker->setLocalZOrder(INT_MAX - position);
    }
}

void NUiGameBattle::BindCounters() {
    m_UiPaneGoldCounter = Find(kGoldCounter);
    m_UiPaneGoldIcon = Find(kGoldIcon);
    m_UiTextGold = FindText(kGoldText);
    Show(m_UiPaneGoldCounter, ModeHas(ModeTrait::GoldCounter));
    SetNumber(m_UiTextGold, 0);

    m_UiPaneBoxIcon = Find(kBoxIcon);
    m_UiTextBox = FindText(kBoxText);
    Show(Find(kBoxCounter), ModeHas(ModeTrait::BoxCounter));
    SetNumber(m_UiTextBox, m_nBoxCount);

    m_UiPaneCombo = Find(kComboPane);
    m_UiNumberCombo = Find<NUiNumberPane>(kComboNumber);
    // The resting place is read before a slide has moved the pane. Both slides in SetCombo work
    // from it, so a combo that changes halfway through a slide doesn't shift the pane for good.
    m_ComboPosition = GetPosition(m_UiPaneCombo);
    Hide(m_UiPaneCombo);
}

void NUiGameBattle::SetZoneClearTime(float seconds) {
    const int whole = static_cast<int>(seconds);
    SetText(m_UiTextTime, FormatText("%02d:%02d", whole / kSecondsPerMinute, whole % kSecondsPerMinute));
    // The fraction is cut off before the test, so 10.9 seconds shows as 00:10 and is already red,
    // while 75.9 shows as 01:15 in white.
    SetFontColor(m_UiTextTime, whole > kHurrySeconds ? engine::kWhite : engine::kRed);
}

void NUiGameBattle::ClearZone(int zoneIndex) {
    const stZoneData* zone = g_pNZoneMgr->GetZoneIdx(zoneIndex);
    // The bar runs on from the rate it shows now to the zone's right edge: on a map 2000 wide, a
    // zone that ends at 500 fills it to 0.25.
    if (zone && m_UiBarMap) m_UiBarMap->SetAutoRate(m_UiBarMap->GetRate(), GetMapRate(zone->Area.maxX()), kBarSeconds);
}

// The template is the first divider.
void NUiGameBattle::CreateMapDivider() {
    NUiPane* model = m_vecMapDivider.front();
    if (!model) return;
    // Dividers stand between zones, so four zones need three: the template and two copies. A
    // single zone needs none, and the loop below then hides the template.
    const int count = g_pNZoneMgr->GetZoneCount() - 1;
    while (SizeOf(m_vecMapDivider) < count) {
        m_vecMapDivider.emplace_back(AddRow(model, SizeOf(m_vecMapDivider)).GetRootPane());
    }

    const float width = GetSize(model->getParent()).width;
    for (int index = 0; index < SizeOf(m_vecMapDivider); ++index) {
        Show(m_vecMapDivider[index], index < count);
        // Spare dividers are only hidden. They stay in the list, and no zone is looked up for
        // them.
        if (index >= count) continue;
        SetPositionX(m_vecMapDivider[index], GetMapRate(g_pNZoneMgr->GetZoneIdx(index)->Area.maxX()) * width);
    }
}

void NUiGameBattle::UpdateCharPos() {
    const float width = GetSize(m_UiPaneMapChar).width;
    for (int position = 0; position < kRaidPartySize; ++position) {
        const NObject_Character* hero = g_pNCharMgr->GetFindNIDChar(g_pNMyInfo->GetPartyIDFromIdx(position));
        // The marker follows the character on the stage rather than the party entry, so it
        // disappears while no character is found for that ID.
        Show(m_UiPaneMarker[position], hero != nullptr);
        if (hero) SetPositionX(m_UiPaneMarker[position], GetMapRate(hero->getPositionX()) * width);
    }
}

void NUiGameBattle::UpdateWave(int current, int total) {
    Show(m_UiPaneWave);
    SetText(m_UiTextWave, FormatText("%d/%d", current, total));
}

// The colosseum uses this counter for its players.
void NUiGameBattle::SetDropGold(int from, int to) {
    if (ModeIs(eGAME_MODE::Colloseum)) return;
    Pulse(m_UiPaneGoldIcon);
    CountUp(m_UiTextGold, from, to);
}

void NUiGameBattle::SetDropItem() {
    Pulse(m_UiPaneBoxIcon);
    ++m_nBoxCount;
    // The count is raised first, so the text runs from the old total to the new one, such as 2 to
    // 3.
    CountUp(m_UiTextBox, m_nBoxCount - 1, m_nBoxCount);
}

// The buttons stay live while it slides.
void NUiGameBattle::SetCombo(int combo) {
    if (ModeIs(eGAME_MODE::Raid)) return;
    if (combo > 0) {
        PlayUiOpen(eUI_OPEN_TYPE::RightSmooth, m_ComboPosition, m_UiPaneCombo, 0, false);
        SetNumber(m_UiNumberCombo, combo);
    } else {
        // The number isn't touched here, so the last combo stays readable while the pane slides
        // out.
        PlayUiClose(eUI_OPEN_TYPE::ExitRight, m_ComboPosition, m_UiPaneCombo, 0, false);
    }
}
