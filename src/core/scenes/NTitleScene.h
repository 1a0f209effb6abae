// The first scene, and the road from launch to the lobby: version check, patch, sign-in, charts, terms and account.
// Replies of the server and answers of the platform move it from state to state.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/ColorLayer.h"
#include "engine/scene/Scene.h"

class NUiGamePatch;
class NUiGameTitle;

class NTitleScene : public engine::ColorLayer {
public:
    enum class eTitle_State {
        Initial = 0,
        Logo = 1,
        Start = 2,
        Restart = 3,  // after a change of language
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

    // Forgets the last log-in.
    NTitleScene();
    ~NTitleScene() override;

    eTitle_State GetTitleState() const { return m_eTitleState; }
    // Does nothing for the present state. A state may lead on to others before this returns.
    void SetTitleState(eTitle_State state);

    // Null when its layout is missing.
    NUiGameTitle* getUiGameTitle() const;
    NUiGamePatch* getUiGamePatch() const;

    // ---- Charts, in the language of the settings (NTitleScene_Charts.cpp) ----

    // The two that the title itself needs.
    static void PreLoadTable();
    // All the others. Each that fails is reported to the player, and stays empty.
    static void LoadTable();
    // The file of a localised chart in the language of the settings: "tb_String" gives "tb_String_JPN.tbl" in
    // Japanese, and a language that the game does not know reads as English.
    static std::string GetTblFileNameLanguage(std::string_view name);

private:
    static void SetClearDataByTitle();
    static void PreloadSound();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void update(float dt) override;
    void onKeyReleased(engine::KeyCode key) override;

    void CreateLogos();
    void PlayLogo();
    void CompleteLogo();

    void RequestLoginInfo();
    void OfferPatch();
    void LoadCharts();
    void CheckTerms();
    static void SignIn();
    static void CheckAccountProc();

    eTitle_State m_eTitleState = eTitle_State::Initial;
    engine::Retained<engine::Node> m_LogoZuvudorIzur;
    engine::Retained<NUiGamePatch> m_UiGamePatch;
    engine::Retained<NUiGameTitle> m_UiGameTitle;
};
