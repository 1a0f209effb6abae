/*
 * Lists the party sets that one hero belongs to and works out which of them the player's heroes
 * complete. SetHeroID looks up the hero on the visible screen, fills m_SetBuffMap and refreshes
 * the list; GetSets then serves both the row count and the row contents from that map. SetItemInfo
 * judges each row alone, and UpdateActiveInfo afterwards compares the rows with one another, so it
 * has to follow whatever refills a row: a full update or a scroll step either way.
 */
#include "ui/lists/NUiScrollSetBuffInfo.h"

#include <map>

#include "data/GameText.h"
#include "data/HeroTables.h"
#include "data/TextTables.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/codex/NUiGameBook.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiResizePane.h"

namespace {

// From the row's pane, which is the list's template.
enum RowTagOffset {
    kBackground = 1,
    kTitle = 6,
    kRequirement = 7,
    kAppliedMark = 8,
    kFirstPlace = 12,
    kSetGrade = 50,
    kAppliedEdge = 51,
};
// From a place's button.
enum PlaceTagOffset { kPortraitBackground = 1, kPortrait = 3, kPlaceSelect = 5, kPlaceGrade = 7, kLock = 8 };
enum Text { kNeedsHeroes = 930, kNeedsClasses = 931 };

// The place buttons lie at offsets 12, 21, 30 and 39. The last place's lock is at 39 + 8 = 47,
// just short of kSetGrade at 50.
constexpr int kPlaceTagStep = 9;
constexpr engine::Color3 kUnqualifiedColor{128, 128, 128};

// Tells whether the player meets one place of a set. What the value means depends on matchBy: a
// hero id, which needs that very hero at the grade or above, or a class, where one fitting hero is
// enough. With needGrade 2, a hero of grade 2 passes and one of grade 1 does not.
bool IsQualified(const TblPartyBuff& set, int value) {
    switch (set.matchBy) {
        case PartyBuffMatch::HeroId: {
            const stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(value);
            return hero && hero->nGrade >= 0 && hero->nGrade >= set.needGrade;
        }
        case PartyBuffMatch::HeroClass:
            return g_pNMyInfo->GetCharInfoCountWithClass(value, HeroListType::SetBuff, set.needGrade) >= 1;
    }
    return false;
}

}  // namespace

void NUiScrollSetBuffInfo::BindRow(stUiSetBuffInfo& row, const WidgetScope& widgets) {
    // The offsets count from the template pane's own tag, so the same enumerators serve whatever
    // tag that pane has.
    const WidgetScope rowScope = widgets.Shifted(getUiPaneBase()->getTag());
    row.m_UiPane = widgets.GetRootPane();
    row.m_UiPaneBg = rowScope.Find(kBackground);
    row.m_UiTextTitle = rowScope.FindText(kTitle);
    row.m_UiTextName = rowScope.FindText(kRequirement);
    row.m_UiPaneApply = rowScope.Find(kAppliedMark);
    row.m_Grade.m_UiPaneImg = rowScope.Find(kSetGrade);
    row.m_UiResizeEdge = rowScope.Find<NUiResizePane>(kAppliedEdge);
    for (int index = 0; index < stUiSetBuffInfo::kPlaceCount; ++index) {
        // For index 2 the scope starts at 12 + 2 * 9 = 30, so the button is at offset 0 from there
        // and the portrait at 33.
        const WidgetScope place = rowScope.Shifted(kFirstPlace + index * kPlaceTagStep);
        stSetCharSlotUi& slot = row.m_Places[index];
        slot.m_UiBtn = place.FindButton(0);
        slot.m_UiPaneCharImgBg = place.Find(kPortraitBackground);
        slot.m_UiPaneCharImg = place.Find(kPortrait);
        slot.m_UiResizeSelect = place.Find<NUiResizePane>(kPlaceSelect);
        slot.m_Grade.m_UiPaneImg = place.Find(kPlaceGrade);
        slot.m_UiPaneLock = place.Find(kLock);
        // In the codex the places are only pictures.
        if (m_eListType == ListType::Inventory) place.BindTap(slot.m_UiBtn, &NUiScrollSetBuffInfo::OnCharBtnUp);
    }
}

// Null when the map holds nothing for the current hero; GetMaxUiItemCount turns that into 0 rows.
const std::vector<NTblPartyBuff::stPartyBuffInfo>* NUiScrollSetBuffInfo::GetSets() const {
    const auto found = m_SetBuffMap.find(m_nHeroID);
    return found == m_SetBuffMap.end() ? nullptr : &found->second;
}

int NUiScrollSetBuffInfo::GetMaxUiItemCount() const {
    const auto* sets = GetSets();
    return sets ? SizeOf(*sets) : 0;
}

// The inventory is asked first and reads the player's own heroes; the codex supplies its own
// record of the hero. With neither screen visible the result is null, and SetHeroID stops there.
const stCharInfo* NUiScrollSetBuffInfo::FindShownHero(int heroId) const {
    NUiGameLobbyMgr& switchboard = screens::Switchboard();
    if (screens::IfVisible(switchboard.getUiGameInven())) return g_pNMyInfo->GetCharInfoNID(heroId);
    if (const NUiGameBook* codex = screens::IfVisible(switchboard.getUiGameBook())) {
        return codex->GetHeroInfoNID(heroId);
    }
    return nullptr;
}

void NUiScrollSetBuffInfo::SetHeroID(int heroId) {
    // Cleared before the checks below, so that a hero who cannot be found does not leave the last
    // hero's sets in the map.
    m_SetBuffMap.clear();
    m_nHeroID = heroId;
    const TblHero* row = g_pNTblHero->GetRecord(heroId);
    const stCharInfo* hero = row ? FindShownHero(heroId) : nullptr;
    if (!hero) return;

    // The hero alone, in the first place of an otherwise empty party.
    NTblPartyBuff::Places ids{}, classes{}, grades{};
    ids[1] = classes[1] = grades[1] = -1;
    ids[0] = heroId;
    classes[0] = row->heroClass;
    grades[0] = hero->nGrade;
    // Fills the map under hero ids. GetSets reads it with m_nHeroID, so both must be in place
    // before the list is updated.
    g_pNTblPartyBuff->GetApplyPartyBuff(ids, classes, grades, m_SetBuffMap, true);
    UpdateList();
}

void NUiScrollSetBuffInfo::UpdateList() {
    // The base refills the rows first, since UpdateActiveInfo reads the set id and the active flag
    // that SetItemInfo leaves in them.
    NUiScrollList::UpdateList();
    UpdateActiveInfo();
}

int NUiScrollSetBuffInfo::UpdateUpScrollList() {
    // kNoRow means that no row moved, so the marks still hold. Otherwise a refilled row carries
    // only its own verdict and must be compared with the others again. Callers get 0 for a step
    // that was made, not the base's own result.
    if (NUiScrollList::UpdateUpScrollList() == kNoRow) return kNoRow;
    UpdateActiveInfo();
    return 0;
}

int NUiScrollSetBuffInfo::UpdateDownScrollList() {
    if (NUiScrollList::UpdateDownScrollList() == kNoRow) return kNoRow;
    UpdateActiveInfo();
    return 0;
}

void NUiScrollSetBuffInfo::SetItemInfo(stUiSetBuffInfo& row, int index) {
    const auto* sets = GetSets();
    const NTblPartyBuff::stPartyBuffInfo* entry = sets ? AtOrNull(*sets, index) : nullptr;
    // Reset before the early return, so that a row without an entry takes no part in
    // UpdateActiveInfo.
    row.m_nSetBuffID = 0;
    row.m_bIsActive = false;
    if (!entry || !entry->row) return;

    const TblPartyBuff& set = *entry->row;
    row.m_nSetBuffID = set.partyBuffId;
    if (set.nameId >= 0 && g_pNTblPartyBuffName->GetRecord(set.nameId)) {
        SetText(row.m_UiTextTitle, g_pNTblPartyBuffName->GetRecord(set.nameId)->text);
    }

    bool complete = true;
    for (int place = 0; place < stUiSetBuffInfo::kPlaceCount; ++place) {
        stSetCharSlotUi& slot = row.m_Places[place];
        const int value = set.member[place];
        // Kept for OnCharBtnUp, which finds the place by its button. In a set of classes this is a
        // class number, not a hero id.
        slot.m_nHeroNID = value;
        const bool qualified = IsQualified(set, value);
        // An empty place has no portrait to load.
        NUiHelper::SetCharImg(slot.m_UiPaneCharImg, std::max(value, 0), slot.m_UiPaneCharImgBg, set.needGrade);
        // After the icon, which shows itself for any grade: an empty place has no grade to meet.
        NUiHelper::SetGradeIcon(slot.m_Grade, set.needGrade, 0);
        Show(slot.m_Grade.m_UiPaneImg, value >= 0);
        // No hero has id 0, but class 0 is the warriors: in a set of classes only a negative value is an empty place,
        // and a met place of warriors shows no lock.
        Show(slot.m_UiPaneLock, value < (set.matchBy == PartyBuffMatch::HeroClass ? 0 : 1));
        // Empty places do not count against the set: members 5, 7, -1 and -1 are complete once the
        // heroes 5 and 7 qualify.
        if (value >= 0 && !qualified) complete = false;

        const bool asReference = m_eListType == ListType::Codex;
        // In the codex the buttons are disabled and stay white whether or not the player
        // qualifies, as the rows there are a reference.
        SetEnabled(slot.m_UiBtn, value >= 0 && !asReference);
        const engine::Color3 color = qualified || asReference ? engine::kWhite : kUnqualifiedColor;
        SetColor(slot.m_UiBtn, color);
        if (slot.m_UiBtn) slot.m_UiBtn->SetColorBase(color, true);
    }
    row.m_bIsActive = complete;
    const int requirement = set.matchBy == PartyBuffMatch::HeroId ? kNeedsHeroes : kNeedsClasses;
    // The stored grade plus one goes into the text, so a needGrade of 2 reads as 3.
    SetTextTable(row.m_UiTextName, requirement, set.needGrade + 1);
    NUiHelper::SetGradeIcon(row.m_Grade, set.needGrade, 0);
}

// Works in two passes over the bound rows: the first finds the highest complete set id of each
// group, the second drops the flag of the other rows and sets the marks. With 101 and 103 complete
// in one group, only 103 stays active. The flag is narrowed in place, and a dropped one comes back
// only when SetItemInfo fills the row again.
void NUiScrollSetBuffInfo::UpdateActiveInfo() {
    std::map<int, int> highestOfGroup;
    for (const stUiSetBuffInfo& row : m_Rows) {
        const TblPartyBuff* set = row.m_bIsActive ? g_pNTblPartyBuff->GetRecord(row.m_nSetBuffID) : nullptr;
        if (!set) continue;
        // try_emplace inserts this id only if the group is new and otherwise returns the entry
        // already there, so the maximum below works in both cases.
        int& highest = highestOfGroup.try_emplace(set->setGroup, row.m_nSetBuffID).first->second;
        highest = std::max(highest, row.m_nSetBuffID);
    }
    for (stUiSetBuffInfo& row : m_Rows) {
        // The groups need no matching here: a set has one group, so its id can only be the highest
        // of its own.
        row.m_bIsActive = row.m_bIsActive && std::ranges::any_of(highestOfGroup, [&](const auto& group) {
                              return group.second == row.m_nSetBuffID;
                          });
        const bool applied = m_eListType == ListType::Inventory && row.m_bIsActive;
        Show({row.m_UiPaneApply, row.m_UiPaneBg, row.m_UiResizeEdge}, applied);
        for (const stSetCharSlotUi& slot : row.m_Places) Show(slot.m_UiResizeSelect, applied);
        // The requirement gives way to the applied mark, so a row shows one or the other. In the
        // codex applied is false, and the requirement stays.
        Show(row.m_UiTextName, !applied);
    }
}

void NUiScrollSetBuffInfo::OnCharBtnUp(NUiPane* sender) {
    for (const stUiSetBuffInfo& row : m_Rows) {
        const auto place = std::ranges::find_if(row.m_Places, [&](const auto& slot) { return slot.m_UiBtn == sender; });
        if (place == row.m_Places.end() || place->m_nHeroNID < 0 || row.m_nSetBuffID < 0) continue;

        const TblPartyBuff* set = g_pNTblPartyBuff->GetRecord(row.m_nSetBuffID);
        const int heroId = place->m_nHeroNID;
        // Only a set of heroes leads to a selection, because a class number taken as an id would
        // pick an unrelated hero. The hero must also be one that the player owns.
        if (set && set->matchBy == PartyBuffMatch::HeroId && g_pNMyInfo->GetCharInfoNID(heroId)) {
            g_pNMyInfo->SetSelectHeroNID(heroId);
        }
        return;
    }
}
