// The credits: the roles and names of those who made the game, as a scrolling roll with its own music, and once per
// account a gift for reading them.
#pragma once

#include <array>
#include <string>

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiScrollView;

class NUiGamePopUpCredit : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Credit;
    static constexpr int kCreditCount = 17;

    struct stUiCredit {
        void Clear() { *this = {}; }

        engine::Retained<NUiPane> m_UiPane;
        engine::Retained<NUiText> m_UiTextClass;
        engine::Retained<NUiText> m_UiTextName;
    };

    NUiGamePopUpCredit();

    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    void OnRecvGift();

private:
    void CustomizeByType() override;
    void AddCredit();
    void InitCredit();
    void OnGiftBtn();
    void OnCloseBtn();

    engine::Retained<NUiScrollView> m_UiScroll;
    engine::Retained<NUiPane> m_UiPaneItem;
    std::array<stUiCredit, kCreditCount> m_UiCredit;
    std::array<std::string, kCreditCount> m_strClass;
    std::array<std::string, kCreditCount> m_strName;
};
