// The grid of hero slots, wherever the player picks or inspects heroes. The list type decides who is listed, which row
// layout is built, what a slot shows and what a tap does. A host may only switch among types of one layout.
#pragma once

#include <vector>

#include "state/records/HeroRecords.h"
#include "ui/lists/NUiScrollList.h"
#include "ui/toolkit/SlotWidgets.h"
#include "ui/toolkit/animation/UiAnimation.h"

class NUiGamePopUpItemExp;

// A layout has only some of these widgets.
struct stUiCharSlot {
    engine::Retained<NUiPane> m_UiPaneSelect;
    engine::Retained<NUiText> m_UiTextName;
    // Pieces, experience or HP.
    engine::Retained<NUiProgressBar> m_UiBarPiece;
    engine::Retained<NUiText> m_UiTextPiece;
    engine::Retained<NUiText> m_UiTextPieceList;
    engine::Retained<NUiPane> m_UiPanePiece;
    // Plays while the hero has the pieces for the next grade.
    engine::Retained<NUiPane> m_UiPaneReadyAni;
    UiAnimation m_pAniReady;
    engine::Retained<NUiText> m_UiTextUseMercenary;
    engine::Retained<NUiPane> m_UiPaneFlag;
    engine::Retained<NUiText> m_UiTextClass;
    // The value by which the list is sorted.
    engine::Retained<NUiText> m_UiTextBattlePow;
    stCharSlotUi m_CharSlot;
    int m_nCharNID = 0;
    // Of a mercenary.
    int m_nOwnerUID = 0;
};

struct stUiCharListItem {
    std::vector<stUiCharSlot> m_vecSlot;
};

class NUiScrollCharInfo : public NUiScrollList<stUiCharListItem> {
public:
    explicit NUiScrollCharInfo(HeroListType type) { SetScrollUiType(type); }

    // Like the filters below, it shows with the next `UpdateList` or `ReUpdateList`.
    void SetScrollUiType(HeroListType type);
    int GetMaxUiItemCount() const override;
    // For a layout with that animation, once the rows are built.
    void CreateReadyAni();

    // Null, and (0, 0), unless a slot shows the hero.
    NUiButton* GetBtnFromID(int heroId) const;
    engine::Vec2 GetBtnWorldPos(int heroId) const;

    // Feeds one more potion to the hero that is held. The timer runs on the potion popup, since a list is off stage.
    void OnSlotBtnDownTimeTick(float dt);

    int m_nClassFilter = kAnyHeroClass;
    // For cave parties only.
    int m_nMinGrade = kAnyHeroGrade;
    // The range counts when both ends are set.
    int m_nMinLevel = kAnyHeroLevel;
    int m_nMaxLevel = kAnyHeroLevel;

private:
    // ---- Rows and entries (NUiScrollCharInfo.cpp) ----

    void AddItem() override;
    void BindRow(stUiCharListItem& row, const WidgetScope& widgets) override;
    void SetItemInfo(stUiCharListItem& row, int index) override;
    bool ListsMercenaries() const;
    int GetEntryCount() const;
    const stCharInfo* GetEntry(int index) const;

    // ---- One slot (NUiScrollCharInfo_Slot.cpp) ----

    void SetItemInfo(stUiCharSlot& slot, const stCharInfo* hero) const;
    void ShowMercenary(stUiCharSlot& slot, const stCharInfo& hero) const;
    void ShowOwnHero(const stUiCharSlot& slot, const stCharInfo& hero) const;
    // Whether the portrait is darkened because the player does not have the hero.
    bool IsMissing(const stCharInfo& hero) const;
    bool IsSelected(const stUiCharSlot& slot) const;
    void ShowBar(stUiCharSlot& slot, const stCharInfo& hero) const;
    HeroSort GetSortOrder() const;

    // ---- Touches (NUiScrollCharInfo_Actions.cpp) ----

    void OnSlotBtnUp(const stUiCharSlot& slot);
    void OnSlotBtnInven(int heroId);
    void OnSlotBtnBook(int heroId);
    void OnSlotBtnAvatar(int heroId);

    void OnSlotBtnExp(int heroId);
    void OnSlotBtnDownTime(const stUiCharSlot& slot);
    void OnSlotBtnDragExit() { StopFeeding(); }
    // Null in a list of another type.
    NUiGamePopUpItemExp* GetPotionPopUp() const;
    bool FeedPotion(int heroId);
    // Tells whether a hold was feeding.
    bool StopFeeding();

    HeroListType m_eScrollUiType = HeroListType::Inventory;
    int m_nColumnCount = 2;
    int m_nHoldCharNID = -1;
};
