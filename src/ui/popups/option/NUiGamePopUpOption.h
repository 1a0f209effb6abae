// The settings popup: music, sound, vibration, push notices and the auto-potion thresholds; the account, the language
// and the server; and the outside pages, the credits and the coupon. Each change is kept at once and the file is
// written when the popup closes.
#pragma once

#include <array>
#include <vector>

#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/TabBar.h"
#include "ui/toolkit/widgets/eCONTROL_EVENT.h"

class NUiProgressBar;
class NUiResizePane;

class NUiGamePopUpOption : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Option;
    static constexpr int kOptionCount = 4;     // music, effects, vibration, push
    static constexpr int kPotionBarCount = 2;  // HP, SP
    // The stored threshold of a full bar.
    static constexpr int kFullPotionRate = 99;

    struct stUiOption {
        engine::Retained<NUiPane> m_UiPaneOnEnable;
        engine::Retained<NUiPane> m_UiPaneOnDisable;
        engine::Retained<NUiPane> m_UiPaneOffEnable;
        engine::Retained<NUiPane> m_UiPaneOffDisable;
        engine::Retained<NUiButton> m_UiBtnOn;
        engine::Retained<NUiButton> m_UiBtnOff;
    };
    struct stUiAutoPotion {
        engine::Retained<NUiText> m_UiTextTitle;
        engine::Retained<NUiButton> m_UiBtnBar;
        engine::Retained<NUiPane> m_UiPaneRate;  // the knob
        engine::Retained<NUiText> m_UiTextRate;
        engine::Retained<NUiProgressBar> m_UiBarImg;
        engine::Retained<NUiButton> m_UiBtnNotUse;
        engine::Retained<NUiPane> m_UiPaneNotUseCheck;
    };
    struct stLangInfo {
        void Clear() { *this = {}; }

        engine::Retained<NUiButton> m_BtnLang;
        engine::Retained<NUiResizePane> m_ResizePaneOn;
        engine::Retained<NUiResizePane> m_ResizePaneOff;
        engine::Retained<NUiPane> m_PaneLang;
    };

    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;

    // Shows whether the account is linked to Facebook.
    void SetFaceBook();
    void SetSelectMenu(int page);
    void SetOption(int row, bool on);
    // Shows a stored threshold.
    void SetAutoPotionRate(int bar, int percent);

private:
    void CustomizeByType() override;
    void OnMenuUp(int page);
    void OnOptionOnUp(int row);
    void OnOptionOffUp(int row);
    // Follows a touch along the bar and keeps what it shows.
    void SetAutoPotionRate(int bar, engine::Vec2 worldPosition);
    void OnAutoPotionBtnDown(NUiPane* sender, eCONTROL_EVENT event, engine::Vec2 worldPosition);
    void OnAutoPotionBtnMove(NUiPane* sender, eCONTROL_EVENT event, engine::Vec2 worldPosition);
    void OnAutoPotionNotUseBtnUp(int bar);
    void ShowPotionTexts(int bar, int percent);

    void CustomizeInfoPage();
    void CustomizeOtherPage(bool japanese);
    void InitItemLang();
    void SetLangItemInfo(stLangInfo& entry, int language);
    void OnLangSelectUp(int language);
    void OnServerSelectUp(NUiPane* sender);
    void OnFBSaveAccountUp();
    void OnFBLoadAccountUp();
    void OnSocialLogOutUp();
    void OnGameCenterLoginUp() {}
    void OnNickCopyUp() {}

    void OnQAUp();
    void OnGuidUp();
    void OnTermServiceUp();
    void OnTermPrivateUp();
    void OnJpnNoticeUp();
    void OnJpnHelpUp();
    void OnJpnQAUp();
    void OnCreditUp();
    void OnCouponUp();
    void OnDoneUp();

    TabBar m_Tabs;
    std::array<stUiOption, kOptionCount> m_UiOption;
    std::array<stUiAutoPotion, kPotionBarCount> m_UiAutoPotion;
    engine::Retained<NUiPane> m_UiPaneOption;
    engine::Retained<NUiPane> m_UiPaneInfo;
    engine::Retained<NUiPane> m_UiPaneEct;
    std::vector<stLangInfo> m_vecLangInfo;
};
