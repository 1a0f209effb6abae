// The hero card: another player's hero, or one on offer in the shop.
#pragma once

#include "state/records/HeroRecords.h"
#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpCharInfo : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::CharInfo;

    using Potions = std::array<stItemInfo, kPotionSlotCount>;

    // Comes before `SetType`, whose buttons depend on the owner.
    void SetOwner(int uid, const std::string& nickName);
    void SetType(HeroCardKind kind);
    void SetCharInfo(const stCharInfo* hero, const Potions* potions);
};
