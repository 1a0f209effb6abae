// The popup of every type that has no class of its own: a title, a text and one or two buttons. Its opener gives the
// texts and up to two pieces of custom data; the captions and what the buttons do go with the type (GenericPopUps.h).
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

class NUiResizePane;
struct stGenericButton;

class NUiGamePopUp : public NUiGamePopUpBase {
public:
    void SetTitleText(const std::optional<std::string>& title) override;
    void SetContentsText(const std::string& contents) override;
    // Lays the window out around its text.
    void UpdateCustomizeByType() override;

    NUiButton* getUiBtnLeft() const { return m_UiBtnLeft; }
    NUiButton* getUiBtnRight() const { return m_UiBtnRight; }

private:
    void CustomizeByType() override;
    engine::Size FitContents();
    void PlaceButtons();
    void FitTitle();

    void OnLeftBtn();
    void OnRightBtn();
    void Run(const stGenericButton& button);

    engine::Retained<NUiPane> m_UiPaneMainBg;
    engine::Retained<NUiPane> m_UiPaneDecoBg;
    engine::Retained<NUiResizePane> m_UiResizeTitle;
    engine::Retained<NUiText> m_UiTextTitle;
    engine::Retained<NUiText> m_UiTextContents;
    engine::Retained<NUiButton> m_UiBtnLeft;
    engine::Retained<NUiButton> m_UiBtnRight;
};
