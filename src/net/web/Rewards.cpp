/*
 * Writes one reward into the player state and reports what the caller may still want to show.
 * ApplyReward first asks the policy whether the type is granted, then sends hero and item tickets
 * to their own functions and handles the rest in a switch. Soul stones go through StoreSoulStones,
 * which follows the rule that the policy names for that kind of reward. Gains are worked out
 * against the held numbers, so they must be read before the new totals are stored.
 */
#include "net/web/Rewards.h"

#include "core/Saturate.h"
#include "net/web/JsonView.h"
#include "net/web/ReplyRecords.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/reward/NUiGamePopUpClassPieceOpen.h"
#include "ui/screens/arena/NUiGameArena.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

// A policy without grantsEveryType refuses just these three kinds and lets the rest through.
bool IsGranted(eREWARD_TYPE type, const RewardPolicy& policy) {
    return policy.grantsEveryType ||
           !(type == eREWARD_TYPE::Cubes || type == eREWARD_TYPE::VipLevelUp || IsExtraItemTicket(type));
}

// Tells whether the caller is to show a gain.
bool StoreSoulStones(const JsonView& entry, SoulStoneRule rule) {
    NMyInfo& me = *g_pNMyInfo;
    const int total = entry.Int("SoulStone");
    switch (rule) {
        case SoulStoneRule::Ignore: break;
        // Store and Report differ only in the return value at the end.
        case SoulStoneRule::Store:
        case SoulStoneRule::Report: me.SetSoulStoneCount(total, false); break;
        case SoulStoneRule::Announce: me.SetSoulStoneCount(total, true); break;
        case SoulStoneRule::AnnounceGain:
            // With 100 held, a total of 120 is stored and announced, while 100 or 80 changes
            // nothing.
            if (total > me.m_nSoulStoneCount) me.SetSoulStoneCount(total, true);
            break;
        case SoulStoneRule::KeepGain:
            if (total <= 0) break;
            // Taken before the count is overwritten, or the gain would be lost: 120 against 100
            // held leaves 20. The subtraction runs in 64 bits, so it cannot overflow before it is
            // limited to the int range.
            me.m_nPieceSoulStoneGain = SaturatedInt(std::int64_t{total} - me.m_nSoulStoneCount);
            me.SetSoulStoneCount(total, false);
            break;
    }
    // Looks at the total, not at the gain: under Report, 120 gives true even if 120 were held
    // before.
    return rule == SoulStoneRule::Report && total > 0;
}

void Reveal(const RewardOutcome& drawn, eREWARD_TYPE type, const RewardPolicy& policy) {
    if (!policy.revealsTickets) return;
    // Both callers have stored the reward by now, so a popup that does not open costs only the
    // display.
    if (auto* popup = g_pNPopUpMgr->AddPopUp<NUiGamePopUpClassPieceOpen>()) {
        popup->SetItem(drawn.drawnId, type, drawn.drawnCount);
    }
}

RewardOutcome ApplyHeroTicket(const JsonView& entry, eREWARD_TYPE type, const RewardPolicy& policy) {
    const int heroId = entry.Int(policy.idKey);
    const int pieces = entry.Count("nPiece");
    const stCharInfo* hero = g_pNMyInfo->GetCharInfoNID(heroId);
    // The entry carries the new total, so the pieces drawn are the difference: 50 with 30 held
    // gives 20, and all 50 count when the hero is not found. This must come before SetCharPiece
    // replaces the held number.
    RewardOutcome outcome{.drawnId = heroId,
                          .drawnCount = SaturatedInt(std::int64_t{pieces} - (hero ? hero->nPiece : 0))};
    g_pNMyInfo->SetCharPiece(heroId, pieces);
    // Opens the popup before the soul stones are stored, so a message box about them comes second.
    Reveal(outcome, type, policy);
    outcome.paidSoulStones = StoreSoulStones(entry, policy.withHeroTicket);
    return outcome;
}

// A ticket counts as one item drawn, whatever "nCount" says, and no soul stones are read for it.
RewardOutcome ApplyItemTicket(const JsonView& entry, eREWARD_TYPE type, const RewardPolicy& policy) {
    const stItemInfo item = ReadItem(entry, policy.idKey);
    g_pNMyInfo->AddItemInfo(item);
    const RewardOutcome outcome{.drawnId = item.nID, .drawnCount = 1};
    Reveal(outcome, type, policy);
    return outcome;
}

// A VIP level raises every daily limit.
void ApplyVipLevelUp(const JsonView& entry) {
    // The entry has to bring all of these members, because one that is left out reads as 0 and
    // would overwrite the present value.
    NMyInfo& me = *g_pNMyInfo;
    me.InitVipLevel(entry.Int("VIPLevel"), entry.Int("VIPExp"));
    me.SetStamina(entry.Int("Stamina"));
    me.SetMaxStamina(entry.Int("MaxStamina"));
    me.SetItemMaxSlot(entry.Int("MaxItemSlot"), entry.Int("VipItemCount"));
    me.m_nPvPCount = entry.Count("PVPCount");
    me.m_nPvPMaxCount = entry.Count("MaxPVPCount");
    g_pNGuildInfo->m_nArenaCount = entry.Count("ArenaCount");
    g_pNGuildInfo->m_nArenaMaxCount = entry.Count("MaxArenaCount");
    me.m_nGolemMaxDayStone = entry.Count("MaxStone");
    me.m_nRaidCount = entry.Count("RaidCount");
    me.m_nRaidMaxCount = entry.Count("MaxRaidCount");
    me.m_nWeekBattleCount = entry.Count("WeekBattleCount");
    me.m_nWeekBattleMaxCount = entry.Count("MaxWeekBattleCount");
    // Comes after the counts are stored, so that the arena screen is updated from the new ones.
    // There may be no such screen, hence the test.
    if (NUiGameArena* arena = screens::Switchboard().getUiGameArena()) arena->UpdatePvPCount();
}

}  // namespace

RewardOutcome ApplyReward(const JsonView& entry, eREWARD_TYPE type, const RewardPolicy& policy) {
    // Comes before the ticket tests, so that a refused ticket is neither stored nor revealed. The
    // outcome then keeps its defaults, drawnId -1 and drawnCount 0.
    if (!IsGranted(type, policy)) return {};
    if (IsHeroTicket(type)) return ApplyHeroTicket(entry, type, policy);
    if (IsItemTicket(type)) return ApplyItemTicket(entry, type, policy);

    NMyInfo& me = *g_pNMyInfo;
    RewardOutcome outcome;
    switch (type) {
        case eREWARD_TYPE::Gold:
            // With storesGold off, as for the hell gate, the entry's gold is not even read here.
            if (policy.storesGold) me.SetMoney(entry.Int("Gold"), false);
            break;
        case eREWARD_TYPE::HeroPieces:
            // "nPiece" replaces the held number and is not added to it, so applying the same entry
            // twice leaves the same count.
            me.SetCharPiece(entry.Int(policy.idKey), entry.Int("nPiece"));
            outcome.paidSoulStones = StoreSoulStones(entry, policy.withPieces);
            break;
        case eREWARD_TYPE::Hero:
            me.AddCharInfo(ReadHero(entry));
            outcome.paidSoulStones = StoreSoulStones(entry, policy.withHero);
            break;
        case eREWARD_TYPE::Cash: me.SetCash(entry.Int("Cash")); break;
        case eREWARD_TYPE::Stamina: StoreStaminaAndLimit(entry); break;
        case eREWARD_TYPE::Item: me.AddItemInfo(ReadItem(entry, policy.idKey)); break;
        case eREWARD_TYPE::PvPPoints: me.SetPvPPoint(entry.Int("Brave")); break;
        case eREWARD_TYPE::Honor: me.m_nHonor = entry.Count("Honor"); break;
        case eREWARD_TYPE::Popularity: me.SetPopular(entry.Int("Heart")); break;
        case eREWARD_TYPE::CityShield: me.SetCityShieldSec(entry.Int("DefenceSec")); break;
        case eREWARD_TYPE::GolemStones: me.SetGolemStone(entry.Int("Stone")); break;
        // The result is dropped, so under Report this case would act like Store.
        case eREWARD_TYPE::SoulStones: StoreSoulStones(entry, policy.alone); break;
        case eREWARD_TYPE::Cubes: me.m_nCube = entry.Count("Cube"); break;
        case eREWARD_TYPE::VipLevelUp: ApplyVipLevelUp(entry); break;
        default: break;
    }
    return outcome;
}
