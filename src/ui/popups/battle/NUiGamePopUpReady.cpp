/*
 * Sets the party popup up for the kind of battle or team it was opened for, with one table row per
 * ready type giving the hero list, the closing button, the party size, the stamina and the title.
 * CustomizeByType binds the widgets; SetReadyType then picks the row, filters the list, loads the
 * party and only after that draws buttons, title, slots and heroes. Limits and costs that depend
 * on a map, floor or stage are looked up on demand, so that selection has to be made before
 * SetReadyType runs. Hiding the popup puts back what was not confirmed.
 */
#include "ui/popups/battle/NUiGamePopUpReady.h"

#include "battle/stage/ModeTraits.h"
#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "data/ModeTables.h"
#include "data/WorldTables.h"
#include "state/NGuildInfo.h"
#include "state/NRaidInfo.h"
#include "state/Screens.h"
#include "ui/lists/heroes/NUiScrollCharInfo.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/battle/LineUps.h"
#include "ui/screens/cave/NUiGameCave.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/heroes/ClassTabs.h"

namespace {

using Ready = NUiGamePopUpReady::eREADY_TYPE;
using List = HeroListType;

enum Tag {
    kOutside = 1,
    kCloseButton = 4,
    kFirstTab = 6,
    kRewardPlate = 30,
    kHeroView = 32,
    kTitle = 105,
    kStaminaCost = 108,
    kPartyPlate = 113,
    kLeftDecoration = 179,
    kRightDecoration = 180,
    kRewardCaption = 199,
};
constexpr stUiRewardSlot::Tags kRewardSlot = {
    .pane = 191, .background = 192, .portrait = 195, .icon = 193, .grade = 197, .count = 198};

enum Text { kChooseParty = 61, kNextIs = 232, kReward = 235, kChooseExplorers = 278, kChooseMercenary = 1717 };

constexpr int kHighestRaidLevel = 65;
constexpr int kRaidStamina = 10;
constexpr float kPartySlotWidth = 100;
constexpr float kRewardGap = 10;

// GoBattle shows the battle button, Confirm the done button. Arena and DayPvP are Confirm although
// they lead to a fight: OnSelectDoneUp sends their attack.
enum class Finish { GoBattle, Confirm };
// The party's size is that of the selected city, floor or stage.
constexpr int kByChart = 0;

struct ReadyKind {
    Ready type;
    List list;
    Finish finish;
    // A row with kByChart (0) must have its own case in GetMaxPartyCount, as World, HellGate,
    // SingleMode and WeekBattle do; otherwise the party limit would be 0 and each slot would be
    // locked.
    int partySize = kPartySize;
    // Where no chart gives it.
    int stamina = 0;
    int title = kChooseParty;
};

// KindOf dereferences its search result unchecked, so a new ready type needs a row here.
constexpr ReadyKind kKinds[] = {
    {Ready::World, List::BattleParty, Finish::GoBattle, kByChart},
    {Ready::ArenaDefense, List::ArenaDefence, Finish::Confirm},
    {Ready::Cave, List::CaveParty, Finish::Confirm, kPartySize, 0, kChooseExplorers},
    {Ready::HellGate, List::HellGate, Finish::GoBattle, kByChart},
    {Ready::Arena, List::BattleParty, Finish::Confirm},
    {Ready::Colloseum, List::BattleParty, Finish::GoBattle, 1, 1},
    {Ready::CityDefense, List::InvadeDefence, Finish::Confirm},
    {Ready::DayPvPDefense, List::DayPvPDefence, Finish::Confirm},
    {Ready::Invade, List::BattleParty, Finish::GoBattle, kPartySize, 1},
    {Ready::Mercenary, List::MercenaryRegister, Finish::Confirm, 1, 0, kChooseMercenary},
    {Ready::GuildBattle, List::GuildBattleParty, Finish::GoBattle, kGuildPartySize},
    {Ready::SingleMode, List::SingleMode, Finish::GoBattle, kByChart},
    {Ready::WeekBattle, List::WeekBattle, Finish::GoBattle, kByChart},
    {Ready::DayPvP, List::DayPvPParty, Finish::Confirm},
    {Ready::RaidQuickJoin, List::Raid, Finish::GoBattle, 1, kRaidStamina},
    {Ready::RaidCreateRoom, List::Raid, Finish::GoBattle, 1, kRaidStamina},
    {Ready::RaidEnterRoom, List::Raid, Finish::GoBattle, 1, kRaidStamina},
};

const ReadyKind& KindOf(Ready type) {
    return *FindBy(kKinds, &ReadyKind::type, type);
}

}  // namespace

void NUiGamePopUpReady::CustomizeByType() {
    for (const int tag : {kOutside, kCloseButton}) BindTap(tag, &NUiGamePopUpReady::Close);

    AddClassTabs(m_HeroTabs, *this, kFirstTab);
    m_HeroTabs.BindTaps(*this, &NUiGamePopUpReady::SetSelectHeorMenu);
    m_HeroTabs.Select(0);

    // The list type is provisional; FilterHeroList replaces it once the ready type is known.
    m_UiScrollChar = CreateList<NUiScrollCharInfo>(*this, kHeroView, List::BattleParty);
    BindPartySlots();
    BindButtons();
    // The reward slot stays hidden unless ShowFloorReward fills it.
    Hide(Find(kRewardSlot.pane));
}

void NUiGamePopUpReady::SetReadyType(eREADY_TYPE type) {
    // Without its layout the popup is gone by the next frame.
    if (!m_UiScrollChar) return;
    // Set first, because the filter, the party, the buttons and the title below all depend on it.
    m_eReadyType = type;
    FilterHeroList();
    LoadParty();

    ShowButtons(KindOf(type).finish == Finish::GoBattle);
    const int cost = GetStaminaCost();
    // A raid shows "-10"; a cost of 0 leaves the text blank instead of showing "-0".
    SetText(FindText(kStaminaCost), cost != 0 ? FormatText("-%d", cost) : "");
    ShowTitle();

    const bool fiveSlots = type == Ready::GuildBattle;
    // Only a guild battle opens slots beyond kPartySize, so the plate grows by 100 for each extra
    // slot and the side decorations are hidden.
    SetWidth(Find(kPartyPlate), kPartySlotWidth * (fiveSlots ? kGuildPartySize : kPartySize));
    Show({Find(kLeftDecoration), Find(kRightDecoration)}, !fiveSlots);

    UpdateParty();
    // UpdateParty has already refreshed the list with ReUpdateList; this refills it from its
    // start, which the new filters call for.
    UpdateHero();
}

// Writes the grade and level filters whatever the type, falling back to the "any" values, so that
// no limit from an earlier type stays in force.
void NUiGamePopUpReady::FilterHeroList() {
    const List list = KindOf(m_eReadyType).list;
    const bool inHell = list == List::HellGate && g_pNMyInfo->m_nHellGateLevel == HellGateLevel::Hell;
    m_UiScrollChar->SetScrollUiType(inHell ? List::HellGateHell : list);

    const NUiGameCave* caves = list == List::CaveParty ? screens::Switchboard().getUiGameCave() : nullptr;
    m_UiScrollChar->m_nMinGrade = caves ? caves->GetSelectCaveNeedGrade() : kAnyHeroGrade;

    const TblBossRaid* raid = list == List::Raid ? g_pNTblBossRaid->GetRecord(g_pNRaidInfo->m_nSelectRaidID) : nullptr;
    m_UiScrollChar->m_nMinLevel = raid ? raid->needLevel : kAnyHeroLevel;
    // The upper limit follows from the list type alone, so it holds even when the raid's row is
    // not found and the lower limit is dropped.
    m_UiScrollChar->m_nMaxLevel = list == List::Raid ? kHighestRaidLevel : kAnyHeroLevel;

    if (list == List::GuildBattleParty) g_pNGuildInfo->SortGuildMercenary(g_pNGuildInfo->m_nMercenarySortType);
}

// World uses the chart only while the game mode is World too, and falls back to a full party
// otherwise.
int NUiGamePopUpReady::GetMaxPartyCount() const {
    switch (m_eReadyType) {
        case Ready::World: return ModeIs(eGAME_MODE::World) ? GetPartyLimit(eGAME_MODE::World) : kPartySize;
        case Ready::HellGate: return GetPartyLimit(eGAME_MODE::HellGate);
        case Ready::SingleMode: return GetPartyLimit(eGAME_MODE::SingleMode);
        case Ready::WeekBattle: return GetPartyLimit(eGAME_MODE::WeekBattle);
        default: return KindOf(m_eReadyType).partySize;
    }
}

int NUiGamePopUpReady::GetStaminaCost() const {
    // The field is passed as a pointer to member, so one lambda serves three different tables. A
    // missing row costs 0.
    const auto costOf = [](const auto* row, auto cost) { return row ? row->*cost : 0; };
    switch (m_eReadyType) {
        case Ready::World: return ModeIs(eGAME_MODE::World) ? costOf(g_pNStage->GetMapRow(), &TblMap::staminaCost) : 0;
        case Ready::HellGate: return costOf(GetSelectedHellFloor(), &TblHellGate::heartCost);
        case Ready::SingleMode: return costOf(NStage::GetSingleModeRow(), &TblSingleMode::staminaCost);
        default: return KindOf(m_eReadyType).stamina;
    }
}

// A hell gate opened outside battle falls through to the table's title. A single mode stage
// without a name leaves the title as it was.
void NUiGamePopUpReady::ShowTitle() {
    NUiText* title = FindText(kTitle);
    if (m_eReadyType == Ready::HellGate && screens::InBattle()) {
        ShowFloorReward();
    } else if (m_eReadyType == Ready::SingleMode) {
        const TblSingleMode* stage = NStage::GetSingleModeRow();
        const std::string name = stage ? SingleModeTitle(stage->stageKey) : "";
        if (!name.empty()) SetTextTable(title, kNextIs, name);
    } else {
        SetTextTable(title, KindOf(m_eReadyType).title);
    }
}

// Between two floors the tower's own screen is not there to say what comes next.
void NUiGamePopUpReady::ShowFloorReward() {
    const TblHellGate* floor = GetSelectedHellFloor();
    if (!floor) return;
    SetTextTable(FindText(kTitle), kNextIs, floor->name);

    stUiRewardSlot reward;
    reward.Bind(*this, kRewardSlot);
    NUiHelper::SetRewardItemInfo(reward, floor->rewardType, floor->rewardId, floor->rewardCount, false);
    SetCaptions({{kRewardCaption, kReward}});
    Show(reward.m_UiPane);
    NUiPane* plate = Find(kRewardPlate);
    // The plate grows by the reward's width and the gap: a plate of 300 with a reward of 80
    // becomes 390.
    SetWidth(plate, GetSize(plate).width + GetSize(reward.m_UiPane).width + kRewardGap);
}

// RestoreUnconfirmed does nothing once OnSelectDoneUp has cleared m_bUnconfirmed, so a confirmed
// team survives the closing.
void NUiGamePopUpReady::SetUiVisible(bool show, engine::Node* parent) {
    NUiGamePopUpBase::SetUiVisible(show, parent);
    if (show) return;
    RestoreUnconfirmed();
    g_pNStage->SetAutoStage(false);
    g_pNGameConfig->SaveConfig();
}

void NUiGamePopUpReady::RefreshOpenHeroList() {
    if (auto* ready = g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()) ready->UpdateHero();
}

void NUiGamePopUpReady::UpdateHero() {
    if (m_UiScrollChar) m_UiScrollChar->UpdateList();
}

void NUiGamePopUpReady::SetSelectHeorMenu(int tab) {
    // If the tab bar turns the selection down, the filter and the list stay untouched.
    if (!m_HeroTabs.Select(tab)) return;
    m_UiScrollChar->m_nClassFilter = ClassFilterOfTab(tab);
    UpdateHero();
}

NUiButton* NUiGamePopUpReady::GetHeroUiBtn(int heroId) const {
    return m_UiScrollChar ? m_UiScrollChar->GetBtnFromID(heroId) : nullptr;
}
