/*
 * Keeps one constant row for each shop kind and finds rows by kind, either the one asked for or
 * the one in the player's m_nEventShopType. Callers get a pointer into the static table, so it
 * stays valid and must not be freed.
 */
#include "ui/screens/shop/RotatingShops.h"

#include "core/Containers.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/toolkit/LobbySheet.h"

namespace {

using Http = NHttpConnector;

enum Tutorial { kPvPShopTutorial = 28, kColloseumShopTutorial = 29, kSoulStoneShopTutorial = 49 };

constexpr int kNoFrame = -1;

// Values follow the field order of stRotatingShopUi. The event row's currency is null, so test it
// before reading through it.
constexpr stRotatingShopUi kRotatingShops[] = {
    {ShopKind::Event, 20, nullptr, kNoFrame, &Http::SendGetEventShopListReq, std::nullopt},
    {ShopKind::PvP, 93, &NMyInfo::m_nPvPPoint, kPvPPointsFrame, &Http::SendGetPvPShopListReq, kPvPShopTutorial},
    {ShopKind::Guild, 1022, &NMyInfo::m_nHonor, kHonorFrame, &Http::SendGetGuildShopListReq, std::nullopt},
    {ShopKind::Colloseum, 348, &NMyInfo::m_nGolemStone, kGolemStoneFrame, &Http::SendGetColloseumShopListReq,
     kColloseumShopTutorial},
    {ShopKind::SoulStone, 760, &NMyInfo::m_nSoulStoneCount, kSoulStoneFrame, &Http::SendGetSoulStoneShopListReq,
     kSoulStoneShopTutorial},
    {ShopKind::Raid, 1873, &NMyInfo::m_nCube, kCubeFrame, &Http::SendGetRaidShopListReq, std::nullopt},
};

}  // namespace

const stRotatingShopUi* GetRotatingShopUi(ShopKind kind) {
    return FindBy(kRotatingShops, &stRotatingShopUi::kind, kind);
}

const stRotatingShopUi* GetShownRotatingShopUi() {
    return GetRotatingShopUi(g_pNMyInfo->m_nEventShopType);
}
