/*
 * Plays the title banner, the bonus badges and the small effects of a result. For the title, Bind
 * loads the animation and hands it the owner's callback, SetOutcome chooses the words, and Play
 * hides the text and starts the motion. The text comes back only through FadeInText, which is left
 * to the owner to call.
 */
#include "ui/toolkit/ResultPresentation.h"

#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "engine/actions/Actions.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Text { kVictory = 11, kDefeat = 12, kBonusPercent = 1126 };
enum BannerMotion { kWinMotion = 0, kLoseMotion = 1 };
enum BadgeTagOffset { kBadgeAnimation = 1, kBadgeText = 2 };

constexpr engine::Color3 kDefeatColor{255, 217, 140};
constexpr float kTitleFadeSeconds = 0.25f;

}  // namespace

void ResultTitle::Bind(const WidgetScope& scope, int bannerTag, int textTag, NVrCallback onTrigger) {
    m_UiPaneTtitleAni = scope.Find(bannerTag);
    m_UiTextTitle = scope.FindText(textTag);
    m_AniTitle.Load(m_UiPaneTtitleAni, "UI_result.nani", {.onTrigger = std::move(onTrigger)});
    Hide(m_UiTextTitle);
}

void ResultTitle::SetOutcome(bool win, bool tintDefeat) {
    SetTextTable(m_UiTextTitle, win ? kVictory : kDefeat);
    if (!win && tintDefeat) SetFontColor(m_UiTextTitle, kDefeatColor);
}

void ResultTitle::Play(bool win) {
    // FadeInText makes the text visible in one step, so the opacity must already be zero or the
    // title would flash before it fades in. Resetting it here also lets the title play more than
    // once.
    SetOpacity(m_UiTextTitle, 0);
    Hide(m_UiTextTitle);
    Show(m_UiPaneTtitleAni);
    m_AniTitle.Play(win ? kWinMotion : kLoseMotion);
}

void ResultTitle::FadeInText() {
    if (!m_UiTextTitle) return;
    m_UiTextTitle->setVisible(true);
    m_UiTextTitle->runAction(engine::act::FadeIn(kTitleFadeSeconds));
}

void ResultBonusBadge::Bind(const WidgetScope& scope, int paneTag) {
    m_UiPane = scope.Find(paneTag);
    m_UiPaneAni = scope.Find(paneTag + kBadgeAnimation);
    m_UiText = scope.FindText(paneTag + kBadgeText);
    Hide(m_UiPane);
}

void ResultBonusBadge::Update(ResultBonus bonus, bool applies) {
    // The badge needs all three widgets; if one is missing, the badge stays hidden as Bind left
    // it.
    if (!m_UiPane || !m_UiPaneAni || !m_UiText) return;
    const int percent = NHelper::GetResultBonusValue(bonus);
    const int motion = NHelper::GetResultBonusAniID(bonus);
    // Motion 0 is a valid one, so only a negative number means none. A bonus of 0 percent with
    // motion 2 still shows, while 0 percent with motion -1 does not.
    const bool shown = applies && (percent > 0 || motion >= 0);
    Show({m_UiPane, m_UiPaneAni, m_UiText}, shown);
    if (!shown) return;

    SetTextTable(m_UiText, kBonusPercent, percent);
    m_Ani.Play(m_UiPaneAni, "resultbonus.nani", motion);
    m_Ani.Resume();
}

void PlayResultFireworks(NUiPane* pane) {
    PlayParticles(pane, "PA_result01.sgpar");
}

void PlayResultSound(bool win) {
    g_pNStage->PlayEffectSound(win ? "FX_Win01" : "FX_Lose01");
}

void ShowPieceEventMark(NUiPane* mark) {
    Show(mark);
    PlayAnimation(mark, "castle_event.nani");
}
