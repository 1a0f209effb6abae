/*
 * Plays the prologue scenes one after another and then closes the popup. Showing the popup starts
 * the first scene; each scene's end, reported by the animation or set at once for a scene that
 * cannot play, begins a pause of three seconds, after which a timer brings on the next. A touch
 * hurries this: during a scene it jumps to the end, during the pause it moves on, and m_ePlayState
 * tells the two apart. Closing, after the last scene or by a skip, records the prologue as seen
 * and may let the lobby start.
 */
#include "ui/popups/script/NUiGamePopUpOpening.h"

#include <fmt/format.h>

#include "battle/stage/NStage.h"
#include "core/NGameConfig.h"
#include "core/NLobby.h"
#include "data/TextTables.h"
#include "state/Screens.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag {
    kAnimationPane = 2,
    kParticlePane = 3,
    kMessagePane = 4,
    kMessageBackground = 5,
    kCaption = 6,
    kSceneButton = 7,
    kSkipButton = 8,
};

constexpr int kSceneCount = 8;
// Of NTblScript.
constexpr int kFirstCaptionID = 10001;
// This scene is only its caption, large and in the middle.
constexpr int kTitleCardScene = 2;
constexpr int kTitleCardFontSize = 40;
constexpr int kCaptionFontSize = 24;

constexpr float kSecondsPerLetter = 0.05f;
constexpr float kSecondsBetweenScenes = 3;

// These triggers of the animations each start a particle file, numbered from 1.
constexpr int kFirstParticleTrigger = 10;
constexpr int kLastParticleTrigger = 25;

}  // namespace

void NUiGamePopUpOpening::CustomizeByType() {
    m_UiPaneAni = Find(kAnimationPane);
    m_UiPanePar = Find(kParticlePane);
    m_UiPaneMsg = Find(kMessagePane);
    m_UiPaneMsgBg = Find(kMessageBackground);
    m_UiTextMsg = FindText(kCaption);
    BindTap(kSceneButton, &NUiGamePopUpOpening::OnTouchUp);
    BindTap(kSkipButton, &NUiGamePopUpOpening::OnSkipUp);
}

void NUiGamePopUpOpening::SetUiVisible(bool show, engine::Node* parent) {
    NUiGamePopUpBase::SetUiVisible(show, parent);
    if (!show) return;
    PlayNextScene();
    g_pNStage->PlayBackGroundMusic("Intro_BGM.mp3", true);
}

void NUiGamePopUpOpening::PlayNextScene() {
    // A touch can get here while the pause's timer is still running; left alone, that timer would
    // cut the new scene short.
    unschedule(&NUiGamePopUpOpening::OnNextTick);
    m_ePlayState = PlayState::Playing;
    // The index starts at -1, so the first call plays scene 0 from Prologue01.nani, the eighth
    // plays scene 7, and the ninth closes.
    if (++m_nSceneIdx >= kSceneCount) return Close();

    if (m_UiPanePar) m_UiPanePar->removeAllChildren();
    // Each scene starts on an empty pane.
    m_Ani.Clear();
    if (m_UiPaneAni) m_UiPaneAni->removeAllChildren();
    m_Ani.Load(
        m_UiPaneAni, fmt::format("Prologue{:02}.nani", m_nSceneIdx + 1),
        {.onEnd = {this, &NUiGamePopUpOpening::OnVrAniEnd}, .onTrigger = {this, &NUiGamePopUpOpening::OnVrAniTrigger}});
    m_Ani.Play();
    ShowCaption();
    // A scene that cannot be played never ends by itself, and a touch could not hurry it; it has ended at once.
    if (const NVrAniAction* scene = m_Ani.GetPlayer(); !scene || scene->GetMaxFrame() <= 0) OnVrAniEnd();
}

void NUiGamePopUpOpening::ShowCaption() {
    const bool titleCard = m_nSceneIdx == kTitleCardScene;
    if (m_UiTextMsg) {
        m_UiTextMsg->SetFontSize(titleCard ? kTitleCardFontSize : kCaptionFontSize);
        // Scenes 0 to 7 take texts 10001 to 10008.
        m_UiTextMsg->SetTextTyping(g_pNTblScript->GetString(kFirstCaptionID + m_nSceneIdx), {}, kSecondsPerLetter);
    }
    if (m_UiPaneMsg) m_UiPaneMsg->SetUiAlign(titleCard ? eUI_ALIGN::Center : eUI_ALIGN::Bottom);
    Show(m_UiPaneMsgBg, !titleCard);
}

void NUiGamePopUpOpening::OnVrAniEnd() {
    m_ePlayState = PlayState::SceneEnded;
    scheduleOnce(&NUiGamePopUpOpening::OnNextTick, kSecondsBetweenScenes);
}

void NUiGamePopUpOpening::OnNextTick(float) {
    PlayNextScene();
}

// Trigger 10 starts PA_prologue01.spar and trigger 25 starts PA_prologue16.spar; values outside
// that range are ignored.
void NUiGamePopUpOpening::OnVrAniTrigger(int value) {
    if (value < kFirstParticleTrigger || value > kLastParticleTrigger) return;
    PlayParticles(m_UiPanePar, fmt::format("PA_prologue{:02}.spar", value - kFirstParticleTrigger + 1));
}

void NUiGamePopUpOpening::OnTouchUp() {
    if (m_ePlayState != PlayState::Playing) return PlayNextScene();
    if (m_UiTextMsg) m_UiTextMsg->SetEndTyping();
    // The state stays Playing until the animation reports its end, so the pause between scenes
    // follows here too.
    if (NVrAniAction* scene = m_Ani.GetPlayer()) scene->SetCurMotionFrame(scene->GetMaxFrame() - 1);
}

void NUiGamePopUpOpening::OnSkipUp() {
    Close();
}

bool NUiGamePopUpOpening::IsBackKeyClose() {
    OnSkipUp();
    return true;
}

void NUiGamePopUpOpening::OnCompleteClose() {
    NUiGamePopUpBase::OnCompleteClose();
    // Read before it is set, or every closing would look like a repeat and the lobby would never
    // be started from here.
    const bool seenBefore = g_pNGameConfig->GetSeeOpening();
    g_pNGameConfig->SetSeeOpening(true);
    if (seenBefore || !screens::InLobby()) return;

    // The lobby's start has waited for the prologue.
    g_pNLobby->CheckTutorialLobby();
    g_pNStage->PlayBackGroundMusic(NLobby::kMusic, true);
    g_pNLobby->ShowPendingNotice();
}
