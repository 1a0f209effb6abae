// The party sets that one hero takes part in: each set's name, the heroes or classes that it asks for at which grade,
// and, on the inventory, whether the player's heroes complete it. Of the sets of one group only the highest that is
// complete counts as applied. The codex shows the same rows only as a reference.
#pragma once

#include <array>

#include "data/NTblPartyBuff.h"
#include "ui/lists/NUiScrollList.h"
#include "ui/toolkit/SlotWidgets.h"

class NUiResizePane;
struct stCharInfo;

struct stUiSetBuffInfo {
    struct stSetCharSlotUi {
        engine::Retained<NUiButton> m_UiBtn;
        engine::Retained<NUiPane> m_UiPaneCharImg;
        engine::Retained<NUiPane> m_UiPaneCharImgBg;
        engine::Retained<NUiPane> m_UiPaneLock;
        engine::Retained<NUiResizePane> m_UiResizeSelect;
        stGradeUi m_Grade;
        // The hero id or class that the set asks for here; negative for an empty place.
        int m_nHeroNID = -1;
    };
    static constexpr int kPlaceCount = 4;

    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiText> m_UiTextTitle;
    engine::Retained<NUiText> m_UiTextName;
    engine::Retained<NUiPane> m_UiPaneApply;
    engine::Retained<NUiPane> m_UiPaneBg;
    engine::Retained<NUiResizePane> m_UiResizeEdge;
    std::array<stSetCharSlotUi, kPlaceCount> m_Places;
    stGradeUi m_Grade;
    int m_nSetBuffID = 0;
    bool m_bIsActive = false;
};

class NUiScrollSetBuffInfo : public NUiScrollList<stUiSetBuffInfo> {
public:
    enum class ListType { Inventory = 0, Codex = 1 };

    explicit NUiScrollSetBuffInfo(ListType type) : m_eListType(type) {}

    // Lists the sets of the hero, from the start. The hero's record comes from the screen that shows it.
    void SetHeroID(int heroId);
    int GetMaxUiItemCount() const override;

    void UpdateList() override;

private:
    using stSetCharSlotUi = stUiSetBuffInfo::stSetCharSlotUi;

    void BindRow(stUiSetBuffInfo& row, const WidgetScope& widgets) override;
    void SetItemInfo(stUiSetBuffInfo& row, int index) override;
    int UpdateUpScrollList() override;
    int UpdateDownScrollList() override;

    const std::vector<NTblPartyBuff::stPartyBuffInfo>* GetSets() const;
    const stCharInfo* FindShownHero(int heroId) const;
    // Of the complete sets of each group, only the highest stays applied.
    void UpdateActiveInfo();
    void OnCharBtnUp(NUiPane* sender);

    ListType m_eListType;
    int m_nHeroID = 0;
    NTblPartyBuff::BuffsByHero m_SetBuffMap;
};
