// The heroes and inventory screen: one hero at a time, with its status, skills and equipment, the two potion quick
// slots, the item list with its details, and the workbench that sells, enhances, over-enhances and crafts items.
//
// The left panel shows the hero page or a workbench panel, the right one the hero list, the skills or the item list;
// the sub type decides which (eSUB_STATE). The selections live in the player state and the lobby, so that the item
// popups see the same ones. The pages are in one file each: NUiGameInven_Status.cpp, _Equip.cpp, _Workbench.cpp and
// _Skills.cpp.
#pragma once

#include <array>
#include <vector>

#include "core/BusyHold.h"
#include "state/records/ItemRecords.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/PotionSlots.h"
#include "ui/toolkit/SlotWidgets.h"
#include "ui/toolkit/TabBar.h"
#include "ui/toolkit/animation/UiAnimation.h"
#include "ui/toolkit/heroes/HeroModel.h"
#include "ui/toolkit/heroes/SkillRows.h"
#include "ui/toolkit/heroes/StatSheet.h"
#include "ui/toolkit/heroes/TwoPanelSlide.h"

class NParticle;
class NUiScrollBase;
class NUiScrollCharInfo;
class NUiScrollItemInfo;
class NUiScrollSetBuffInfo;
struct stCharInfo;
struct stVrEvent;

class NUiGameInven : public NUiGame {
public:
    // The values of the sub type. From `Sell` on the player is picking items at the workbench.
    enum class eSUB_STATE { Hero, Skill, Items, Sell, Enhance, Sum, OverEn, Craft };
    enum StatusTab { kHeroTab, kSkillTab, kItemTab };
    enum SkillTab { kSkillsTab, kAttributesTab, kSetBuffsTab };

    NUiGameInven();
    ~NUiGameInven() override;

    bool Init(engine::Node* parent) override;
    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    void SetSubUiType(int type) override;
    void Update(float dt);

    eSUB_STATE GetSubState() const { return static_cast<eSUB_STATE>(GetSubUiType()); }
    bool IsAtWorkbench() const { return GetSubState() >= eSUB_STATE::Sell; }

    // ---- Tabs and lists (NUiGameInven.cpp) ----

    void SetSelectStatusMenu(int tab);
    void SetSelectHeorMenu(int tab);
    void SetSelectItemMenu(int tab);
    void SetSelectSkillMenu(int tab);
    int GetSelectItemMenu() const { return m_ItemTabs.GetSelected(); }
    void UpdateHero();
    void RefreshHero();
    void UpdateItem();
    void RefreshItem();
    NUiScrollBase* getUiScrollItem() const;
    NUiScrollCharInfo* getUiScrollChar() const { return m_UiScrollChar; }

    // Where the tutorials point. Null out of range.
    NUiButton* GetHeroStatusUiBtn(int tab) const;
    NUiButton* GetHeroMenuUiBtn(int tab) const;
    NUiButton* GetItemMenuUiBtn(int tab) const;
    NUiButton* GetSkillUpUiBtn(int row) const;
    NUiButton* GetQuickSlotUiBtn(int slot) const;
    NUiButton* GetHeroUiBtn(int heroId) const;
    NUiButton* GetEquipItemBtn(int slot) const;
    NUiButton* GetItemUiBtn(int position) const;
    NUiButton* GetItemUiBtnID(int itemId) const;
    NUiButton* GetItemEquipBtn() const { return m_UiBtnItemInfoApply; }
    NUiButton* getUiBtnStatueEv() const { return m_UiBtnStatueEv; }
    NUiButton* getUiBtnItemInfoEnhance() const { return m_UiBtnItemInfoEnhance; }
    NUiButton* getUiBtnItemInfoApply() const { return m_UiBtnItemInfoApply; }
    NUiButton* getUiBtnWorldMap() const { return m_UiBtnWorldMap; }

    // ---- The hero page (NUiGameInven_Status.cpp) ----

    void UpdateStatusInfo(bool weaponChanged);
    void UpdateStatus();
    void UpdateBattlePower();
    void UpdateCharNew();
    void PlayHeroGradeUp(int heroId);
    // Where the hero's figure stands.
    NUiPane* getUiPaneLeftHeroLayout() const { return m_UiPaneLeftHeroLayout; }
    NUiPane* getUiPaneStatusWing() const { return m_UiPaneStatusWing; }

    // ---- Equipment, potions and the item details (NUiGameInven_Equip.cpp) ----

    // Whether the item being worked on is a worn one rather than the one selected in the list.
    bool IsEquipMode() const { return m_bEquipMode; }
    EquipSlot GetSelectEquipItemIdx() const;
    void UpdateEquipSlot();
    void OnClearEquipItem();
    void UpdateLeftItemInfo();
    void UpdateNewEquipItemSlot(EquipSlot slot);
    void UpdateItemInfo();
    void UpdateItemUseSlot();
    void UpdateItemSlotCount();
    void SetVisibleEquipSelectUi(bool show);

    // ---- The workbench (NUiGameInven_Workbench.cpp) ----

    // The worn item in the highlighted slot in equipment mode, else the list's selection.
    stItemInfo* GetTargetItem() const;
    // Back from the workbench to the item list.
    void OnSellOrCancellUp();
    void UpdateItemInfo_SelectCount_Price();
    void UpdateItemInfo_OverEnhance();
    void UpdateEnhanceInfo(bool reset);
    void UpdateSum_OverEnhanceInfo(bool merge);
    void UpdateItemCraftInfo();
    void PlayItemEnhanceAni(bool levelRose);

    // ---- Skills (NUiGameInven_Skills.cpp) ----

    void UpdateSkillInfo();
    void UpdateSkillNew() {}
    // The effects of what the server has granted; a row out of range plays nothing.
    void PlaySkillUp(int row);
    void PlaySkillAttrUp(int row);

protected:
    void OnCompleteClose() override;
    void OnEndUiOpen(engine::Node* pane) override;
    void OnEndUiClose(engine::Node* pane) override;

private:
    // ---- Frame (NUiGameInven.cpp) ----

    void BindFrame();
    void ShowLayouts();
    void OnMenuStatusUp(int tab) { SetSelectStatusMenu(tab); }
    void OnMenuHeroUp(int tab) { SetSelectHeorMenu(tab); }
    void OnMenuItemUp(int tab) { SetSelectItemMenu(tab); }
    void OnMenuSkillUp(int tab) { SetSelectSkillMenu(tab); }
    void OnHeroPrevUp() { StepHero(-1); }
    void OnHeroNextUp() { StepHero(1); }
    void StepHero(int step);
    void OnHeroSortUp(NUiPane* sender);
    void OnItemSortUp(NUiPane* sender);
    void CheckItemNew();
    void StartTutorial() const;

    // ---- The hero page ----

    void BindStatus();
    void ShowModel(const stCharInfo& hero, bool weaponChanged);
    void ShowEvolveAndEnhance(const stCharInfo& hero);
    void OnStatusExpandUp();
    void OnHeroUpgradeUp();
    void OnHeroEnhanceUp();
    void OnWorldMapUp();
    void OnHeroGradeUpTrigger();
    void OnHeroLevelUpEnd();
    void OnListLevelUpEnd();
    void ShowGradeUpCard();

    // ---- Equipment ----

    void BindEquip();
    void OnEquipSlotUp(int slot);
    void OnLeftItemInfoClose() { OnClearEquipItem(); }
    void OnReleaseEquipItem() { OnApplyEquipRelease(); }
    void OnApplyEquipRelease();
    void OnApllyEquip();
    void OnApplyUseExp();
    void OnEquipApplyUp();
    void OnEquipSelectUp(int slot);
    void UpdateItemInfo_Info();
    void OnItemLimitInfoUp();
    void SetVisibleItemLimitInfo(bool show);
    void UpdateItemLimitInfo();
    void OnItemSlotUp();

    // ---- The workbench ----

    void BindWorkbench();
    void OnSelectSellUp();
    void OnEnhanceUp();
    void OnEnhanceEquipItem();
    void EnterWorkbenchFor(const stItemInfo& item);
    void OnSelectItemUp(int slot);
    void OnApplySell();
    void OnApplyEnhance();
    void OnApplySum();
    void OnApplyOverEnhance();
    void OnApllyCraft();
    void UpdateItemInfo_SelectSell();
    void UpdateItemInfo_Enhance();
    void UpdateItemInfo_Sum();
    void UpdateItemInfo_Craft();
    void ShowOtherPrice(int price);
    void CheckItemEnOkText();
    void OnItemEnhanceUpTrigger();
    void OnItemEnhanceAniEnd();
    // What follows the effect: back to the list once the item is at its top, and the card when it rose.
    void FinishItemEnhance(bool levelRose);

    // ---- Skills ----

    void BindSkills();
    void OnSkillLevelUp(int row);
    void OnSkillAttrLevelUp(int row);
    void PlaySkillEffect(const stUiSkillInfo& row);
    void UpdateSkillSetBuffInfo();

    struct stUiInvenTargetSlot {
        engine::Retained<NUiButton> m_UiBtn;
        engine::Retained<NUiPane> m_UiPaneIcon;
        engine::Retained<NUiPane> m_UiPaneIconBg;
        engine::Retained<NUiPane> m_UiPaneEnBg;
        engine::Retained<NUiText> m_UiTextEnLevel;
        stGradeUi m_Grade;
    };
    struct stUiItemInfo {
        engine::Retained<NUiText> m_UiTextName;
        engine::Retained<NUiText> m_UiTextValue;
    };
    using ItemLines = std::array<stUiItemInfo, 4>;
    struct stUiInvenMiniSlot {
        engine::Retained<NUiButton> m_UiBtn;
        engine::Retained<NUiPane> m_UiPaneIcon;
        engine::Retained<NUiPane> m_UiPaneEnBg;
        stGradeUi m_Grade;
    };

    static void BindTargetSlot(stUiInvenTargetSlot& slot, const WidgetScope& scope);
    static void ShowTargetSlot(const stUiInvenTargetSlot& slot, const stItemInfo* item);
    static void ShowItemLines(const ItemLines& lines, const stItemInfo* item);

    // The panels and layouts.
    TwoPanelSlide m_Panels;
    // Shown since it last finished closing. The hide at the end of Init closes a screen that nobody has seen.
    bool m_bShown = false;
    engine::Retained<NUiPane> m_UiPaneRightHeroLayout;
    engine::Retained<NUiPane> m_UiPaneRightItemLayout;
    engine::Retained<NUiPane> m_UiPaneRightSkillLayout;
    engine::Retained<NUiPane> m_UiPaneLeftHeroLayout;
    engine::Retained<NUiPane> m_UiPaneLeftItemLayout;
    engine::Retained<NUiPane> m_UiPaneLeftEnLayout;
    engine::Retained<NUiPane> m_UiPaneLeftSumLayout;
    engine::Retained<NUiPane> m_UiPaneCraft;
    engine::Retained<NUiPane> m_UiPaneSkillNormal;
    engine::Retained<NUiPane> m_UiPaneSkillAttr;
    engine::Retained<NUiPane> m_UiPaneSkillSet;

    TabBar m_StatusTabs{eTAB_STYLE::Status};
    TabBar m_HeroTabs{eTAB_STYLE::Inven};
    TabBar m_ItemTabs{eTAB_STYLE::Inven};
    TabBar m_SkillTabs{eTAB_STYLE::Inven};
    std::array<engine::Retained<NUiPane>, 3> m_UiPaneStatusNew;
    // Shown since the last clearing of the new marks.
    std::vector<int> m_vecCheckItemMenu;

    engine::Retained<NUiScrollCharInfo> m_UiScrollChar;
    engine::Retained<NUiScrollItemInfo> m_UiScrollItem;
    engine::Retained<NUiScrollSetBuffInfo> m_ScrollSetBuff;

    // The hero page.
    HeroModel m_CharMain;
    int m_nShownHeroId = 0;
    stItemInfo m_ShownWeapon;
    StatSheet m_StatSheet;
    engine::Retained<NUiText> m_UiTextStatusName;
    engine::Retained<NUiPane> m_UiPaneStatusChar;
    engine::Retained<NUiPane> m_UiPaneStatusWing;
    engine::Retained<NUiPane> m_UiPaneCharShadow;
    UiAnimation m_AniCharShadow;
    stGradeUi m_Grade;
    engine::Retained<NUiText> m_UiTextStatusEv;
    UiAnimation m_AniStatusEv;
    engine::Retained<NUiButton> m_UiBtnStatueEv;
    engine::Retained<NUiText> m_UiTextStatusEn;
    UiAnimation m_AniStatusEn;
    engine::Retained<NUiButton> m_UiBtnStatueEn;
    engine::Retained<NUiText> m_UiTextExp;
    engine::Retained<NUiProgressBar> m_UiBarExp;
    engine::Retained<NUiText> m_UiTextPiece;
    engine::Retained<NUiProgressBar> m_UiBarPiece;
    engine::Retained<NUiButton> m_UiBtnHeroPrev;
    engine::Retained<NUiButton> m_UiBtnHeroNext;
    engine::Retained<NUiText> m_UiTextBattlePower;
    engine::Retained<NUiPane> m_UiPaneHeroUpAni;
    UiAnimation m_AniHeroUp;
    engine::Retained<NUiPane> m_UiPaneListHeroUpAni;
    UiAnimation m_AniListHeroUp;
    engine::Retained<NUiPane> m_UiPaneHeroUpPar;
    engine::Retained<NParticle> m_ParHeroUp;
    BusyHold m_HeroUpHold;
    BusyHold m_ListHeroUpHold;
    int m_nSaveHeroNID = -1;

    // Equipment and the item details.
    std::array<stUiEquipSlot, kEquipSlotCount> m_EquipSlots;
    bool m_bEquipMode = false;
    engine::Retained<NUiPane> m_UiPaneLeftItemInfo;
    engine::Retained<NUiText> m_UiTextLeftItemName;
    ItemLines m_LeftItemLines;
    engine::Retained<NUiText> m_UiTextReleaseCaption;
    engine::Retained<NUiText> m_UiTextLeftEnhanceCaption;
    engine::Retained<NUiPane> m_UiPaneEnhanceEvent;
    engine::Retained<NUiPane> m_UiPaneNoSlot;
    engine::Retained<NUiText> m_UiTextItemTipName;
    engine::Retained<NUiButton> m_UiBtnItemLimit;
    engine::Retained<NUiPane> m_UiPaneItemTipInfo;
    ItemLines m_ItemLines;
    engine::Retained<NUiPane> m_UiPaneLimitInfo;
    engine::Retained<NUiResizePane> m_UiResizeLimitInfo;
    engine::Retained<NUiText> m_UiTextLimitInfo;
    engine::Retained<NUiButton> m_UiBtnWorldMap;
    float m_fLimitInfoTime = 0;
    engine::Retained<NUiPane> m_UiPaneItemInfoTitleNormal;
    engine::Retained<NUiPane> m_UiPaneItemInfoTitleEtc;
    engine::Retained<NUiText> m_UiTextItemInfoEtcTitle;
    engine::Retained<NUiText> m_UiTextItemInfoSelectCount;
    engine::Retained<NUiPane> m_UiPaneItemInfoSelectList;
    engine::Retained<NUiPane> m_UiPaneItemInfoPriceSell;
    engine::Retained<NUiText> m_UiTextItemInfoPriceSell;
    engine::Retained<NUiPane> m_UiPaneItemInfoPriceEtc;
    engine::Retained<NUiText> m_UiTextItemInfoPriceTitleEtc;
    engine::Retained<NUiPane> m_UiPaneItemInfoPriceIconEtc;
    engine::Retained<NUiText> m_UiTextItemInfoPriceEtc;
    engine::Retained<NUiText> m_UiTextItemInfoEnTip;
    engine::Retained<NUiText> m_UiTextItemInfoSumTip;
    engine::Retained<NUiText> m_UiTextItemInfoSweepTip;
    engine::Retained<NUiButton> m_UiBtnItemInfoSell;
    engine::Retained<NUiText> m_UiTextItemInfoSellCancel;
    engine::Retained<NUiButton> m_UiBtnItemInfoSelectSell;
    engine::Retained<NUiButton> m_UiBtnItemInfoApply;
    engine::Retained<NUiText> m_UiTextItemInfoApply;
    engine::Retained<NUiButton> m_UiBtnItemInfoEnhance;
    engine::Retained<NUiText> m_UiTextItemInfoEnhance;
    engine::Retained<NUiPane> m_UiPaneItemUseSlot;
    PotionSlots m_PotionSlots;
    engine::Retained<NUiText> m_UiTextItemSlot;

    // The workbench.
    std::array<stUiInvenMiniSlot, 10> m_MiniSlots;
    std::array<stUiInvenTargetSlot, 3> m_TargetSlots;
    engine::Retained<NUiText> m_UiTextEnBeforeVal;
    engine::Retained<NUiText> m_UiTextEnBeforeStatus;
    engine::Retained<NUiText> m_UiTextEnAfterVal;
    engine::Retained<NUiText> m_UiTextEnAfterStatus;
    engine::Retained<NUiText> m_UiTextEnLevel;
    engine::Retained<NUiProgressBar> m_UiBarEn;
    engine::Retained<NUiText> m_UiTextEnRate;
    engine::Retained<NUiPane> m_UiPaneItemEnAni;
    UiAnimation m_AniItemEn;
    BusyHold m_ItemEnHold;
    engine::Retained<NUiText> m_UiTextEnOk;
    engine::Retained<NUiText> m_UiTextSumTargetTitle;
    engine::Retained<NUiText> m_UiTextSumTip;
    engine::Retained<NUiPane> m_UiPaneSumPlus;
    engine::Retained<NUiText> m_UiTextSumSrcTitle;
    std::array<engine::Retained<NUiText>, 4> m_UiTextCraftNeeds;
    int m_nEnPreviewLevel = 0;
    int m_nEnPreviewExp = 0;
    float m_fEnPreviewProgress = 0;

    // Skills.
    SkillRows m_SkillRows;
};
