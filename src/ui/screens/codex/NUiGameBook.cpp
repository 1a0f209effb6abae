/*
 * Builds the frame of the codex and steers it: it loads the layout, binds four rows of tabs,
 * slides the two halves in and out and decides which panes are on show. Init fills the catalogue
 * before it creates the lists that read from it, and leaves the screen hidden. A tapped tab
 * arrives as an index, which selects the tab and then filters a list or switches panes. The
 * content comes from UpdateHero, UpdateSkill and UpdateItem, and m_ePage tells them and the panes
 * which page is current.
 */
#include "ui/screens/codex/NUiGameBook.h"

#include "ui/lists/NUiScrollSetBuffInfo.h"
#include "ui/lists/heroes/NUiScrollCharInfo.h"
#include "ui/lists/items/NUiScrollItemInfo.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/heroes/ClassTabs.h"

namespace {

enum Tag {
    kRightSlide = 2,
    kRightHeroPane = 3,
    kFirstHeroTab = 5,
    kFirstItemTab = 69,
    kRightItemPane = 67,
    kRightSkillPane = 182,
    kFirstSkillTab = 184,
    kSkillsPane = 194,
    kAttributesPane = 261,
    kSetBuffsPane = 328,
    kLeftSlide = 383,
    kFirstPageTab = 385,
    kLeftHeroPane = 403,
    kLeftItemPane = 511,
};
enum Text {
    kHeroes = 25,
    kSkills = 30,
    kEquipment = 31,
    kWeapons = 33,
    kAccessories = 34,
    kJewels = 35,
    kConsumables = 56,
    kSkillList = 58,
    kArmour = 658,
    kAttributes = 666,
    kSetBuffs = 929,
    kWings = 1932,
};

// Neighbouring tabs lie three tags apart in the layout, so the page tabs are 385, 388 and 391.
constexpr int kTabTagStep = 3;

// The item tabs, in their order on the screen; the last one is never offered.
struct CodexItemTab {
    int caption;
    ItemKind kind;
};
// The position in this table is the tab's index: BindMenus adds the tabs in this order and
// SetSelectItemMenu looks the kind up by it.
constexpr CodexItemTab kItemTabs[] = {
    {kWeapons, ItemKind::Weapon}, {kArmour, ItemKind::Armor}, {kAccessories, ItemKind::Accessory},
    {kJewels, ItemKind::Jewel},   {kWings, ItemKind::Wing},   {kConsumables, ItemKind::Consumable}};

}  // namespace

// Defaulted here and not in the header, which merely declares the list classes that the retained
// members point to.
NUiGameBook::NUiGameBook() = default;
NUiGameBook::~NUiGameBook() = default;

bool NUiGameBook::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_book.ngui")) return false;
    m_UiPaneLeftChar = Find(kLeftHeroPane);
    m_UiPaneLeftItem = Find(kLeftItemPane);
    m_UiPaneRightHero = Find(kRightHeroPane);
    m_UiPaneRightSkill = Find(kRightSkillPane);
    m_UiPaneRightItem = Find(kRightItemPane);
    InitCharList();
    InitItemLIst();
    m_Panels.Bind(*this, kLeftSlide, kRightSlide);

    BindMenus();
    // The order must match the skill tabs, since SetSelectSkillMenu shows the pane whose index
    // equals the tab's.
    m_SkillSubPanes = {Find(kSkillsPane), Find(kAttributesPane), Find(kSetBuffsPane)};
    BindHeroPage();
    BindItemPage();
    CreateLists();

    // The screen waits, hidden, for the switchboard to show it.
    NUiGame::SetUiVisible(false, parent);
    return true;
}

void NUiGameBook::BindMenus() {
    // The order must follow the values of Page, because SetSelectLeftMenu casts the tab's index to
    // it.
    for (int page = 0; const int caption : {kHeroes, kSkills, kEquipment}) {
        m_PageTabs.Add(*this, kFirstPageTab + kTabTagStep * page++, caption);
    }
    m_PageTabs.BindTaps(*this, &NUiGameBook::SetSelectLeftMenu);
    AddClassTabs(m_HeroTabs, *this, kFirstHeroTab);
    m_HeroTabs.BindTaps(*this, &NUiGameBook::SetSelectHeroMenu);
    for (int tab = 0; const CodexItemTab& item : kItemTabs) {
        m_ItemTabs.Add(*this, kFirstItemTab + kTabTagStep * tab++, item.caption);
    }
    m_ItemTabs.BindTaps(*this, &NUiGameBook::SetSelectItemMenu);
    // The catalogue takes in no consumables, so this tab would filter down to an empty list.
    Hide(m_ItemTabs[SizeOf(kItemTabs) - 1].m_UiBtn);
    for (int tab = 0; const int caption : {kSkillList, kAttributes, kSetBuffs}) {
        m_SkillTabs.Add(*this, kFirstSkillTab + kTabTagStep * tab++, caption);
    }
    m_SkillTabs.BindTaps(*this, &NUiGameBook::SetSelectSkillMenu);
}

void NUiGameBook::SetUiVisible(bool show, engine::Node* parent) {
    if (!show) {
        // The screen hides once its right half has left.
        if (isVisible()) m_Panels.Close(*this);
        return;
    }
    NUiGame::SetUiVisible(true, parent);
    m_Panels.Open(*this);
    // On the first opening m_ePage is None, so this fills the hero page. If the screen was left on
    // that page, the call returns at once and just the tabs below are reset.
    SetSelectLeftMenu(static_cast<int>(Page::Heroes));
    SetSelectHeroMenu(0);
    SetSelectItemMenu(0);
    SetSelectSkillMenu(0);
}

void NUiGameBook::OnEndUiClose(engine::Node* pane) {
    NUiGame::OnEndUiClose(pane);
    // The base version is called on purpose: this class's own SetUiVisible(false) would start the
    // closing slide again.
    if (m_Panels.IsRightPanel(pane)) NUiGame::SetUiVisible(false);
}

void NUiGameBook::SetSelectLeftMenu(int page) {
    if (page == static_cast<int>(m_ePage) || page < 0 || page >= m_PageTabs.GetCount()) return;
    // The page changes before it is filled, because UpdateHero reads m_ePage to decide whether the
    // skills need an update too.
    m_ePage = static_cast<Page>(page);
    switch (m_ePage) {
        case Page::Skills: UpdateSkill(); break;
        case Page::Items:
            SetSelectItemMenu(0);
            UpdateItem();
            break;
        default: SetSelectHeroMenu(0); UpdateHero();
    }
    m_PageTabs.Select(page);
    UpdateVisiblePane();
    // Leaving a page gives up a running preview: Update may then put the figure back, and the next
    // preview is accepted.
    m_bSkillPlaying = false;
}

void NUiGameBook::UpdateVisiblePane() {
    if (!m_UiPaneLeftChar || !m_UiPaneLeftItem || !m_UiPaneRightHero || !m_UiPaneRightSkill || !m_UiPaneRightItem) {
        return;
    }
    // The hero list serves both the hero page and the skill page.
    Show(m_UiPaneLeftChar, m_ePage != Page::Items);
    Show(m_UiPaneLeftItem, m_ePage == Page::Items);
    Show(m_UiPaneRightHero, m_ePage == Page::Heroes);
    Show(m_UiPaneRightSkill, m_ePage == Page::Skills);
    Show(m_UiPaneRightItem, m_ePage == Page::Items);
}

void NUiGameBook::SetSelectHeroMenu(int tab) {
    if (!m_HeroTabs.Select(tab) || !m_UiScrollChar) return;
    m_UiScrollChar->m_nClassFilter = ClassFilterOfTab(tab);
    m_UiScrollChar->UpdateList();
}

void NUiGameBook::SetSelectItemMenu(int tab) {
    if (!m_ItemTabs.Select(tab) || !m_UiScrollItem) return;
    // An index beyond the table shows items of any kind.
    m_UiScrollItem->m_eItemKind = tab < SizeOf(kItemTabs) ? kItemTabs[tab].kind : ItemKind::Any;
    m_UiScrollItem->UpdateList();
}

void NUiGameBook::SetSelectSkillMenu(int tab) {
    if (!m_SkillTabs.Select(tab)) return;
    for (int index = 0; index < SizeOf(m_SkillSubPanes); ++index) Show(m_SkillSubPanes[index], index == tab);
    m_bSkillPlaying = false;
}
