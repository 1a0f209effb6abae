// The hero card: another player's hero, or one on offer in the shop. Its opener stores the kind of card in the player
// state, and then calls the three setters in their order.
#pragma once

#include "state/records/HeroRecords.h"
#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/heroes/HeroModel.h"
#include "ui/toolkit/heroes/StatSheet.h"

class NUiGamePopUpCharInfo : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::CharInfo;

    using Potions = std::array<stItemInfo, kPotionSlotCount>;

    // Comes before `SetType`, whose buttons depend on the owner.
    void SetOwner(int uid, const std::string& nickName);
    void SetType(HeroCardKind kind);
    // An unknown hero leaves the card as it was. The potions are not shown.
    void SetCharInfo(const stCharInfo* hero, const Potions* potions);

    void Clear() override;

private:
    void CustomizeByType() override;

    bool IsOwnerKnown() const;
    void ArrangeButtons(bool offerFriendship, bool offerExpulsion);
    void SetGuildCaptions();

    void ShowEquipment(const stCharInfo& hero);
    void ShowModel(const stCharInfo& hero);
    void ShowPieces(const stCharInfo& hero);

    void OnCloseUp();
    void OnStatusExpandUp();
    void OnEntrustOrJoinOkUp();
    void OnBanishOrJoinNoUp();
    void AskAboutOwner(ePOPUP_TYPE question, int stringId) const;

    int m_nOwnerUID = 0;
    std::string m_strOwnerNickName;
    HeroModel m_Model;
    StatSheet m_StatSheet;
    engine::Retained<NUiText> m_UiTextBattlePower;
};
