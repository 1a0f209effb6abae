/*
 * Lists the zones held in NMyInfo and marks which are open to the player's level. The selection
 * lives in NMyInfo, not in the rows: a tap writes the zone's id there and has the list update, and
 * SetItemInfo then compares each row's zone with it. Each row remembers the id it last showed,
 * which is what its tap reads.
 */
#include "ui/lists/NUiScrollColloseumInfo.h"

#include "core/NHelper.h"
#include "state/NMyInfo.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag { kButton = 19, kBackground = 20, kLevel = 21, kLock = 22, kSelection = 23 };
enum Frame { kLockedFrame = 2, kOpenFrame = 3 };

constexpr engine::Color3 kLockedColor{250, 175, 136};
constexpr engine::Color3 kSelectedColor{255, 230, 132};
constexpr engine::Color3 kOpenColor{255, 255, 255};

}  // namespace

int NUiScrollColloseumInfo::GetMaxUiItemCount() const {
    return SizeOf(g_pNMyInfo->m_vecColloseumInfo);
}

void NUiScrollColloseumInfo::BindRow(stUIColloseumItem& row, const WidgetScope& widgets) {
    row.m_UiPane = widgets.GetRootPane();
    // The row is bound by reference, so a tap reads the id that the row holds by then; a copy
    // would keep the 0 from before the first fill.
    row.m_UiBtn = widgets.BindTap(kButton, &NUiScrollColloseumInfo::OnSlotBtnUp, std::cref(row));
    row.m_UiPaneBg = widgets.Find(kBackground);
    row.m_UiPaneLock = widgets.Find(kLock);
    row.m_UiTextLevel = widgets.FindText(kLevel);
    row.m_UiPaneSelect = widgets.Find(kSelection);
}

void NUiScrollColloseumInfo::SetItemInfo(stUIColloseumItem& row, int index) {
    const stColloseumInfo* zone = g_pNMyInfo->GetColloseumInfo(index);
    if (!zone) return;
    row.m_nColloseumID = zone->nID;
    const bool selected = zone->nID == g_pNMyInfo->m_nSelectColloseumID;
    const int level = g_pNMyInfo->m_nUserLevel;
    // Both ends count as open: a zone from 10 to 20 takes levels 10 and 20 but not 21.
    const bool open = zone->nMin <= level && level <= zone->nMax;

    Show(row.m_UiPaneSelect, selected);
    SetText(row.m_UiTextLevel, fmt::format("{}~{}", NHelper::GetLevelText(zone->nMin), zone->nMax));
    // Locked comes before selected, so a selected zone out of the player's range keeps the locked
    // colour.
    SetFontColor(row.m_UiTextLevel, !open ? kLockedColor : selected ? kSelectedColor : kOpenColor);
    SetFrame(row.m_UiPaneBg, open ? kOpenFrame : kLockedFrame);
    Show(row.m_UiPaneLock, !open);
}

// A locked zone can be selected too; the battle button checks the level.
void NUiScrollColloseumInfo::OnSlotBtnUp(const stUIColloseumItem& row) {
    if (row.m_nColloseumID <= 0 || row.m_nColloseumID == g_pNMyInfo->m_nSelectColloseumID) return;
    g_pNMyInfo->m_nSelectColloseumID = row.m_nColloseumID;
    ReUpdateList();
}

void NUiScrollColloseumInfo::UpdateListSelectID(int n) {
    NUiScrollView* view = getUiScroll();
    NUiPane* container = getUiPaneItem();
    NUiPane* rowTemplate = getUiPaneBase();
    if (!view || !container || !rowTemplate) return;
    // Row n starts n - 1 row heights further on: n = 3 with rows 80 high adds 160.
    const float y = container->getPositionY() + static_cast<float>(n - 1) * rowTemplate->getContentSize().height;
    view->setLocateContainer({0, y});
}
