/*
 * Plays the signals over the battle: the go arrow, the stage title, the alarms at both sides and
 * the change between map and boss bar. BindSignals has to run first, because it starts the alarm
 * animations that are later only switched to another motion. Title and alarms are steered by their
 * animations, whose triggers and ends call back into this class. The boss's pane is bound
 * separately by PrepareBossBar, and a null pane is how the boss methods notice that this has not
 * happened.
 */
#include <algorithm>

#include "battle/ui/NUiGameBattle.h"
#include "core/SafeRate.h"
#include "engine/actions/Actions.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/animation/NParticle.h"

namespace {

enum Tag {
    kBossPane = 146,
    kBossBar = 148,
    kBossText = 150,
    kRightAlarm = 310,
    kGoArrow = 311,
    kLeftAlarm = 313,
    kTitlePane = 318,
    kTitleSparks = 319,
    kTitleText = 320,
};

// These values are sent by the title's animation, so they have to agree with the triggers set in
// stagetitle.nani.
enum TitleTrigger { kShowTitleText = 1, kHideTitleText = 2, kThrowSparks = 3 };
enum AlarmMotion { kAlarmFlashes = 2, kAlarmLeaves = 3 };
constexpr float kAlarmSeconds = 2;

// The map and the boss's bar share a place at the top edge, and wait above the screen.
enum SlideAction { kBossSlide = 0, kMapSlide = 1 };
constexpr float kOffScreenY = 100;
constexpr float kBossShownY = 0;
constexpr float kMapShownY = 14;
constexpr float kSlideSeconds = 0.35f;
// Longer than a slide, so the two panes never cross: the first has left after 0.35 seconds, and
// the other sets off half a second later.
constexpr float kSlideInDelay = 0.85f;

void SlideTo(NUiPane* pane, float y, float delay, SlideAction tag) {
    using namespace engine::act;
    // A slide that still waits out its delay counts as running, so repeated calls neither restart
    // nor double it.
    if (!pane || pane->getActionByTag(tag)) return;
    pane->runAction(After(delay, MoveTo(kSlideSeconds, {pane->getPositionX(), y})), tag);
}

// A boss can fall while its bar still slides in, and its going out must not wait behind that.
void SlideOver(NUiPane* pane, float y, float delay, SlideAction tag) {
    // Without this stop, SlideTo would find the old slide and return without doing anything.
    if (pane) pane->stopActionByTag(tag);
    SlideTo(pane, y, delay, tag);
}

}  // namespace

void NUiGameBattle::BindSignals() {
    m_UiPaneGo = Find(kGoArrow);
    m_AniGo.Play(m_UiPaneGo, "go.nani");
    PlayGoAni(false);

    m_UiPaneTitle = Find(kTitlePane);
    m_UiTextTitle = FindText(kTitleText);
    m_UiBarBoss = Find<NUiProgressBar>(kBossBar);
    m_UiTextBoss = FindText(kBossText);

    // Index 0 is the right side and 1 the left; PlayRegenAlram relies on this with front and back.
    m_RegenAlram[0].m_UiPane = Find(kRightAlarm);
    m_RegenAlram[1].m_UiPane = Find(kLeftAlarm);
    for (stRegenAlram& alarm : m_RegenAlram) {
        alarm.m_Ani.Play(alarm.m_UiPane, "emp.nani", 0, {.onEnd = {this, &NUiGameBattle::OnAlramAniEnd}});
        // Played once so that the player and its end handler exist, then held until an alarm is
        // due.
        alarm.m_Ani.Pause();
        Hide(alarm.m_UiPane);
    }
}

void NUiGameBattle::PlayGoAni(bool show) {
    Show(m_UiPaneGo, show);
    if (!show) return m_AniGo.Pause();
    m_AniGo.Resume();
    m_AniGo.Play();
}

void NUiGameBattle::PlayStageTitle(const std::string& text) {
    Show(m_UiPaneTitle);
    SetText(m_UiTextTitle, text);
    // The text is set now but stays hidden until the animation sends its trigger, so that it
    // appears in step with the title's movement.
    Hide(m_UiTextTitle);
    PlayAnimation(m_UiPaneTitle, "stagetitle.nani", 0,
                  {.onEnd = {this, &NUiGameBattle::OnTitleEnd}, .onTrigger = {this, &NUiGameBattle::OnTitleTrigger}});
}

void NUiGameBattle::OnTitleTrigger(int value) {
    if (value == kShowTitleText || value == kHideTitleText) Show(m_UiTextTitle, value == kShowTitleText);
    if (value != kThrowSparks) return;
    NUiPane* anchor = Find(kTitleSparks);
    SetPosition(PlayParticles(anchor, "PA_stagetitle.spar"), GetSize(anchor).center());
}

void NUiGameBattle::OnTitleEnd() {
    Hide(m_UiPaneTitle);
}

void NUiGameBattle::PlayRegenAlram(bool onRight) {
    stRegenAlram& alarm = onRight ? m_RegenAlram.front() : m_RegenAlram.back();
    // An alarm still counting down isn't restarted. The sides count separately, so both can show
    // at once.
    if (alarm.m_fShowTime > 0) return;
    alarm.m_Ani.Play(kAlarmFlashes);
    alarm.m_Ani.Resume();
    Show(alarm.m_UiPane);
    alarm.m_fShowTime = kAlarmSeconds;
}

void NUiGameBattle::UpdateRegenAlram(float dt) {
    for (stRegenAlram& alarm : m_RegenAlram) {
        // When its time is up the alarm changes to its leaving motion and stays visible;
        // OnAlramAniEnd hides it afterwards.
        if (RunOut(alarm.m_fShowTime, dt)) alarm.m_Ani.Play(kAlarmLeaves);
    }
}

void NUiGameBattle::OnAlramAniEnd(const stVrEvent& event) {
    for (stRegenAlram& alarm : m_RegenAlram) {
        // Both alarms share this handler, so the sender tells which of them has ended.
        if (alarm.m_Ani.GetPlayer() != event.sender) continue;
        alarm.m_Ani.Pause();
        Hide(alarm.m_UiPane);
    }
}

void NUiGameBattle::SetBossBarHp(int hp, int maxHp) {
    // The boss's HP comes from the server and may lie past its maximum or below 0: the bar and its percent show only
    // the share of the maximum that is left.
    const float rate = std::clamp(SafeRate(hp, maxHp), 0.0f, 1.0f);
    SetRate(m_UiBarBoss, rate);
    SetText(m_UiTextBoss, FormatText("%.1f%%", rate * 100));
}

void NUiGameBattle::PrepareBossBar() {
    m_UiPaneBoss = Find(kBossPane);
    SetPositionY(m_UiPaneBoss, kOffScreenY);
    Show({m_UiPaneBoss, m_UiPaneMap});
}

void NUiGameBattle::OnBossMonsterRezen() {
    // SetColloseumMode prepares the bar as a part of its work, so a boss can appear even if nobody
    // has done so before.
    if (!m_UiPaneBoss) SetColloseumMode();
    SlideTo(m_UiPaneMap, kOffScreenY, 0, kMapSlide);
    SlideTo(m_UiPaneBoss, kBossShownY, kSlideInDelay, kBossSlide);
}

void NUiGameBattle::OnBossMonsterDie() {
    if (!m_UiPaneBoss) SetColloseumMode();
    // The reverse of the entrance: the bar leaves at once and the map comes back after the delay,
    // each breaking off a slide still under way.
    SlideOver(m_UiPaneBoss, kOffScreenY, 0, kBossSlide);
    SlideOver(m_UiPaneMap, kMapShownY, kSlideInDelay, kMapSlide);
}

void NUiGameBattle::WeekBattleStartProc() {
    PrepareBossBar();
    OnBossMonsterRezen();
}
