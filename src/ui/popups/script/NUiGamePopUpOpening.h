// The prologue, told the first time that the player reaches the lobby: eight animated scenes with typed captions.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/animation/UiAnimation.h"

class NUiGamePopUpOpening : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Opening;

    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    void OnSkipUp();
    bool IsBackKeyClose() override;

private:
    enum class PlayState { NotStarted, Playing, SceneEnded };

    void CustomizeByType() override;
    void OnCompleteClose() override;

    // Closes the popup after the last.
    void PlayNextScene();
    void ShowCaption();
    void OnTouchUp();
    void OnVrAniEnd();
    void OnVrAniTrigger(int value);
    void OnNextTick(float elapsed);

    engine::Retained<NUiPane> m_UiPaneAni;
    UiAnimation m_Ani;
    engine::Retained<NUiPane> m_UiPanePar;
    engine::Retained<NUiText> m_UiTextMsg;
    engine::Retained<NUiPane> m_UiPaneMsg;
    engine::Retained<NUiPane> m_UiPaneMsgBg;
    int m_nSceneIdx = -1;
    PlayState m_ePlayState = PlayState::NotStarted;
};
