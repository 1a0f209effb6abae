/*
 * Builds the frame of the screen, its tabs and its lists, and decides which page is up. A status
 * tab sets the sub type; SetSubUiType then refreshes the data of the new page, and ShowLayouts
 * works out the visible panes from the sub type alone. The class, item and skill tabs change only
 * what their own page shows. Closing takes several steps: SetUiVisible(false) starts the slide,
 * OnEndUiClose hides the screen when the right panel is out, and OnCompleteClose drops the return
 * route. Tutorials start at the end of either slide.
 */
#include "ui/screens/inventory/NUiGameInven.h"

#include <utility>

#include "battle/effects/NEffectMgr.h"
#include "battle/objects/NObject_Character.h"
#include "core/Containers.h"
#include "core/NLobby.h"
#include "core/ToInt.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lists/NUiScrollSetBuffInfo.h"
#include "ui/lists/heroes/NUiScrollCharInfo.h"
#include "ui/lists/items/NUiScrollItemInfo.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/hero/NUiGamePopUpSort.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/heroes/ClassTabs.h"

namespace {

using SubState = NUiGameInven::eSUB_STATE;

// Widget numbers of the loaded layout. A row of tabs has only its first number here and the rest
// follow at a fixed step: the status tabs are 4, 9 and 14.
enum Tag {
    kLeftPanel = 2,
    kFirstStatusTab = 4,
    kLeftHeroLayout = 28,
    kWorldMapDecoration = 92,
    kLeftItemLayout = 204,
    kLeftEnhanceLayout = 205,
    kLeftSumLayout = 235,
    kRightPanel = 257,
    kRightHeroLayout = 258,
    kFirstHeroTab = 260,
    kHeroSortButton = 278,
    kHeroList = 283,
    kRightItemLayout = 332,
    kFirstItemTab = 334,
    kItemSortButton = 352,
    kItemList = 357,
    kCraftPane = 450,
    kRightSkillLayout = 608,
    kFirstSkillTab = 610,
    kSkillPane = 603,
    kAttributePane = 604,
    kSetBuffPane = 605,
    kSetBuffList = 761,
};
enum Text {
    kHeroPage = 25,
    kSkillPage = 30,
    kItemPage = 31,
    kWeapons = 33,
    kAccessories = 34,
    kJewels = 35,
    kConsumables = 56,
    kSkills = 58,
    kArmour = 658,
    kAttributes = 666,
    kSetBuffs = 929,
    kWings = 1932,
};
// Event numbers in the player's state, which double as the ids of the tutorial scripts.
enum Tutorial {
    kFirstBattleTutorial = 3,
    kSkillTutorial = 5,
    kPotionTutorial = 6,
    kEquipTutorial = 8,
    kEnhanceTutorial = 9,
    kHeroTutorial = 10,
    kItemPageTutorial = 51,
    kHubTutorial = 52,
};
enum ScriptKey { kPotionScriptKey = 63, kScreenScriptKey = 7 };

// Also the step of the skill tabs. It leaves room for the pane at button + 3, a number that in the
// rows of step 3 is already the next tab.
constexpr int kStatusTabStep = 5;
constexpr int kRowTabStep = 3;
constexpr int kTabCount = 6;
constexpr int kHeroListPool = 9;
constexpr int kSetBuffListPool = 7;

bool Seen(int tutorial) {
    return g_pNMyInfo->GetIsEventID(tutorial);
}

}  // namespace

// Defined here, where the list classes that the header only declares are complete for the Retained
// members.
NUiGameInven::NUiGameInven() = default;
NUiGameInven::~NUiGameInven() = default;

bool NUiGameInven::Init(engine::Node* parent) {
    // The layout has to be loaded before the Bind functions can look up widgets in it; if either
    // call fails, nothing is bound.
    if (!NUiGame::Init(parent) || !Load("gui_inven.ngui")) return false;
    BindFrame();
    BindStatus();
    BindEquip();
    BindWorkbench();
    BindSkills();

    m_UiScrollChar = CreateList<NUiScrollCharInfo>(*this, {kHeroList, kHeroListPool}, HeroListType::Inventory);
    m_UiScrollChar->CreateReadyAni();
    m_UiScrollItem = CreateList<NUiScrollItemInfo>(*this, kItemList, NUiScrollItemInfo::ListType::Inventory);
    m_ScrollSetBuff = CreateList<NUiScrollSetBuffInfo>(*this, {kSetBuffList, kSetBuffListPool},
                                                       NUiScrollSetBuffInfo::ListType::Inventory);
    // SetSelectItemMenu enters a tab once at most, so one place for each item tab is enough.
    m_vecCheckItemMenu.reserve(kTabCount);

    UpdateSkillInfo();
    UpdateItemInfo();
    // The first tabs count as a change, so that their rows are styled.
    SetSelectStatusMenu(kHeroTab);
    SetSelectSkillMenu(kSkillsTab);
    // The panels have not slid in yet: there is nothing to slide out, and leaving would start its tutorials.
    NUiGame::SetUiVisible(false);
    return true;
}

void NUiGameInven::BindFrame() {
    m_Panels.Bind(*this, kLeftPanel, kRightPanel);
    m_UiPaneRightHeroLayout = Find(kRightHeroLayout);
    m_UiPaneRightItemLayout = Find(kRightItemLayout);
    m_UiPaneRightSkillLayout = Find(kRightSkillLayout);
    m_UiPaneLeftHeroLayout = Find(kLeftHeroLayout);
    m_UiPaneLeftItemLayout = Find(kLeftItemLayout);
    m_UiPaneLeftEnLayout = Find(kLeftEnhanceLayout);
    m_UiPaneLeftSumLayout = Find(kLeftSumLayout);
    m_UiPaneCraft = Find(kCraftPane);
    m_UiPaneSkillNormal = Find(kSkillPane);
    m_UiPaneSkillAttr = Find(kAttributePane);
    m_UiPaneSkillSet = Find(kSetBuffPane);

    // The captions follow the order of StatusTab, as the tab's index is what SetSelectStatusMenu
    // switches on.
    constexpr int kStatusCaptions[] = {kHeroPage, kSkillPage, kItemPage};
    for (int tab = 0; tab < SizeOf(kStatusCaptions); ++tab) {
        const int button = kFirstStatusTab + tab * kStatusTabStep;
        m_StatusTabs.Add(*this, button, kStatusCaptions[tab]);
        // The mark sits three numbers after its button: 7, 12 and 17.
        m_UiPaneStatusNew[tab] = Find(button + 3);
        Hide(m_UiPaneStatusNew[tab]);
    }
    m_StatusTabs.BindTaps(*this, &NUiGameInven::OnMenuStatusUp);

    AddClassTabs(m_HeroTabs, *this, kFirstHeroTab);
    m_HeroTabs.BindTaps(*this, &NUiGameInven::OnMenuHeroUp);
    // The hero list starts with all classes, and its tab is styled as such before anything is chosen.
    m_HeroTabs.Select(0);

    // The position of a caption is a value of ItemTab: CheckItemNew casts the tab's index to it,
    // and KindOfTab picks the list's filter by it. A new order here must be matched there.
    constexpr int kItemCaptions[] = {kWeapons, kArmour, kAccessories, kJewels, kWings, kConsumables};
    for (int tab = 0; tab < kTabCount; ++tab) {
        m_ItemTabs.Add(*this, kFirstItemTab + tab * kRowTabStep, kItemCaptions[tab]);
    }
    m_ItemTabs.BindTaps(*this, &NUiGameInven::OnMenuItemUp);

    constexpr int kSkillCaptions[] = {kSkills, kAttributes, kSetBuffs};
    for (int tab = 0; tab < SizeOf(kSkillCaptions); ++tab) {
        const int button = kFirstSkillTab + tab * kStatusTabStep;
        m_SkillTabs.Add(*this, button, kSkillCaptions[tab]);
        // The skill tabs have a pane at the same offset, but no field keeps it: it is hidden once
        // and not touched here again.
        Hide(Find(button + 3));
    }
    m_SkillTabs.BindTaps(*this, &NUiGameInven::OnMenuSkillUp);

    BindTap(kHeroSortButton, &NUiGameInven::OnHeroSortUp);
    BindTap(kItemSortButton, &NUiGameInven::OnItemSortUp);
    PlayAnimation(Find(kWorldMapDecoration), "ui_lobby_ico06.nani");
}

// ---- Sub types ----

void NUiGameInven::SetSubUiType(int type) {
    // Setting the current type again refreshes nothing; a caller that wants fresh data has to call
    // the update functions itself.
    if (type == GetSubUiType()) return;
    // The picked items belong to the mode being left. They are dropped while the old type still
    // holds, and the count and price are rewritten to match.
    if (!g_pNLobby->GetSelectItemSIDs().empty()) {
        g_pNLobby->ClearSelectItemSID();
        UpdateItemInfo_SelectCount_Price();
    }
    if (GetSubState() == SubState::Enhance) CheckItemEnOkText();
    // Both this and the check above need the old type, so they come before the base class stores
    // the new one. Going from Enhance (4) to Items (2) gives true; from Sell (3) to Items it is
    // false, because selling leaves the hero page on the left.
    const bool leftWorkbench = GetSubState() >= SubState::Enhance && type < ToInt(SubState::Enhance);

    NUiGame::SetSubUiType(type);
    switch (GetSubState()) {
        case SubState::Hero: UpdateHero(); break;
        // Entering the item page sorts the items and updates the whole list; the workbench modes
        // keep the order and only refresh it.
        case SubState::Items: UpdateItem(); break;
        case SubState::Sell: RefreshItem(); break;
        case SubState::Enhance:
            UpdateEnhanceInfo(true);
            RefreshItem();
            break;
        case SubState::Sum:
            // Merging and over-enhancing share one left panel, and the flag says which of the two
            // it is filled for.
            UpdateSum_OverEnhanceInfo(true);
            RefreshItem();
            break;
        case SubState::OverEn:
            UpdateSum_OverEnhanceInfo(false);
            RefreshItem();
            break;
        case SubState::Craft:
            UpdateItemCraftInfo();
            RefreshItem();
            break;
        case SubState::Skill: break;
    }
    ShowLayouts();
    // The workbench wrote its own name over the hero's; the hero page comes back with the hero's.
    if (leftWorkbench) UpdateStatusInfo(false);
    UpdateItemInfo();
    UpdateLeftItemInfo();
    SetVisibleEquipSelectUi(false);
}

// Relies on the order of eSUB_STATE: a state inserted in the middle falls into the ranges around
// it. For Sum (5) the left shows the item and sum layouts and the right the item layout with its
// list.
void NUiGameInven::ShowLayouts() {
    const int type = GetSubUiType();
    const auto is = [type](SubState state) { return type == ToInt(state); };
    const auto within = [type](SubState first, SubState last) { return type >= ToInt(first) && type <= ToInt(last); };
    // Hero, Skill, Items and Sell all keep the hero page on the left.
    Show(m_UiPaneLeftHeroLayout, type < ToInt(SubState::Enhance));
    Show(m_UiPaneLeftItemLayout, within(SubState::Enhance, SubState::Craft));
    Show(m_UiPaneLeftEnLayout, is(SubState::Enhance));
    Show(m_UiPaneLeftSumLayout, within(SubState::Sum, SubState::Craft));
    Show(m_UiPaneRightHeroLayout, is(SubState::Hero));
    Show(m_UiPaneRightItemLayout, within(SubState::Items, SubState::Craft));
    Show(m_UiPaneRightSkillLayout, is(SubState::Skill));
    // Crafting uses the right item layout too, but with the craft pane in place of the list.
    if (m_UiScrollItem) Show(m_UiScrollItem->getUiScroll(), !is(SubState::Craft));
    Show(m_UiPaneCraft, is(SubState::Craft));
}

// ---- Tabs ----

void NUiGameInven::SetSelectStatusMenu(int tab) {
    // Tapping the selected tab does nothing, even if the sub type has moved on since.
    if (tab == m_StatusTabs.GetSelected()) return;
    m_StatusTabs.Select(tab);
    switch (tab) {
        case kHeroTab:
            // The hero list keeps its class tab between visits to the page, while the item page
            // below goes back to its first tab.
            SetSelectHeorMenu(m_HeroTabs.GetSelected());
            SetSubUiType(ToInt(SubState::Hero));
            break;
        case kSkillTab: SetSubUiType(ToInt(SubState::Skill)); break;
        case kItemTab:
            SetSelectItemMenu(0);
            SetSubUiType(ToInt(SubState::Items));
            break;
        default: break;
    }
    SetVisibleEquipSelectUi(false);
    UpdateStatusInfo(false);
}

void NUiGameInven::SetSelectHeorMenu(int tab) {
    if (!m_HeroTabs.Select(tab)) return;
    SetVisibleEquipSelectUi(false);
    // The filter has to be in place before UpdateHero updates the list.
    if (m_UiScrollChar) m_UiScrollChar->m_nClassFilter = ClassFilterOfTab(tab);
    UpdateHero();
}

void NUiGameInven::SetSelectItemMenu(int tab) {
    // Noted before the test below, because a tab that was already selected is being looked at too.
    // After CheckItemNew has emptied the list, coming back to the same tab must enter it again.
    if (!Contains(m_vecCheckItemMenu, tab)) m_vecCheckItemMenu.push_back(tab);
    if (!m_ItemTabs.Select(tab)) return;
    if (m_UiScrollItem) m_UiScrollItem->m_eItemKind = NUiScrollItemInfo::KindOfTab(tab);
    g_pNMyInfo->SortItem(g_pNMyInfo->m_nItemSortType);
    UpdateItem();
}

void NUiGameInven::SetSelectSkillMenu(int tab) {
    if (!m_SkillTabs.Select(tab)) return;
    SetVisibleEquipSelectUi(false);
    // Only the panes inside the skill layout change; the sub type stays Skill.
    Show(m_UiPaneSkillNormal, tab == kSkillsTab);
    Show(m_UiPaneSkillAttr, tab == kAttributesTab);
    Show(m_UiPaneSkillSet, tab == kSetBuffsTab);
}

// ---- Lists ----

void NUiGameInven::UpdateHero() {
    g_pNMyInfo->SortCharInfo(g_pNMyInfo->m_nCharSortType);
    if (m_UiScrollChar) m_UiScrollChar->UpdateList();
}

void NUiGameInven::RefreshHero() {
    // Leaves the order of the heroes alone, unlike UpdateHero, which sorts them first.
    if (m_UiScrollChar) m_UiScrollChar->ReUpdateList();
}

void NUiGameInven::UpdateItem() {
    g_pNMyInfo->SortItem(g_pNMyInfo->m_nItemSortType);
    if (m_UiScrollItem) m_UiScrollItem->UpdateList();
    UpdateItemUseSlot();
}

void NUiGameInven::RefreshItem() {
    if (m_UiScrollItem) m_UiScrollItem->ReUpdateList();
}

NUiScrollBase* NUiGameInven::getUiScrollItem() const {
    // Not inline in the header like getUiScrollChar: converting to the base class needs the full
    // definition of the list.
    return m_UiScrollItem;
}

void NUiGameInven::StepHero(int step) {
    g_pNMyInfo->SetSelectHeroIdx(g_pNMyInfo->GetSelectHeroIdx() + step);
    RefreshHero();
    RefreshItem();
    // The details of a worn item on the left would still be those of the previous hero.
    OnClearEquipItem();
}

void NUiGameInven::OnHeroSortUp(NUiPane* sender) {
    if (auto* sort = g_pNPopUpMgr->AddPopUp<NUiGamePopUpSort>()) {
        // One popup serves both lists, so it is told which one before it is filled. If no popup
        // could be added, the tap has no effect.
        sort->SetOpenType(NUiGamePopUpSort::Kind::Heroes);
        sort->UpdateInfo(sender);
    }
}

void NUiGameInven::OnItemSortUp(NUiPane* sender) {
    if (auto* sort = g_pNPopUpMgr->AddPopUp<NUiGamePopUpSort>()) {
        sort->SetOpenType(NUiGamePopUpSort::Kind::Items);
        sort->UpdateInfo(sender);
    }
}

// ---- Showing and hiding ----

void NUiGameInven::SetUiVisible(bool show, engine::Node* parent) {
    NObject_Character* model = m_CharMain.GetCharacter();
    // Hiding only starts the slide here. The base class hides the screen from OnEndUiClose, so the
    // panels stay visible on their way out.
    if (!show) {
        if (GetSubState() == SubState::Enhance) CheckItemEnOkText();
        // Closed from another page, the screen keeps its noted tabs until a later close from the
        // item page sends them.
        if (GetSubState() == SubState::Items) CheckItemNew();
        m_Panels.Close(*this);
        if (model) g_pNEffectMgr->SetPlayLobbyEnhanceEffectParticl(false, model);
        if (IsVisible(m_UiPaneLimitInfo)) SetVisibleItemLimitInfo(false);
        return;
    }

    // Tells OnCompleteClose that this closing ends a real visit.
    m_bShown = true;
    NUiGame::SetUiVisible(true, parent);
    m_Panels.Open(*this);
    UpdateStatusInfo(false);
    UpdateItemUseSlot();
    UpdateItemSlotCount();
    if (IsVisible(m_UiPaneRightHeroLayout)) RefreshHero();
    if (IsVisible(m_UiPaneRightItemLayout)) RefreshItem();
    // OnEndUiClose goes back to this hero if the player leaves with a piece hero selected.
    m_nSaveHeroNID = g_pNMyInfo->m_nSelectHeroNID;
    // Fetched again instead of using `model`, which was read before UpdateStatusInfo ran.
    if (NObject_Character* figure = m_CharMain.GetCharacter()) {
        g_pNEffectMgr->SetPlayLobbyEnhanceEffectParticl(true, figure);
    }
    UpdateCharNew();
    UpdateSkillNew();
    UpdateItem();

    NUiGameLobbyMgr& switchboard = screens::Switchboard();
    if (switchboard.m_eInvenReturnType >= eLOBBY_UI_TYPE::Hub) SetSelectStatusMenu(kItemTab);
    // A tab that another screen asked for is taken once.
    if (const int menu = std::exchange(switchboard.m_nInvenStatusMenu, NUiGameLobbyMgr::kNoMenu); menu >= 0) {
        // Comes after the choice of the item tab, so the requested tab wins: a request for 1 ends
        // on the skill page.
        SetSelectStatusMenu(menu);
    }
}

// The new marks of the tabs shown are cleared on the server when the player leaves the list.
void NUiGameInven::CheckItemNew() {
    for (const int tab : m_vecCheckItemMenu) g_Http->SendSetItemNewReq(static_cast<ItemTab>(tab));
    m_vecCheckItemMenu.clear();
}

void NUiGameInven::OnCompleteClose() {
    NUiGame::OnCompleteClose();
    // A first visit is built, and hidden, after the screen that sent the player here has said where to lead back to.
    if (!std::exchange(m_bShown, false)) return;
    NUiGameLobbyMgr& switchboard = screens::Switchboard();
    // The route back holds for one visit. Left in place, it would open the item tab on the next
    // visit as well, since SetUiVisible tests it.
    switchboard.m_eInvenReturnType = eLOBBY_UI_TYPE::None;
    switchboard.m_nInvenReturnValue = NUiGameLobbyMgr::kNoMenu;
}

void NUiGameInven::OnEndUiOpen(engine::Node* pane) {
    NUiGame::OnEndUiOpen(pane);
    // The slide of either panel ends here, and only the right one counts, so that what follows
    // happens once for each opening.
    if (!m_Panels.IsRightPanel(pane)) return;
    if (g_pNScript->GetIsPlayScript()) {
        const bool potions = g_pNScript->GetTutorialID() == kPotionTutorial;
        // A script already running has been waiting for this screen. It goes on with the key for
        // its tutorial, 63 for potions and 7 otherwise, and no other tutorial is started.
        g_pNScript->SetPause(false, potions ? kPotionScriptKey : kScreenScriptKey);
        return;
    }
    StartTutorial();
}

void NUiGameInven::StartTutorial() const {
    // At most one tutorial plays for each opening, and each needs an earlier one: 10 after 3, 9
    // after 10, 51 after 9. A player who has seen 3 and 10 but not 9 gets 9.
    if (!Seen(kHeroTutorial) && Seen(kFirstBattleTutorial)) return g_pNScript->PlayScriptTutorial(kHeroTutorial);
    if (!Seen(kEnhanceTutorial) && Seen(kHeroTutorial)) return g_pNScript->PlayScriptTutorial(kEnhanceTutorial);
    if (!Seen(kItemPageTutorial) && Seen(kEnhanceTutorial)) g_pNScript->PlayScriptTutorial(kItemPageTutorial);
}

void NUiGameInven::OnEndUiClose(engine::Node* pane) {
    NUiGame::OnEndUiClose(pane);
    if (!m_Panels.IsRightPanel(pane)) return;
    // A piece hero can be looked at here but does not stay selected after the screen closes.
    if (g_pNMyInfo->GetIsPieceHero(g_pNMyInfo->m_nSelectHeroNID)) g_pNMyInfo->SetSelectHeroNID(m_nSaveHeroNID);
    // The base class version on purpose: the override would start the slide again instead of
    // hiding the screen.
    NUiGame::SetUiVisible(false);
    // Leaving has tutorials of its own, again one at most: 5 once 52 is seen, otherwise 8 once 6
    // is seen.
    if (Seen(kHubTutorial) && !Seen(kSkillTutorial)) return g_pNScript->PlayScriptTutorial(kSkillTutorial);
    if (!Seen(kEquipTutorial) && Seen(kPotionTutorial)) g_pNScript->PlayScriptTutorial(kEquipTutorial);
}

// ---- Tutorial targets ----

NUiButton* NUiGameInven::GetHeroStatusUiBtn(int tab) const {
    // The pointer is borrowed; the tab bar keeps the button.
    return tab >= 0 && tab < m_StatusTabs.GetCount() ? m_StatusTabs[tab].m_UiBtn.get() : nullptr;
}

NUiButton* NUiGameInven::GetHeroMenuUiBtn(int tab) const {
    return tab >= 0 && tab < m_HeroTabs.GetCount() ? m_HeroTabs[tab].m_UiBtn.get() : nullptr;
}

NUiButton* NUiGameInven::GetItemMenuUiBtn(int tab) const {
    return tab >= 0 && tab < m_ItemTabs.GetCount() ? m_ItemTabs[tab].m_UiBtn.get() : nullptr;
}

NUiButton* NUiGameInven::GetSkillUpUiBtn(int row) const {
    // A row without a skill gives null, and so does the function.
    const stUiSkillInfo* skill = m_SkillRows.GetSkill(row);
    return skill ? skill->m_UiBtnEnhance.get() : nullptr;
}

NUiButton* NUiGameInven::GetQuickSlotUiBtn(int slot) const {
    return m_PotionSlots.GetSelectButton(slot);
}

NUiButton* NUiGameInven::GetHeroUiBtn(int heroId) const {
    // The list exists only once Init has created it; until then the answer is null.
    return m_UiScrollChar ? m_UiScrollChar->GetBtnFromID(heroId) : nullptr;
}

NUiButton* NUiGameInven::GetEquipItemBtn(int slot) const {
    // AtOrNull does the range check that the tab getters write out.
    const stUiEquipSlot* equip = AtOrNull(m_EquipSlots, slot);
    return equip ? equip->m_UiBtn.get() : nullptr;
}

NUiButton* NUiGameInven::GetItemUiBtn(int position) const {
    return m_UiScrollItem ? m_UiScrollItem->GetItemBtnIdx(position) : nullptr;
}

NUiButton* NUiGameInven::GetItemUiBtnID(int itemId) const {
    return m_UiScrollItem ? m_UiScrollItem->GetItemBtnID(itemId) : nullptr;
}
