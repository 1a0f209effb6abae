/*
 * Looks each team member up in the hero chart, hands ids, classes and grades to the party buff
 * chart, and keeps the answer as a map from buff id to heroes. The markers walk that map in id
 * order, so a set's colour follows from its place there.
 */
#include "ui/toolkit/heroes/PartySets.h"

#include "core/NHelper.h"
#include "data/HeroTables.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

// For the team's sets in the order of their ids.
constexpr std::array kSetFrames{119, 117, 116, 118, 120};

}  // namespace

PartySets FindPartySets(std::span<const stCharMiniInfo> team) {
    NTblPartyBuff::Places heroIds = NTblPartyBuff::kEmptyPlaces;
    NTblPartyBuff::Places classes = NTblPartyBuff::kEmptyPlaces;
    NTblPartyBuff::Places grades = NTblPartyBuff::kEmptyPlaces;
    for (std::size_t place = 0; place < std::min(team.size(), heroIds.size()); ++place) {
        const TblHero* row = team[place].nID > 0 ? g_pNTblHero->GetRecord(team[place].nID) : nullptr;
        if (!row) continue;
        heroIds[place] = row->heroId;
        classes[place] = row->heroClass;
        grades[place] = team[place].nGrade;
    }

    NTblPartyBuff::BuffsByHero buffs;
    g_pNTblPartyBuff->GetApplyPartyBuff(heroIds, classes, grades, buffs, false);
    PartySets sets;
    NHelper::ConvertPartyBuff(buffs, sets);
    return sets;
}

void ShowSetMarkers(NUiPane* pane, NUiPane* first, NUiPane* second, int heroId, const PartySets& sets,
                    std::optional<int> laterFrame) {
    Hide({pane, first, second});
    int place = 0;
    for (const auto& [buffId, members] : sets) {
        const std::optional<int> frame = place < SizeOf(kSetFrames) ? kSetFrames[place] : laterFrame;
        // Counted before the hero is checked, so a set has the same colour for everyone: a hero in
        // the third set alone gets frame 116.
        ++place;
        if (!frame || !Contains(members, heroId)) continue;
        Show(pane);
        // Visibility tells which marker is taken, so both must be hidden first. A third set finds
        // the second marker taken.
        NUiPane* marker = first && !first->isVisible() ? first : second;
        if (IsVisible(marker)) continue;
        SetFrame(marker, *frame);
        Show(marker);
    }
}
