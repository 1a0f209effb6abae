// The card after an upgrade: a hero's grade or enhance level, or an item's enhancement, over-enhancement or crafting.
// It shows the hero or the item and up to six values that count from before to after. Its opener fills it at once
// with `SetType`; while it is open, a second fill replaces the first.
#pragma once

#include "state/records/HeroRecords.h"
#include "ui/toolkit/ItemPicture.h"
#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/ResultPresentation.h"
#include "ui/toolkit/heroes/HeroModel.h"

class NUiGamePopUpUpgradeResult : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::UpgradeResult;

    enum class eUPGRADE_RESULT_TYPE {
        HeroGradeUp = 0,
        ItemEnhance = 1,
        ItemOverEnhance = 2,
        ItemCraft = 3,
        HeroEnhance = 4
    };

    // The hero after its grade-up or its enhance attempt. A hero enhance needs the enhance popup still open, whose
    // outcome it tells.
    void SetType(eUPGRADE_RESULT_TYPE kind, const stCharInfo* hero);
    // The item as it is now.
    void SetType(eUPGRADE_RESULT_TYPE kind, const stItemInfo* item);

    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    void Clear() override;

    NUiText* getUiTextPopupTitle() const { return m_Title.getUiTextTitle(); }

private:
    void CustomizeByType() override;
    // False when there is nothing to show.
    bool ShowTitle(eUPGRADE_RESULT_TYPE kind);
    void ShowHeroCard(const stCharInfo& hero);
    void ShowHeroLevels(int before, int after);
    void ShowItemCard(const stItemInfo& item);
    void ShowValue(int row, int nameId, int before, int after) const;
    void ShowItemValues(const stItemInfo& item, const TblItem& row) const;
    void HideValue(int row) const;
    void OnTitleTrigger();

    eUPGRADE_RESULT_TYPE m_eType = eUPGRADE_RESULT_TYPE::HeroGradeUp;
    // Of a hero enhance: whether it rose.
    bool m_bSuccess = true;
    ResultTitle m_Title;
    HeroModel m_Model;
    ItemPicture m_ItemPicture;
};
