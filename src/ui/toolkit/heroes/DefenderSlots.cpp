/*
 * Shows a defence team in a row of equal slots. `Bind` must come first: it finds each slot's
 * widgets by their tag distance from the slot's name and keeps the two display options. `ShowTeam`
 * then fills the slots and records who stands in them. The set markers are drawn last from that
 * record, since a set depends on the whole team.
 */
#include "ui/toolkit/heroes/DefenderSlots.h"

#include "core/NHelper.h"
#include "data/HeroTables.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/heroes/HeroTexts.h"
#include "ui/toolkit/heroes/PartySets.h"

namespace {

enum Text { kHero = 25, kPieces = 40 };

// With a first name tag of 100, the third slot's name has tag 146 and, by the default offsets, its
// button tag 140.
constexpr int kSlotTagStep = 23;

void BindSlot(stUiDefCharSlot& slot, const WidgetScope& widgets, const DefenderSlots::Tags& tags) {
    slot.m_CharSlot.Bind(widgets, {.button = tags.button,
                                   .background = tags.background,
                                   .portrait = tags.portrait,
                                   .grade = tags.grade,
                                   .level = tags.level});
    // The scope is already shifted to the slot's name, so the name itself lies at offset 0.
    slot.m_UiTextName = widgets.FindText(0);
    slot.m_UiTextHeroNum = widgets.FindText(tags.heroNumber);
    slot.m_UiBarPiece = widgets.Find<NUiProgressBar>(tags.pieceBar);
    slot.m_UiTextPiece = widgets.FindText(tags.pieceCount);
    slot.m_UiTextStatus = widgets.FindText(tags.power);
    slot.m_UiPaneSet = widgets.Find(tags.setMarkers);
    slot.m_UiPaneSetFirst = widgets.Find(tags.firstSetMarker);
    slot.m_UiPaneSetSecond = widgets.Find(tags.secondSetMarker);
    // No set is known before a team is shown, so the markers start hidden.
    Hide({slot.m_UiPaneSet, slot.m_UiPaneSetFirst, slot.m_UiPaneSetSecond});
    widgets.SetCaptions({{tags.pieceCaption, kPieces}});
}

// Swaps the hero's widgets for the slot's number, which shows only while the slot is empty.
// `m_UiPaneSet` is not switched here; it goes to `ShowSetMarkers` later.
void SetOccupied(const stUiDefCharSlot& slot, bool occupied, bool emptyHidesBackground) {
    const stCharSlotUi& face = slot.m_CharSlot;
    Show({face.m_UiPaneCharImg, face.m_Grade.m_UiPaneImg, face.m_UiTextLevel, slot.m_UiTextName, slot.m_UiBarPiece,
          slot.m_UiTextPiece, slot.m_UiTextStatus, slot.m_UiPaneSetFirst, slot.m_UiPaneSetSecond},
         occupied);
    if (emptyHidesBackground) Show(face.m_UiPaneCharImgBg, occupied);
    Show(slot.m_UiTextHeroNum, !occupied);
}

void ShowHero(const stUiDefCharSlot& slot, const stCharInfo& hero) {
    SetText(slot.m_UiTextName, HeroName(hero.nID));
    NUiHelper::SetCharSlot(slot.m_CharSlot, hero.nID, hero.nGrade, hero.nLevel);
    // The full length of the piece bar depends on the hero's grade.
    NUiHelper::SetPieceCount(slot.m_UiBarPiece, slot.m_UiTextPiece, hero.nGrade,
                             NHelper::GetCharMaxPieceCount(hero.nGrade), hero.nPiece);
    SetText(slot.m_UiTextStatus, BattlePowerText(NHelper::GetBattlePower(hero)));
}

}  // namespace

void DefenderSlots::Bind(const WidgetScope& scope, int firstNameTag) {
    Bind(scope, firstNameTag, Tags{});
}

void DefenderSlots::Bind(const WidgetScope& scope, int firstNameTag, const Tags& tags) {
    m_bEmptyHidesBackground = tags.emptyHidesBackground;
    m_nLaterSetFrame = tags.laterSetFrame;
    for (int index = 0; index < kPartySize; ++index) {
        BindSlot(m_Slots[index], scope.Shifted(firstNameTag + index * kSlotTagStep), tags);
        // Slots count from 0 but are labelled from 1.
        SetText(m_Slots[index].m_UiTextHeroNum, FormatText("%s%d", GameText(kHero), index + 1));
    }
}

void DefenderSlots::ShowTeam(const Team& team) {
    for (int index = 0; index < kPartySize; ++index) {
        const stCharInfo* hero = team[index];
        SetOccupied(m_Slots[index], hero != nullptr, m_bEmptyHidesBackground);
        if (!hero) {
            // Clears the record, so a hero shown here earlier no longer counts towards a set.
            m_ShownHeroes[index] = {};
            continue;
        }
        if (!g_pNTblHero->GetRecord(hero->nID)) return;
        m_ShownHeroes[index] = {.nID = hero->nID, .nLevel = hero->nLevel, .nGrade = hero->nGrade};
        ShowHero(m_Slots[index], *hero);
    }
    // Needs the records of all slots, so it cannot move into the loop.
    SetPartyBuff();
}

void DefenderSlots::SetPartyBuff() const {
    // Sets are searched once for the team, and each slot then marks those that concern its own
    // hero.
    const PartySets sets = FindPartySets(m_ShownHeroes);
    for (int index = 0; index < kPartySize; ++index) {
        const stUiDefCharSlot& slot = m_Slots[index];
        ShowSetMarkers(slot.m_UiPaneSet, slot.m_UiPaneSetFirst, slot.m_UiPaneSetSecond, m_ShownHeroes[index].nID, sets,
                       m_nLaterSetFrame);
    }
}
