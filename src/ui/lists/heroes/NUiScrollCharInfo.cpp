/*
 * Builds and fills the hero grid: a table of layouts gives the widget tags of the first column,
 * and the further columns reach theirs by a fixed shift. SetScrollUiType sets the type and column
 * count, AddItem lets a row be built only when the type has a layout, and BindRow creates the
 * row's slots and connects their buttons. On refresh, GetMaxUiItemCount turns the number of heroes
 * into rows, and SetItemInfo turns a row index back into hero indices for GetEntry. Heroes come
 * from the player, the codex screen or the guild's mercenaries, under the same filters for
 * counting and for fetching.
 */
#include "ui/lists/heroes/NUiScrollCharInfo.h"

#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/codex/NUiGameBook.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

using engine::kNoTag;

enum Text { kExperience = 39, kPieces = 40, kClass = 698 };

// The tags are those of the first column.
struct RowLayout {
    // Column n finds its widgets at the listed tag plus n times columnTagStep. The step equals the
    // span of tags one column uses: in kInventoryRow these run from 286 to 306, which makes 21, so
    // the button of the second column is 287 + 21 = 308.
    int columns;
    int columnTagStep;
    stCharSlotUi::Tags slot;
    int name;
    // Fields from here on default to kNoTag, so a layout names only the widgets it has and
    // BindSlot passes over the rest.
    int stat = kNoTag;
    int pieceFrame = kNoTag;
    int barLabel = kNoTag;
    int bar = kNoTag;
    int barText = kNoTag;
    int readyAni = kNoTag;
    int selection = kNoTag;
    int mercenaryUses = kNoTag;
    int flag = kNoTag;
    int heroClass = kNoTag;
    // The one text that never changes.
    WidgetScope::stCaption caption = {kNoTag, 0};
};

// clang-format off
constexpr RowLayout kInventoryRow = {
    .columns = 2, .columnTagStep = 21,
    .slot = {.pane = 286, .button = 287, .background = 290, .portrait = 291, .grade = 306, .level = 301},
    .name = 293, .stat = 295, .bar = 299, .barText = 300, .readyAni = 302, .selection = 303,
    .caption = {297, kPieces}};
constexpr RowLayout kCodexRow = {
    .columns = 2, .columnTagStep = 17,
    .slot = {.pane = 31, .button = 32, .background = 35, .portrait = 36, .grade = 44, .level = 39},
    .name = 38, .readyAni = 40, .selection = 41, .heroClass = 47,
    .caption = {46, kClass}};
constexpr RowLayout kExpRow = {
    .columns = 2, .columnTagStep = 20,
    .slot = {.pane = 26, .button = 27, .background = 30, .portrait = 31, .grade = 45, .level = 41},
    .name = 33, .stat = 35, .barLabel = 37, .bar = 39, .barText = 40, .selection = 42,
    .caption = {37, kExperience}};
// The only layout with three columns; the last is shifted by 42, which puts its button at 78.
constexpr RowLayout kPreparationRow = {
    .columns = 3, .columnTagStep = 21,
    .slot = {.pane = 35, .button = 36, .background = 39, .portrait = 40, .grade = 54, .level = 50},
    .name = 42, .stat = 44, .pieceFrame = 45, .barLabel = 46, .bar = 48, .barText = 49, .selection = 51,
    .mercenaryUses = 55,
    .caption = {46, kPieces}};
constexpr RowLayout kMercenaryRow = {
    .columns = 2, .columnTagStep = 16,
    .slot = {.pane = 143, .button = 144, .background = 147, .portrait = 148, .grade = 157, .level = 150},
    .name = 151, .stat = 153, .mercenaryUses = 154, .flag = 158};
// clang-format on

const RowLayout* FindLayout(HeroListType type) {
    switch (type) {
        case HeroListType::Inventory: return &kInventoryRow;
        case HeroListType::Codex: return &kCodexRow;
        case HeroListType::ExpPotion:
        case HeroListType::Avatar: return &kExpRow;
        case HeroListType::GuildMercenaries: return &kMercenaryRow;
        // This type has no rows of its own. The null makes AddItem build nothing and
        // SetScrollUiType keep the former column count.
        case HeroListType::SetBuff: return nullptr;
        // The party and defence lists land here, and so would a newly added type without a case.
        default: return &kPreparationRow;
    }
}

void BindSlot(stUiCharSlot& slot, const WidgetScope& widgets, const RowLayout& layout) {
    // The widget class is deduced from the member, so each call looks up the type that the member
    // holds. A missing tag leaves the member untouched.
    const auto bind = [&]<class Widget>(engine::Retained<Widget>& member, int tag) {
        if (tag != kNoTag) member = widgets.Find<Widget>(tag);
    };
    slot.m_CharSlot.Bind(widgets, layout.slot);
    bind(slot.m_UiTextName, layout.name);
    bind(slot.m_UiTextBattlePow, layout.stat);
    bind(slot.m_UiPanePiece, layout.pieceFrame);
    bind(slot.m_UiTextPieceList, layout.barLabel);
    bind(slot.m_UiBarPiece, layout.bar);
    bind(slot.m_UiTextPiece, layout.barText);
    bind(slot.m_UiPaneReadyAni, layout.readyAni);
    bind(slot.m_UiPaneSelect, layout.selection);
    bind(slot.m_UiTextUseMercenary, layout.mercenaryUses);
    bind(slot.m_UiPaneFlag, layout.flag);
    bind(slot.m_UiTextClass, layout.heroClass);
    if (layout.caption.tag != kNoTag) widgets.SetCaptions({layout.caption});
}

}  // namespace

void NUiScrollCharInfo::SetScrollUiType(HeroListType type) {
    m_eScrollUiType = type;
    if (const RowLayout* layout = FindLayout(type)) m_nColumnCount = layout->columns;
}

void NUiScrollCharInfo::AddItem() {
    // BindRow uses the layout without a null check and relies on this condition.
    if (FindLayout(m_eScrollUiType)) NUiScrollList::AddItem();
}

void NUiScrollCharInfo::BindRow(stUiCharListItem& row, const WidgetScope& widgets) {
    // A finger that leaves the button ends a hold, however it leaves.
    constexpr auto kLeaves = eCONTROL_EVENT::DragExit | eCONTROL_EVENT::UpOutside | eCONTROL_EVENT::Cancel;

    const RowLayout* layout = FindLayout(m_eScrollUiType);
    // Sized once, before the slots are bound: the handlers below keep references to the slots, and
    // a later growth of the vector would leave them dangling.
    row.m_vecSlot.resize(layout->columns);
    for (int column = 0; column < layout->columns; ++column) {
        stUiCharSlot& slot = row.m_vecSlot[column];
        BindSlot(slot, widgets.Shifted(column * layout->columnTagStep), *layout);

        NUiButton* button = slot.m_CharSlot.m_UiBtn;
        if (!button) continue;
        widgets.BindTap(button, &NUiScrollCharInfo::OnSlotBtnUp, std::cref(slot));
        // FindLayout returns the addresses of the constants, so comparing pointers tells the
        // layouts apart.
        if (layout == &kPreparationRow) button->m_eSound = eBUTTON_SOUND::Equip;
        // The Avatar list shares this layout and gets the same bindings, but a hold feeds nothing
        // there, because GetPotionPopUp finds no potion popup as its host.
        if (layout == &kExpRow) {
            // The press must outlast the long press, so that the release still reaches OnSlotBtnUp
            // and can end the feeding.
            button->m_bKeepPressAfterLongPress = true;
            widgets.Bind(button, eCONTROL_EVENT::LongPress, &NUiScrollCharInfo::OnSlotBtnDownTime, std::cref(slot));
            widgets.Bind(button, kLeaves, &NUiScrollCharInfo::OnSlotBtnDragExit);
        }
    }
}

// Each animation is loaded and halted at once with its pane hidden, so no slot shows it until its
// hero qualifies. Rows added after this call are not covered.
void NUiScrollCharInfo::CreateReadyAni() {
    for (stUiCharListItem& row : m_Rows) {
        for (stUiCharSlot& slot : row.m_vecSlot) {
            slot.m_pAniReady.Play(slot.m_UiPaneReadyAni, "ui_Heroup_ready.nani");
            slot.m_pAniReady.Pause();
            Hide(slot.m_UiPaneReadyAni);
        }
    }
}

// GuildBattleParty counts as well, although it uses the preparation layout: its heroes are the
// guild's mercenaries, not the player's own.
bool NUiScrollCharInfo::ListsMercenaries() const {
    return m_eScrollUiType == HeroListType::GuildBattleParty || m_eScrollUiType == HeroListType::GuildMercenaries;
}

// GetEntry must choose the same source and pass the same filters, or the index of a slot would
// point to a different hero than the count allows for. The two calls on g_pNMyInfo take the class
// filter and the list type in opposite order.
int NUiScrollCharInfo::GetEntryCount() const {
    if (ListsMercenaries()) return g_pNGuildInfo->GetGuildMercenaryCountWithClass(m_nClassFilter);
    if (m_eScrollUiType == HeroListType::Codex) {
        const NUiGameBook* codex = screens::Switchboard().getUiGameBook();
        // Without the codex screen the list is simply empty.
        return codex ? codex->GetCharCountWithClass(m_nClassFilter) : 0;
    }
    return g_pNMyInfo->GetCharInfoCountWithClass(m_nClassFilter, m_eScrollUiType, m_nMinGrade, m_nMinLevel,
                                                 m_nMaxLevel);
}

const stCharInfo* NUiScrollCharInfo::GetEntry(int index) const {
    if (ListsMercenaries()) return g_pNGuildInfo->GetGuildMercenaryIdxWithClass(index, m_nClassFilter);
    if (m_eScrollUiType == HeroListType::Codex) {
        const NUiGameBook* codex = screens::Switchboard().getUiGameBook();
        return codex ? codex->GetCharInfoIdxWithClass(index, m_nClassFilter) : nullptr;
    }
    return g_pNMyInfo->GetCharInfoIdxWithClass(index, m_eScrollUiType, m_nClassFilter, m_nMinGrade, m_nMinLevel,
                                               m_nMaxLevel);
}

int NUiScrollCharInfo::GetMaxUiItemCount() const {
    return GetRowCount(GetEntryCount(), m_nColumnCount);
}

void NUiScrollCharInfo::SetItemInfo(stUiCharListItem& row, int index) {
    // Entries run left to right, then down: with three columns, row 2 starts at entry 6 and its
    // slots take 6, 7 and 8. The last row may have slots without a hero, so the overload for a
    // slot takes a pointer.
    int entry = index * m_nColumnCount;
    for (stUiCharSlot& slot : row.m_vecSlot) SetItemInfo(slot, GetEntry(entry++));
}

// Searches the built slots, not the hero data, so the answer depends on what the rows show now and
// should be fetched again after a refresh.
NUiButton* NUiScrollCharInfo::GetBtnFromID(int heroId) const {
    for (const stUiCharListItem& row : m_Rows) {
        for (const stUiCharSlot& slot : row.m_vecSlot) {
            if (slot.m_nCharNID == heroId && slot.m_CharSlot.m_UiBtn) return slot.m_CharSlot.m_UiBtn;
        }
    }
    return nullptr;
}

engine::Vec2 NUiScrollCharInfo::GetBtnWorldPos(int heroId) const {
    const NUiButton* button = GetBtnFromID(heroId);
    // The zero position stands for a hero that is not shown; a caller that must tell it from a
    // real position can ask GetBtnFromID.
    return button ? button->getWorldPosition() : engine::Vec2{};
}
