/*
 * Turns the web server's JSON lists into table rows. Each FillTable pairs a table with the reader
 * for its row type and hands both to Fill or FillDistinct, which wrap each list element in a
 * JsonView, read a row from it and add it. The two helpers differ in when they mark the table
 * loaded, and so in what becomes of repeated ids. A list that is not an array leaves an empty
 * table that still counts as loaded.
 */
#include "data/ServerTables.h"

#include <json/value.h>

#include <cstdint>
#include <utility>

#include "net/web/JsonView.h"

namespace {

// A member that the protocol defines as one byte.
template <class Value = int>
Value Byte(const JsonView& element, std::string_view key, int fallback = 0) {
    // The cast keeps the low eight bits, so 300 becomes 44 and -1 becomes 255. A value read this
    // way is therefore never negative.
    return static_cast<Value>(static_cast<std::uint8_t>(element.Int(key, fallback)));
}

TblHellGate ReadFloor(const JsonView& element) {
    constexpr int kDefaultMap = 1;
    constexpr int kDefaultZone = 1;
    return {
        .floorId = element.Int("nID"),
        .name = element.Text("szName"),
        .mainType = Byte(element, "eMainType"),
        .subType = Byte(element, "eSubType"),
        .heartCost = Byte(element, "nNeedHeart"),
        .heroCount = Byte(element, "nHeroCount"),
        .rewardType = Byte<eREWARD_TYPE>(element, "eRewardType"),
        .rewardId = element.Int("nRewardID"),
        .rewardCount = element.Int("nRewardCount"),
        .mapId = Byte(element, "nMapID", kDefaultMap),
        .zoneId = element.Int("nZoneID", kDefaultZone),
    };
}

TblEventShop ReadOffer(const JsonView& element, std::string_view idKey) {
    return {
        .offerId = element.Int(idKey),
        .name = element.Text("szName"),
        .itemId = element.Int("nItemID"),
        .itemType = Byte<eREWARD_TYPE>(element, "nItemType"),
        .count = element.Count("nCount"),
        .buyType = Byte(element, "nBuyType"),
        .price = element.Count("nPrice"),
        .bought = element.Flag("bBuy"),
    };
}

TblShop ReadProduct(const JsonView& element) {
    // displayPrice stays empty, as the app store supplies it. Keys are case-sensitive: the item is
    // under ItemID here, but under nItemID in a rotating shop's offer.
    return {
        .productId = element.Int("nID"),
        .name = element.Text("szName"),
        .productType = Byte<ProductType>(element, "eType"),
        .count = element.Count("nCount"),
        .bonus = element.Int("nBonus"),
        .firstBonus = element.Int("nFirstBonus"),
        .priceType = Byte<PriceType>(element, "ePriceType"),
        .storePrice = element.Count("nPriceAND"),
        .storeProductId = element.Text("szProductIDAND"),
        .resId = element.Int("nResID"),
        .itemId = element.Int("ItemID"),
        .price = element.Count("nPrice"),
    };
}

TblPackage ReadPackage(const JsonView& element) {
    // bOneTime is read as a number, not as a flag: 3 allows three purchases, and 0 sets no limit.
    TblPackage package{
        .offerIndex = element.Int("idx"),
        .packageId = element.Int("nID"),
        .packageType = element.Enum<PackageType>("ePackType"),
        .priceType = element.Enum<PriceType>("ePriceType"),
        .countType = element.Int("nCountType"),
        .purchaseLimit = element.Int("bOneTime"),
        .name = element.Text("szName"),
        .aniIndex = element.Int("nAniIdx"),
        .vipLevel = element.Int("nVip"),
        .storePrice = element.Count("nPriceAND"),
        .storeProductId = element.Text("szProductIDAND"),
        .price = element.Count("nPrice"),
    };
    // The types go through Enum, since a negative one marks an empty place and Byte would turn -1
    // into 255, which would pass for a reward.
    for (int k = 0; k < std::ssize(package.contents); ++k) {
        package.contents[k] = {element.Enum<eREWARD_TYPE>(Key("eType_", k)), element.Int(Key("nID_", k)),
                               element.Count(Key("nCount_", k)), element.Int(Key("eGrade_", k))};
    }
    return package;
}

TblFBReward ReadSocialReward(const JsonView& element) {
    return {
        .rewardId = element.Int("nID"),
        .itemType = element.Enum<eREWARD_TYPE>("ItemType"),
        .itemCount = element.Int("ItemCount"),
        .itemId = element.Int("ItemID"),
    };
}

template <class Row, class ReadRow>
void Fill(NTblChart<Row>& table, const Json::Value& list, ReadRow readRow) {
    table.Clear();
    if (list.isArray()) {
        for (const Json::Value& element : list) table.AddTable(readRow(JsonView(element)));
    }
    // Marked only now, because a loaded table would refuse a row whose id has come before.
    table.SetLoaded();
}

// The same without the rows whose key is negative or has come before. A plain fill would keep them, yet no lookup by
// id could reach them: the list by order would then offer what the game cannot find again.
template <class Row, class ReadRow>
void FillDistinct(NTblChart<Row>& table, const Json::Value& list, ReadRow readRow) {
    // The old rows must go before the new ones come, or an id that was already in the table would
    // be refused.
    table.Clear();
    // A loaded table refuses a key that it has.
    table.SetLoaded();
    if (!list.isArray()) return;
    for (const Json::Value& element : list) {
        // Ids 5, -1, 5, 7 leave the rows 5 and 7, and the first 5 wins. An id of 0 is kept.
        if (Row row = readRow(JsonView(element)); row.Key() >= 0) table.AddTable(std::move(row));
    }
}

}  // namespace

void FillTable(NTblChart<TblHellGate>& table, const Json::Value& list) {
    FillDistinct(table, list, ReadFloor);
}

void FillTable(NTblShop& table, const Json::Value& list) {
    FillDistinct(table, list, ReadProduct);
}

void FillTable(NTblPackage& table, const Json::Value& list) {
    FillDistinct(table, list, ReadPackage);
}

void FillTable(NTblFBReward& table, const Json::Value& list) {
    // Repeated and negative ids stay here, so the table has as many rows as the list has elements.
    Fill(table, list, ReadSocialReward);
}

void FillTable(RotatingShopTable& table, const Json::Value& list) {
    // The address tells the event shop apart, as all six tables arrive under this one type. Both
    // keys are literals, so the view that the lambda holds stays valid.
    const std::string_view idKey = &table == g_pNTblEventShop ? "i" : "nID";
    FillDistinct(table, list, [idKey](const JsonView& element) { return ReadOffer(element, idKey); });
}
