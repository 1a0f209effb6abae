// What the popups that announce an outcome have in common: the banner with its title, the fireworks, the fanfare, and
// the marks of running bonuses and events.
#pragma once

#include "ui/toolkit/WidgetScope.h"
#include "ui/toolkit/animation/UiAnimation.h"

enum class ResultBonus;

// A banner that unrolls. Its title stays hidden until the animation's trigger asks for it:
//
//     m_Title.Bind(*this, kBanner, kTitle, {this, &NUiGamePopUpCaveResult::OnTitleTrigger});
//     m_Title.Play(true);
class ResultTitle {
public:
    void Bind(const WidgetScope& scope, int bannerTag, int textTag, NVrCallback onTrigger);

    // The words for a victory or for a defeat; without `tintDefeat` a defeat keeps the layout's colour.
    void SetOutcome(bool win, bool tintDefeat = true);
    void Play(bool win);
    void FadeInText();

    NUiPane* getUiPaneTtitleAni() const { return m_UiPaneTtitleAni; }
    NUiText* getUiTextTitle() const { return m_UiTextTitle; }
    UiAnimation& getAniTitle() { return m_AniTitle; }

private:
    engine::Retained<NUiPane> m_UiPaneTtitleAni;
    engine::Retained<NUiText> m_UiTextTitle;
    UiAnimation m_AniTitle;
};

// The badge beside an amount of gold or experience that an event or a package has raised.
class ResultBonusBadge {
public:
    // The animation's pane and the text have the two tags after the badge's own. It starts hidden.
    void Bind(const WidgetScope& scope, int paneTag);
    // Shows it while that bonus runs, unless it does not apply here.
    void Update(ResultBonus bonus, bool applies = true);

private:
    engine::Retained<NUiPane> m_UiPane;
    engine::Retained<NUiPane> m_UiPaneAni;
    engine::Retained<NUiText> m_UiText;
    UiAnimation m_Ani;
};

void PlayResultFireworks(NUiPane* pane);
void PlayResultSound(bool win);
// Over hero pieces that came from a city with a piece event.
void ShowPieceEventMark(NUiPane* mark);
