/*
 * Maps a battle mode to a group of tips and draws one at random from the index range that the tip
 * table gives for that group.
 */
#include "ui/lobby/LoadTips.h"

#include "core/Random.h"
#include "data/GameText.h"
#include "data/ModeTables.h"

namespace {

TipKind TipKindOf(eGAME_MODE mode) {
    switch (mode) {
        case eGAME_MODE::Colloseum: return TipKind::Colosseum;
        case eGAME_MODE::Arena:
        case eGAME_MODE::DayPvP: return TipKind::Arena;
        case eGAME_MODE::HellGate:
        case eGAME_MODE::HellGateHell: return TipKind::HellGate;
        default: return TipKind::Other;
    }
}

}  // namespace

std::string PickLoadTip(eGAME_MODE mode) {
    const auto [first, last] = g_pNTblLoadTip->GetRange(TipKindOf(mode));
    // An empty group has its end before its start and must not reach the draw.
    if (last < first) return {};
    const TblLoadTip* tip = g_pNTblLoadTip->GetRecordOrder(RandomBetween(first, last));
    return tip ? LoadTipText(tip->tipId) : std::string();
}
