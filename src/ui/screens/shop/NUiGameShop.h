// The shop: a strip of packages, four tabs of products, and a tab that leads to the VIP levels.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/TabBar.h"
#include "ui/toolkit/animation/UiAnimation.h"

class NUiScrollShopInfo;
class NUiScrollView;
struct TblPackage;
// Declared without a type, a scoped enum is an int, so m_eKind can be held by value here without
// the shop tables.
enum class PackageType;

class NUiGameShop : public NUiGame {
public:
    // The tabs in their row; the last leads to the VIP screen.
    enum Tab { kNoTab = -1, kPackageTab, kCashTab, kGoldTab, kItemTab, kShieldTab, kVipTab };

    NUiGameShop();
    ~NUiGameShop() override;

    bool Init(engine::Node* parent) override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;

    // Tab 5 shows the VIP screen and keeps the tab that was selected.
    void SetSelectMenu(int tab);
    // SetSelectMenu does not store kVipTab, so after a trip to the VIP screen this still names the
    // tab that was left.
    int GetSelectMenu() const { return m_Tabs.GetSelected(); }
    // After a package was bought: the strip again, from its start.
    void UpdatePackageInfo();
    NUiScrollShopInfo* getScrollShop() const;

    // What the strip needs of any entry. The virtual destructor lets m_vecPackage delete entries
    // through this base, and makes the dynamic_cast in InitPackageInfo possible.
    struct stUiShopPackageBase {
        virtual ~stUiShopPackageBase() = default;
        engine::Retained<NUiPane> m_UiPane;
        // Has to agree with the derived type: counting and finding go by this field, filling goes
        // by the type.
        PackageType m_eKind{};
        // The way back to the table row, which is looked up anew at each fill. HasPackage keeps it
        // unique within the strip.
        int m_nPackageId = 0;
    };
    struct stUiShopPackage : stUiShopPackageBase {
        engine::Retained<NUiText> m_UiTextTitle;
        engine::Retained<NUiText> m_UiTextInfo;
        engine::Retained<NUiPane> m_UiPaneAni;
        UiAnimation m_BGAni;
        engine::Retained<NUiButton> m_UiBtn;
        engine::Retained<NUiPane> m_UiParentPane;
        engine::Retained<NUiText> m_UiTextNoti;
        engine::Retained<NUiPane> m_UiPaneCash;
        engine::Retained<NUiText> m_UiTextPrice;
    };
    // One hero within a hero package, not an entry of the strip itself.
    struct stUiShopHeroPackage {
        engine::Retained<NUiPane> m_UiPaneImg;
        engine::Retained<NUiPane> m_UiPaneImgBg;
        engine::Retained<NUiButton> m_UiBtn;
        engine::Retained<NUiText> m_UiTextTitle;
        engine::Retained<NUiText> m_UiTextCount;
        engine::Retained<NUiText> m_UiTextName;
        engine::Retained<NUiText> m_UiTextClassName;
        engine::Retained<NUiText> m_UiTextWeaponName;
        // Stays 0 until InitHeroPackageInfo finds the hero in the table.
        int m_nHeroId = 0;
    };
    struct stUiSHopHeroPackageItem : stUiShopPackageBase {
        engine::Retained<NUiButton> m_UiBtn;
        engine::Retained<NUiText> m_UiTextPrice;
        engine::Retained<NUiText> m_UiTextTitle;
        engine::Retained<NUiPane> m_UiParentPane;
        engine::Retained<NUiPane> m_UiPaneCash;
        engine::Retained<NUiText> m_UiTextNoti;
        std::array<stUiShopHeroPackage, 2> m_Heroes;
    };
    // Its widgets are those of the layout itself rather than of a copied row, so the strip can
    // hold one such entry.
    struct stUiShopVipPackage : stUiShopPackageBase {
        engine::Retained<NUiText> m_TextTitle;
        engine::Retained<NUiText> m_TextName;
        engine::Retained<NUiPane> m_PaneIcon;
        engine::Retained<NUiText> m_TextDay;
        engine::Retained<NUiText> m_TextNoti;
        std::array<engine::Retained<NUiText>, 3> m_TextInfo;
        engine::Retained<NUiButton> m_BtnBuy;
        engine::Retained<NUiText> m_TextBuy;
    };

protected:
    void OnCompleteClose() override;

private:
    void OnMenuUp(int tab);
    void InitShopItem();

    void InitPackage();
    void AddNormalPackage(const TblPackage& row);
    void AddHeroPackage(const TblPackage& row);
    void SetVipPackage(const TblPackage& row);
    void InitPackageInfo();
    // x comes in as the position for this entry and goes out as the position for the next; the
    // three fill methods pass it on to PlaceEntry.
    void InitNormalPackageInfo(stUiShopPackage& entry, const TblPackage& row, float& x);
    void InitHeroPackageInfo(stUiSHopHeroPackageItem& entry, const TblPackage& row, float& x);
    void InitVIPPackageInfo(stUiShopVipPackage& entry, const TblPackage& row, float& x);
    int GetPackageCount(PackageType kind) const;
    bool HasPackage(int packageId) const;

    void OnBuyPackageUp(int packageId);
    void OnHeroUp(int heroId);

    TabBar m_Tabs;
    // Holds the strip of packages and is shown on the package tab; m_UiPaneItem takes its place on
    // the goods tabs.
    engine::Retained<NUiPane> m_UiPaneVip;
    engine::Retained<NUiPane> m_UiPaneItem;
    engine::Retained<NUiScrollView> m_UiScrollPackage;
    engine::Retained<NUiScrollShopInfo> m_ScrollShop;
    // Owns the entries, in the order they stand on screen. Entries are not removed: one that is no
    // longer on offer is hidden and skipped.
    std::vector<std::unique_ptr<stUiShopPackageBase>> m_vecPackage;
};
