// The card that shows what an upgrade has made of a hero or an item.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

struct stCharInfo;
struct stItemInfo;

class NUiGamePopUpUpgradeResult : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::UpgradeResult;

    enum class eUPGRADE_RESULT_TYPE {
        HeroGrade = 0,
        ItemEnhance = 1,
        ItemOverEnhance = 2,
        ItemCraft = 3,
        HeroEnhance = 4
    };

    // A null hero or item leaves the card empty.
    void SetType(eUPGRADE_RESULT_TYPE type, const stCharInfo* hero);
    void SetType(eUPGRADE_RESULT_TYPE type, const stItemInfo* item);
};
