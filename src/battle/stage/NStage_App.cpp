/*
 * Moves the game between scenes and answers the platform: back key, background and foreground,
 * window focus, exit. The four scene methods share one helper that drops a request while a switch
 * is running. Going to the background stamps a tick. The return comes in two halves: the first
 * restarts sound and sends the login request, the second takes the server's day and uses the tick
 * to tell the lobby how long the player was away.
 */
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NStage.h"
#include "battle/ui/NUiGameBattle.h"
#include "core/BuildFlavour.h"
#include "core/Clock.h"
#include "core/NGameConfig.h"
#include "core/NLobby.h"
#include "core/scenes/NGameScene.h"
#include "core/scenes/NLoadScene.h"
#include "core/scenes/NLobbyScene.h"
#include "core/scenes/NTitleScene.h"
#include "data/GameText.h"
#include "engine/io/Audio.h"
#include "engine/scene/Director.h"
#include "net/web/NHttpConnector.h"
#include "platform/NIgaWorks.h"
#include "platform/NWebView.h"
#include "ui/lobby/NUiGameLobby.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/CommonPopUps.h"

namespace {

enum Text { kQuitTitle = 243, kAskQuit = 244, kNewDay = 699 };
enum TitleString { kQuitTitleAtTitle = 2, kAskQuitAtTitle = 3 };

constexpr float kSceneFadeSeconds = 1;
constexpr float kMillisecondsPerSecond = 1000;

template <class Layer>
void GoScene() {
    // Chat closes even when the switch below is skipped because another one is under way.
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::Chat);
    engine::Director& director = engine::Director::instance();
    // Merely creating a scene announces it and raises the busy indicator.
    if (!director.isSwitchingScene()) director.replaceScene(Layer::createScene(), kSceneFadeSeconds);
}

// Hands the whole absence to both lobby updates as one big step, then refreshes the hub's two
// marks if the hub exists.
void CatchUpLobby(float secondsAway) {
    NUiGameLobbyMgr* lobby = g_pNLobby->GetLobbyMgr();
    lobby->Update(secondsAway);
    lobby->UpdateSec(secondsAway);
    if (NUiGameLobby* hub = lobby->getUiGameLobby()) {
        hub->UpdateCaveNew();
        hub->UpdateWorldNew();
    }
}

}  // namespace

void NStage::GoTitleScene() {
    GoScene<NTitleScene>();
}

void NStage::GoLobbyScene() {
    GoScene<NLobbyScene>();
}

void NStage::GoGameScene() {
    GoScene<NGameScene>();
}

void NStage::GoLoadScene() {
    GoScene<NLoadScene>();
}

// One press does one thing, tried in order: close the web view, close the front pop-up, and only
// then let the scene answer. The early returns keep a press that closed something from also asking
// to quit or pausing the battle.
void NStage::keyBackClicked() {
    if (g_pNWebView->GetBackKeyCloses() && g_pNWebView->RemoveWebView()) return;
    if (g_pNPopUpMgr->CloseFrontPopUp()) return;

    if (m_eSceneType == eSCENE_TYPE::Title) {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskQuitAtTitle, TitleText(kQuitTitleAtTitle), TitleText(kAskQuitAtTitle));
    } else if (m_eSceneType != eSCENE_TYPE::Battle) {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskQuit, kQuitTitle, kAskQuit);
    } else if (NUiGameBattle* battle = GetUiGameBattle()) {
        if (ModeHas(m_eGameMode, ModeTrait::RealTime)) {
            battle->TogglePauseColloseum();
        } else {
            battle->SetPause(!m_bPaused);
        }
    }
}

void NStage::OnDidEnterBackGround() {
    g_Http->SendConnectReq(false);
    NUiGameBattle* battle = GetUiGameBattle();
    // Sets the pause instead of toggling it, so a battle that is already paused stays paused. A
    // playing script is left alone.
    if (battle && m_eSceneType == eSCENE_TYPE::Battle && !g_pNScript->GetIsPlayScript()) battle->SetPause(true);
    if (g_pNGameConfig->GetBGMOnOff()) StopBackGroundMusic(false);
    if (g_pNGameConfig->GetFXOnOff()) engine::Audio::instance().pauseEffects();
    m_nBackGroundTick = GetTickCount();
}

void NStage::OnWillEnterForeGround() {
    // Without focus the music waits, and OnWindowFocusChanged starts it once the focus comes.
    if (m_bWindowFocused) PlayBackGroundMusic(m_strBackGroundMusic, true);
    if (g_pNGameConfig->GetFXOnOff()) engine::Audio::instance().resumeEffects();
    g_Http->SendConnectReq(true);
    if (m_eSceneType == eSCENE_TYPE::Title) return;
    if (GetIsIOSReviewServer()) g_Http->SetWebInfo();
    g_Http->SendLoginInfoReq();
}

// Outside the lobby only the day is stored. In the lobby the same day means catching up, and
// another day brings the pop-up for the title instead.
void NStage::OnWillEnterForeGroundOnServer(int day) {
    if (m_eSceneType == eSCENE_TYPE::Lobby) {
        const std::uint32_t now = GetTickCount();
        if (day == m_nServerDay) {
            // A stamp of 90000 and a present tick of 91500 leave 1500 milliseconds, so the lobby
            // advances by 1.5 seconds.
            CatchUpLobby(static_cast<float>(now - m_nBackGroundTick) / kMillisecondsPerSecond);
        } else {
            g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::ReturnToTitle, kNoticeTitle, kNewDay);
        }
        // Only the lobby catches up, so only the lobby counts again from now.
        m_nBackGroundTick = now;
    }
    m_nServerDay = day;
}

void NStage::OnWindowFocusChanged(bool focused) {
    m_bWindowFocused = focused;
    // Music that is still playing is left alone, so regaining the focus does not start the track
    // over.
    if (focused && !engine::Audio::instance().isMusicPlaying()) PlayBackGroundMusic(m_strBackGroundMusic, true);
}

void NStage::OnGameExit() {
    g_Http->SendConnectReq(false);
    g_pNIgaWorks->SetEndIgaWork();
    engine::Director::instance().end();
}
