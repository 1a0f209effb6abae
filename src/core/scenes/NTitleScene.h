// The first scene, and the road from launch to the lobby: version check, patch, sign-in, charts, terms and account.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class NUiGamePatch;
class NUiGameTitle;

class NTitleScene : public engine::Layer {
public:
    enum class eTitle_State {
        Initial = 0,
        Logo = 1,
        Start = 2,
        Restart = 3,
        LoginInfo = 4,
        PlatformSignIn = 5,
        Patch = 6,
        LoadCharts = 7,
        TermsCheck = 8,
        Account = 9,
    };

    // Of this layer in its scene.
    static constexpr int kTag = -9001;

    static engine::Retained<engine::Scene> createScene();
    // Null unless the running scene is the title.
    static NTitleScene* GetRunning();

    eTitle_State GetTitleState() const { return m_eTitleState; }
    void SetTitleState(eTitle_State state);

    // Null until they are built.
    NUiGameTitle* getUiGameTitle() const;
    NUiGamePatch* getUiGamePatch() const;

private:
    eTitle_State m_eTitleState = eTitle_State::Initial;
};
