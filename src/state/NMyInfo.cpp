/*
 * Holds the player's account values and keeps the screens in step with them. Each setter raises a
 * negative value to 0 and stores it, and most then update the display concerned if it is there, so
 * a value that arrives elsewhere is still kept. Clear resets the account by writing fields
 * directly, without going through these setters, and also lowers the guild master flag in
 * g_pNGuildInfo.
 */
#include "state/NMyInfo.h"

#include <algorithm>

#include "core/Saturate.h"
#include "data/GameText.h"
#include "data/RewardTables.h"
#include "state/NGuildInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/screens/inventory/NUiGameInven.h"
#include "ui/screens/shop/NUiGameEventShop.h"
#include "ui/toolkit/CommonPopUps.h"

NMyInfo* const g_pNMyInfo = NMyInfo::GetInstance();

namespace {

enum Text { kSoulStonesGained = 763 };

// The least of the player's gold, gems, stamina, bag slots, VIP level, level, experience, golem stones, brave points
// and soul stones. Every reply that sets them passes here, and none of them is below 0 in any reply, so a server's
// negative value is held, shown and spent as none.
constexpr int kLeastAmount = 0;
constexpr int kFirstHellGateFloor = 1;
constexpr int kNoHellGateFloor = -1;

// A balance is drawn only in the shop that spends it; with that shop not on show there is nothing
// to update.
void ShowShopCurrency(ShopKind kind, int amount) {
    if (NUiGameEventShop* shop = screens::ShownShop(kind)) shop->ShowCurrency(amount);
}

// Unlike the other displays it is kept up to date during a battle too.
void RefreshPlayerPanel() {
    // Asks for the hub without checking for the lobby, and skips the update only when there is no
    // hub.
    if (NUiGameLobby* hub = screens::Switchboard().getUiGameLobby()) hub->UpdateUserInfo();
}

}  // namespace

void NMyInfo::Clear() {
    m_nUID = 0;
    m_strAccount.clear();
    m_nAvatarID = 0;
    m_nMoney = 0;
    m_nCash = 0;
    m_nPopular = 0;
    m_nStamina = 0;
    // The maximum goes back to 1, not to 0 like the values around it.
    m_nMaxStamina = 1;
    m_fStaminaTime = 0;
    m_nVipLevel = 0;
    m_nVipExp = 0;
    // A member list only ever raises this flag, so the next account would inherit it.
    g_pNGuildInfo->m_bGuildMaster = false;

    ClearOnlyLobbyInfo();

    m_nSelectHeroNID = 0;
    ClearCharInfo();
    ClearItemInfo();
    ClearPartyInfo();
    ClearMyPartyDamage();

    ClearCityInfo();
    ClearEventWorldMap();
    ClearInvadeTargetInfo();
    ClearInvadeLogInfo();
    m_fCityShieldSec = 0;
    m_nInvadeSearchGold = 0;

    // The normal gate starts at its first floor, while the hell gate starts with the mark for no
    // floor, which is not a valid floor number.
    m_nHellGateBattleFloorID[HellGateLevel::Normal] = kFirstHellGateFloor;
    m_nHellGateBattleFloorID[HellGateLevel::Hell] = kNoHellGateFloor;
    ClearHeroStatusInfo();
    ClearSingleModeInfo();
    ClearSweepList();
    ClearTreasureHuntInfo();
    m_nWeekBattleCount = 0;
    m_nWeekBattleMaxCount = 0;
    m_nWeekBattleNID = 0;
    m_nWeekBattleWeek = 0;

    ClearDefenderList();
    ClearDayPvpDefenderList();
    ClearInvadeDefenderList();
    ClearDayPvPRankInfo();
    ClearEnemyHeroList();
    ClearEnemyPartyDamage();
    m_fPvPWaitSec = 0;

    ClearMissionInfo();
    ClearEventID();
    ClearEventInfo();
    ClearEventLoginInfo();
    m_nEventLoginDayCount = 0;

    ClearGameFriendInfo();
    ClearAgreeFriendInfo();
    ClearRecommendFriendInfo();
    ClearFBFriendInfo();

    ClearEventShopSlotInfo();
    ClearPackageInfo();
    ClearBuyPackageCount();
    ClearBuyShopNID();
    // A shop kind with its own timer and refresh price must be listed here, or the next account
    // starts with the old values.
    for (const ShopKind shop : {ShopKind::Event, ShopKind::PvP, ShopKind::Colloseum, ShopKind::SoulStone}) {
        m_fEventShopRemainSec[shop] = 0;
        m_nEventShopRefreshPrice[shop] = 0;
    }
}

// Clear runs this as one of its steps, so a list added here is dropped with the account too.
void NMyInfo::ClearOnlyLobbyInfo() {
    ClearPvPRankInfo();
    ClearCaveInfo();
    ClearMailInfo(MailKind::Both);
    ClearColloseumInfo();
    ClearColloseumRank();
    ClearAttendanceInfo();
}

void NMyInfo::SetMoney(int gold, bool countUp) {
    gold = std::max(gold, kLeastAmount);
    // The old amount has to be read before the store, as the counting display needs both ends:
    // going from 500 to 800 passes 500 and 800. A gold of -20 is stored and shown as 0.
    const int before = m_nMoney;
    m_nMoney = gold;
    if (!screens::InLobby()) return;
    if (countUp) {
        screens::Switchboard().SetMoney(before, gold);
    } else {
        screens::Switchboard().SetMoney(gold);
    }
}

void NMyInfo::SetCash(int cash) {
    cash = std::max(cash, kLeastAmount);
    m_nCash = cash;
    if (screens::InLobby()) screens::Switchboard().SetCash(cash);
}

// Stamina is not capped at the maximum: 130 with a maximum of 100 stays 130. The display takes
// both numbers, so either setter sends the pair.
void NMyInfo::SetStamina(int stamina) {
    m_nStamina = std::max(stamina, kLeastAmount);
    if (screens::InLobby()) screens::Switchboard().SetStamina(m_nStamina, m_nMaxStamina);
}

void NMyInfo::SetMaxStamina(int maximum) {
    m_nMaxStamina = std::max(maximum, kLeastAmount);
    if (screens::InLobby()) screens::Switchboard().SetStamina(m_nStamina, m_nMaxStamina);
}

void NMyInfo::SetPopular(int popularity) {
    m_nPopular = std::max(popularity, kLeastAmount);
    if (screens::InLobby()) screens::Switchboard().SetPopular(m_nPopular);
}

void NMyInfo::SetGolemStone(int stones) {
    m_nGolemStone = std::max(stones, kLeastAmount);
    ShowShopCurrency(ShopKind::Colloseum, m_nGolemStone);
}

// Only stores the count; no display is told.
void NMyInfo::SetGolemDayStone(int stones) {
    m_nGolemDayStone = std::max(stones, kLeastAmount);
}

void NMyInfo::SetPvPPoint(int points) {
    m_nPvPPoint = std::max(points, kLeastAmount);
    ShowShopCurrency(ShopKind::PvP, m_nPvPPoint);
}

void NMyInfo::SetSoulStoneCount(int count, bool notify) {
    count = std::max(count, kLeastAmount);
    // Runs before the store because the message shows the gain: from 40 to 55 it says 15. An equal
    // or lower count shows nothing, even with notify set. The difference is taken in 64 bits so
    // that it cannot wrap.
    if (notify && count > m_nSoulStoneCount) {
        ShowMessage(GameText(kSoulStonesGained, SaturatedInt(std::int64_t{count} - m_nSoulStoneCount)));
    }
    m_nSoulStoneCount = count;
}

void NMyInfo::SetUserLevel(int level) {
    m_nUserLevel = std::max(level, kLeastAmount);
    RefreshPlayerPanel();
}

void NMyInfo::SetUserExp(int exp) {
    m_nUserExp = std::max(exp, kLeastAmount);
    RefreshPlayerPanel();
}

// Both counts are stored before the inventory updates, since that call is given neither number.
void NMyInfo::SetItemMaxSlot(int slots, int vipSlots) {
    m_nItemMaxSlot = std::max(slots, kLeastAmount);
    m_nVipItemSlot = std::max(vipSlots, kLeastAmount);
    if (NUiGameInven* inventory = screens::IfVisible(screens::LobbyInventory())) inventory->UpdateItemSlotCount();
}

void NMyInfo::SetVipLevel(int level) {
    m_nVipLevel = std::max(level, kLeastAmount);
    if (NUiGameLobby* hub = screens::LobbyHub()) hub->UpdateVipLevel();
}

void NMyInfo::InitVipLevel(int level, int totalExp) {
    // Comes first because the lookup below uses the stored level, in which a negative one has
    // become 0.
    SetVipLevel(level);
    const TblVip* below = m_nVipLevel > 0 ? g_pNTblVip->GetRecord(m_nVipLevel - 1) : nullptr;
    // The experience into this level: none where the server's total lies below what the levels under it took.
    m_nVipExp = std::max(below ? SaturatedInt(std::int64_t{totalExp} - below->totalExp) : totalExp, kLeastAmount);
}
