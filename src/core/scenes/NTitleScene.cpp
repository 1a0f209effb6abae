/*
 * Drives the start of the game as a state machine: SetTitleState stores a state and runs its step,
 * which either moves on at once or starts a request, a popup or a pane and returns, so that a
 * caller outside this class sets the next state. The constructor prepares what the steps use:
 * cleared data, settings, the title's two charts, the platform services and two hidden panels. The
 * first state is set when the enter transition has finished. Either panel may be null, so the
 * steps test them before use.
 */
#include "core/scenes/NTitleScene.h"

#include "battle/stage/NStage.h"
#include "core/BuildFlavour.h"
#include "core/Clock.h"
#include "core/NGameConfig.h"
#include "core/NLobby.h"
#include "core/Random.h"
#include "core/SafeRate.h"
#include "core/scenes/SceneSteps.h"
#include "data/GameText.h"
#include "engine/actions/Actions.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "net/web/NHttpConnector.h"
#include "platform/NPartyTrack.h"
#include "platform/NWebView.h"
#include "platform/social/NFacebook.h"
#include "platform/social/NGooglePlus.h"
#include "ui/lobby/NUiGamePatch.h"
#include "ui/lobby/NUiGameTitle.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

using State = NTitleScene::eTitle_State;

enum TitleString { kPatchTitle = 24, kAskDownloadPatch = 25 };

constexpr engine::Color4 kBackground{255, 255, 255, 255};
constexpr int kPopUpZ = 10;

// The store whose partner's logo comes before the title.
constexpr int kPartnerMarket = 4;
constexpr float kLogoDelaySeconds = 0.5f;
// Shorter than one frame at 30 frames a second, about 0.033 s, so the logo in effect appears and
// vanishes at once.
constexpr float kLogoFadeSeconds = 0.01f;
constexpr float kLogoSeconds = 2;
constexpr float kGoogleLogoScale = 0.2f;

// In the middle of the layer, and transparent. Null when the file is missing.
engine::Node* AddLogo(engine::Node& layer, const std::string& file) {
    // Each store ships only the logos that it needs.
    if (!engine::FileUtils::instance().exists(file)) return nullptr;
    // A file that exists can still fail to load, so the texture gets a test of its own.
    engine::Texture* texture = engine::TextureCache::instance().load(file);
    if (!texture) return nullptr;
    const auto logo = engine::Make<engine::Sprite>(texture);
    logo->setPosition(layer.getContentSize().center());
    logo->setOpacity(0);
    layer.addChild(logo);
    return logo;
}

// Null when Init fails, which is why the users of both panels test them. A panel that succeeds
// stays hidden until CompleteLogo shows it.
template <class Screen>
engine::Retained<Screen> CreateHidden(engine::Node& layer) {
    const auto screen = engine::Make<Screen>();
    if (!screen->Init(&layer)) return nullptr;
    screen->SetUiVisible(false, &layer);
    return screen;
}

}  // namespace

engine::Retained<engine::Scene> NTitleScene::createScene() {
    return CreateSceneOf<NTitleScene>();
}

NTitleScene* NTitleScene::GetRunning() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    // The cast of a null child is null as well, so a running scene without a child under this tag
    // needs no separate test.
    return scene ? dynamic_cast<NTitleScene*>(scene->getChildByTag(kTag)) : nullptr;
}

NTitleScene::NTitleScene() : ColorLayer(kBackground) {
    SeedRandom(GetTickCount());
    AnnounceScene(eSCENE_TYPE::Title);
    CreateLogos();

    // Has to come before PreLoadTable: the charts cleared here include the title's own two, which
    // would otherwise be emptied right after loading.
    SetClearDataByTitle();
    // The settings name the language of the charts.
    g_pNGameConfig->Init();
    // The other charts wait for State::LoadCharts, since a patch may still replace their files.
    PreLoadTable();

    g_pNFacebook->Initialize();
    g_pNGooglePlus->Initialize();
    g_pNPartyTrack->InitPartyTrack();

    m_UiGamePatch = CreateHidden<NUiGamePatch>(*this);
    m_UiGameTitle = CreateHidden<NUiGameTitle>(*this);
}

// Defaulted here because the header only forward-declares the two panel classes, while this file
// knows their full types.
NTitleScene::~NTitleScene() = default;

NUiGameTitle* NTitleScene::getUiGameTitle() const {
    return m_UiGameTitle;
}

NUiGamePatch* NTitleScene::getUiGamePatch() const {
    return m_UiGamePatch;
}

void NTitleScene::CreateLogos() {
    if (engine::Node* google = AddLogo(*this, "GoogleLogo.png")) google->setScale(kGoogleLogoScale);
    AddLogo(*this, "GameCenterLogo.png");

    m_LogoZuvudorIzur = AddLogo(*this, "DezizedUzev.png");
    if (!m_LogoZuvudorIzur) return;
    const engine::Size screen = getContentSize();
    const engine::Size logo = m_LogoZuvudorIzur->getContentSize();
    // Each axis gets its own factor, so the logo fills the layer without keeping its proportions:
    // a 640 x 480 picture on a 1280 x 720 layer is scaled by 2 and 1.5.
    m_LogoZuvudorIzur->setScaleXY(SafeRate(screen.width, logo.width), SafeRate(screen.height, logo.height));
}

void NTitleScene::PreloadSound() {
    g_pNStage->PreLoadEffectSound("FX_Button");
}

void NTitleScene::onEnter() {
    ColorLayer::onEnter();
    scheduleUpdate(kSceneUpdatePriority);
    AttachPopUps(*this, kPopUpZ);
}

void NTitleScene::onEnterTransitionDidFinish() {
    ColorLayer::onEnterTransitionDidFinish();
    OpenScene(*this);
    // Elsewhere State::Logo is skipped, and CompleteLogo leads straight from Initial to Start.
    if (GetMarket() == kPartnerMarket) {
        SetTitleState(State::Logo);
    } else {
        CompleteLogo();
    }
}

void NTitleScene::onExitTransitionDidStart() {
    ColorLayer::onExitTransitionDidStart();
    CloseScene(*this);
}

void NTitleScene::onExit() {
    // From here on both panel getters return null, so a caller that answers late has to test what
    // it gets.
    m_LogoZuvudorIzur = nullptr;
    m_UiGamePatch = nullptr;
    m_UiGameTitle = nullptr;
    unscheduleUpdate();
    engine::TextureCache::instance().removeUnused();
    ColorLayer::onExit();
}

void NTitleScene::update(float dt) {
    // The log-in reply waits for the social profile, and only its answer lowers that wait; the offer to resend a
    // request of the log-in chain could not be answered before the lobby otherwise.
    g_pNFacebook->Update(dt);
    g_pNGooglePlus->Update(dt);
    g_pNPopUpMgr->Update(dt);
    g_pNWebView->Update(dt);
}

void NTitleScene::onKeyReleased(engine::KeyCode key) {
    PassKeyToStage(key);
}

void NTitleScene::SetTitleState(eTitle_State state) {
    // A repeated state is ignored, so setting LoginInfo while it is current sends no second
    // request. Restart is a different state and gets through to a new one.
    if (state == m_eTitleState) return;
    // Stored before the step runs, because a step may call this method again. Setting Start, for
    // example, moves on to LoginInfo inside the call; storing the state afterwards would put Start
    // back over it.
    m_eTitleState = state;

    switch (state) {
        case State::Initial: return;
        case State::Logo: return PlayLogo();
        case State::Start:
        case State::Restart: return SetTitleState(State::LoginInfo);
        case State::LoginInfo: return RequestLoginInfo();
        case State::PlatformSignIn: return SignIn();
        case State::Patch: return OfferPatch();
        case State::LoadCharts: return LoadCharts();
        case State::TermsCheck: return CheckTerms();
        case State::Account: return CheckAccountProc();
    }
}

void NTitleScene::PlayLogo() {
    // Without the picture there is nothing to wait for, and the flow would stay in State::Logo if
    // it did not move on here.
    if (GetMarket() != kPartnerMarket || !m_LogoZuvudorIzur) return CompleteLogo();
    using namespace engine::act;
    // CompleteLogo is the last action of the sequence, so the log-in request goes out after 0.5 +
    // 0.01 + 2 + 0.01 = 2.52 seconds.
    m_LogoZuvudorIzur->runAction(Sequence(Delay(kLogoDelaySeconds), FadeIn(kLogoFadeSeconds), Delay(kLogoSeconds),
                                          FadeOut(kLogoFadeSeconds), Call(this, &NTitleScene::CompleteLogo)));
}

void NTitleScene::CompleteLogo() {
    // Runs the log-in step before the panels are shown, so AllPaneOff has closed the panes by the
    // time the title panel becomes visible.
    SetTitleState(State::Start);
    if (m_UiGamePatch) m_UiGamePatch->SetUiVisible(true, this);
    if (m_UiGameTitle) m_UiGameTitle->SetUiVisible(true, this);
}

void NTitleScene::RequestLoginInfo() {
    g_pNStage->PlayBackGroundMusic(NLobby::kMusic, true);
    if (m_UiGameTitle) m_UiGameTitle->AllPaneOff();
    g_Http->SendLoginInfoReq();
}

// The sign-in holds the indicator; the service's answer lowers it.
void NTitleScene::SignIn() {
    // Set ahead of both branches, so that it is in place whenever the answer arrives.
    g_pNGooglePlus->SetUserInfoCallType(enUserInfoCallType::SignIn);
    if (g_pNGooglePlus->GetHasToken()) {
        g_pNGooglePlus->GetUserInfo();
    } else {
        g_pNGooglePlus->Login();
    }
}

void NTitleScene::OfferPatch() {
    if (m_UiGamePatch) m_UiGamePatch->SetVisibleProgress(true);
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskDownloadPatch, TitleText(kPatchTitle), TitleText(kAskDownloadPatch));
}

void NTitleScene::LoadCharts() {
    // A patch may have put newer files in front of those already found.
    engine::FileUtils::instance().purgeCachedPaths();
    if (m_UiGamePatch) m_UiGamePatch->SetVisibleProgress(false);
    // A chart that fails only adds a popup; the loading goes on, and the terms check follows in
    // any case.
    LoadTable();
    PreloadSound();
    SetTitleState(State::TermsCheck);
}

void NTitleScene::CheckTerms() {
    // The terms pane opens only for Korean with GetTerm false, and the state then stays at
    // TermsCheck until it is set from outside.
    if (g_pNGameConfig->GetTerm() || g_pNGameConfig->GetLanguage() != eLANGUAGE_TYPE::Korean) {
        SetTitleState(State::Account);
    } else if (m_UiGameTitle) {
        m_UiGameTitle->SetOpenPane(NUiGameTitle::eUI_TITLE_OPEN_STATE::Terms);
    }
}

void NTitleScene::CheckAccountProc() {
    // No stored account ID means a first log-in on this device's settings, so an account is
    // created; otherwise the stored password goes with the request.
    if (g_pNGameConfig->GetAccountID().empty()) {
        g_Http->SendGoogleCreateReq(g_pNGooglePlus->GetAccount());
    } else {
        g_Http->SendGoogleLoginReq(g_pNGooglePlus->GetAccount(), g_pNGameConfig->GetPassword());
    }
}
