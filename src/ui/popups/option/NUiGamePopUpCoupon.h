// The entry of a coupon code through the platform keyboard, and its submission. It stays open after a refusal so
// that the code can be corrected.
#pragma once

#include "engine/input/EditBox.h"
#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiGamePopUpCoupon : public NUiGamePopUpBase, private engine::EditBoxDelegate {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Coupon;

private:
    void CustomizeByType() override;
    void OnCouponUp();
    void OnDoneUp();
    void OnCloseUp();

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    engine::Retained<engine::EditBox> m_UiEditBox;
    engine::Retained<NUiText> m_UiText;
};
