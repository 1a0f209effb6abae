// What is on sale, as the server sends it: the main shop's products, the packages and the six rotating shops.
#pragma once

#include <array>
#include <string>

#include "core/NSingleton.h"
#include "core/enums/eREWARD_TYPE.h"
#include "data/chart/NTblChart.h"

enum class ShopKind;

enum class ProductType { Money = 0, Cash = 1, Stamina = 3, Item = 4, CityDefence = 9 };

// Store: for real money, through the app store.
enum class PriceType { Gold = 0, Cash = 1, Store = 2 };

enum class PackageType { Normal = 0, Hero = 1, Vip = 30 };

struct TblShop {
    int productId = 0;
    std::string name;
    ProductType productType = ProductType::Money;
    int count = 0;
    int bonus = 0;
    int firstBonus = 0;
    PriceType priceType = PriceType::Gold;
    // What the payment builds show as the price; never below 0.
    int storePrice = 0;
    std::string storeProductId;
    int resId = 0;
    int itemId = 0;
    // The app store's own price text. The web server does not send it.
    std::string displayPrice;
    int price = 0;

    int Key() const { return productId; }
};

struct TblPackage {
    struct Content {
        // Negative: nothing.
        eREWARD_TYPE type{};
        int id = 0;
        int count = 0;
        int grade = 0;
    };

    int offerIndex = 0;
    int packageId = 0;
    PackageType packageType = PackageType::Normal;
    PriceType priceType = PriceType::Gold;
    int countType = 0;
    // How often the package can be bought; no limit unless positive.
    int purchaseLimit = 0;
    std::string name;
    int aniIndex = 0;
    int vipLevel = 0;
    std::array<Content, 7> contents{};
    // What the payment builds show as the price; never below 0.
    int storePrice = 0;
    std::string storeProductId;
    // The app store's own price text. The web server does not send it.
    std::string displayPrice;
    int price = 0;

    int Key() const { return packageId; }
};

// An offer of a rotating shop.
struct TblEventShop {
    int offerId = 0;
    std::string name;
    int itemId = 0;
    eREWARD_TYPE itemType{};
    int count = 0;
    // The currency of the price.
    int buyType = 0;
    int price = 0;
    bool bought = false;

    int Key() const { return offerId; }
};

// A start is -1 when there is no product of that kind. Wings are not counted among the items.
class NTblShop : public NTblChart<TblShop>, public NSingleton<NTblShop> {
public:
    int GetMoneyStartIdx() const { return Products(Shelf::Money).first; }
    int GetCashStartIdx() const { return Products(Shelf::Cash).first; }
    int GetStaminaStartIdx() const { return Products(Shelf::Stamina).first; }
    int GetCityDefStartIdx() const { return Products(Shelf::CityDefence).first; }
    int GetItemStartIdx() const { return Products(Shelf::Item).first; }
    int GetWingStartIdx() const { return Products(Shelf::Wing).first; }

    int GetMoneyCount() const { return Products(Shelf::Money).count; }
    int GetCashCount() const { return Products(Shelf::Cash).count; }
    int GetStaminaCount() const { return Products(Shelf::Stamina).count; }
    int GetCityDefCount() const { return Products(Shelf::CityDefence).count; }
    int GetItemCount() const { return Products(Shelf::Item).count; }
    int GetWingCount() const { return Products(Shelf::Wing).count; }

private:
    enum class Shelf { Money, Cash, Stamina, CityDefence, Item, Wing, None };

    static Shelf ShelfOf(const TblShop& product);
    const stRowSpan& Products(Shelf shelf) const;
    void ResetCaches() override { m_Shelves = {}; }

    mutable std::array<stRowSpan, static_cast<int>(Shelf::None)> m_Shelves;
};

// What the six rotating shops have in common.
class RotatingShopTable : public NTblChart<TblEventShop> {
public:
    void MarkBought(int offerId);
};

class NTblPackage : public NTblChart<TblPackage>, public NSingleton<NTblPackage> {};
class NTblEventShop : public RotatingShopTable, public NSingleton<NTblEventShop> {};
class NTblPvPShop : public RotatingShopTable, public NSingleton<NTblPvPShop> {};
class NTblColloseumShop : public RotatingShopTable, public NSingleton<NTblColloseumShop> {};
class NTblSoutStoneShop : public RotatingShopTable, public NSingleton<NTblSoutStoneShop> {};
class NTblGuildShop : public RotatingShopTable, public NSingleton<NTblGuildShop> {};
class NTblRaidShop : public RotatingShopTable, public NSingleton<NTblRaidShop> {};

extern NTblPackage* const g_pNTblPackage;
extern NTblShop* const g_pNTblShop;
extern NTblEventShop* const g_pNTblEventShop;
extern NTblPvPShop* const g_pNTblPvPShop;
extern NTblColloseumShop* const g_pNTblColloseumShop;
extern NTblSoutStoneShop* const g_pNTblSoutStoneShop;
extern NTblGuildShop* const g_pNTblGuildShop;
extern NTblRaidShop* const g_pNTblRaidShop;

RotatingShopTable& GetRotatingShopTable(ShopKind kind);
