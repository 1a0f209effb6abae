// The stage of the story and tutorial scripts: up to three speakers, the typed message, choices, and tutorial steps
// that darken the screen except for one widget and wait until the player uses it. It also holds the skip buttons.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "ui/toolkit/NUiGamePopUpBase.h"
#include "ui/toolkit/animation/UiAnimation.h"

namespace engine {
class TouchListener;
}
class NUiButton;
class NUiClipPane;
class NUiResizePane;

class NUiGamePopUpScript : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Script;

    // 0 and 1 go on in the script; every other value is a target kind of `GetUiScriptBtn`.
    enum eSCRIPT_BTN_TYPE { Continue = 0, Choice = 1, FirstTarget = 2, LastTarget = 67 };
    enum class eTOUCH_PHASE { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

    NUiGamePopUpScript();
    ~NUiGamePopUpScript() override;

    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    // A story can be skipped; the only way out of a tutorial is to quit.
    bool IsBackKeyClose() override;
    void Update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // Shows one talk entry. False when its text is no JSON object.
    bool CreateTalk(const std::string& json);
    void GoNextScript();
    // The widget that a tutorial step points at, or null while it is not there (or after the script was stopped).
    NUiPane* GetUiScriptBtn(int kind, int arg);
    void UpdateUiBtn(int kind, int arg);
    void AddSelectBtn(int nextId, const std::string& text, int index);
    void InitVisible();

    void OnTalkBtnUp();
    void OnUiBtnUp();
    void OnSelectBtnsUp(NUiPane* sender);
    // Ends the script.
    void OnSkipUp();
    void OnMsgTypingEnd();
    void OnVrAniEnd(int slot);
    void OnVrAniEmotEnd(int slot);

    // Whether the popup keeps this phase of the touch from the scene.
    bool CheckUiBtnInside(engine::Touch* touch, engine::TouchEvent& event, eTOUCH_PHASE phase);
    static bool OnUiBtnTouch(NUiButton* button, engine::Touch* touch, engine::TouchEvent& event, eTOUCH_PHASE phase);

    int GetBtnType() const { return m_nBtnType; }
    int GetNextID() const { return m_nNextID; }
    NUiButton* getUiBtnUi() const { return m_UiBtnUi; }

private:
    struct stScriptChar {
        engine::Retained<NUiPane> m_UiPaneChar;
        UiAnimation m_AniChar;
        engine::Retained<NUiPane> m_UiPaneEMot;
        UiAnimation m_AniEMot;
        engine::Retained<NUiText> m_UiTextName;
        int nHeroID = -1;
        int nMotion = -1;
        int nEMotion = -1;
    };
    struct stUiScriptSelect {
        engine::Retained<NUiButton> m_UiBtn;
        engine::Retained<NUiResizePane> m_UiResizeBg;
        engine::Retained<NUiText> m_UiText;
        int nNextID = -1;
    };

    void CustomizeByType() override;
    void ShowSpeakers(int heroId, int position, int motion, int emotion);
    void LayOutChoices();
    bool IsMoveStep() const;
    bool IsPlayerMoveDone() const;
    NUiPane* FrameTarget(NUiPane* target);
    void Listen(bool listening);
    bool RouteToTarget(NUiPane* target, engine::Touch* touch, engine::TouchEvent& event, eTOUCH_PHASE phase);
    bool RouteToFrame(engine::Touch* touch, eTOUCH_PHASE phase);

    engine::Retained<NUiPane> m_UiPaneMsg;
    engine::Retained<NUiText> m_UiTextTalk;
    engine::Retained<NUiButton> m_UiBtnTalk;
    engine::Retained<NUiButton> m_UiBtnUi;
    engine::Retained<NUiButton> m_UiBtnSkip;
    engine::Retained<NUiButton> m_UiBtnNoMsgSkip;
    engine::Retained<NUiPane> m_UiResizeUiBtn;
    engine::Retained<NUiClipPane> m_UiClipBg;
    engine::Retained<engine::Node> m_Stencil;
    engine::Retained<NUiPane> m_UiPaneBlackBg;
    engine::Retained<NUiPane> m_UiPaneHelpImg;
    engine::Retained<NUiPane> m_UiPaneBtnsLayout;
    engine::Retained<NUiPane> m_UiPaneBtns;
    engine::Retained<NUiPane> m_UiPaneArrowAni;
    UiAnimation m_AniArrow;
    std::array<stScriptChar, 3> m_Chars;
    std::vector<std::unique_ptr<stUiScriptSelect>> m_vecSelects;

    int m_nNextID = -1;
    int m_nBtnType = Continue;
    int m_nArgument = 0;
    engine::Vec2 m_MoveTarget;
    // The touch that went down on the step's frame, which alone can end the step there.
    static constexpr int kNoTouch = -1;
    int m_nFrameTouchID = kNoTouch;
    engine::Retained<engine::TouchListener> m_TouchListener;
};
