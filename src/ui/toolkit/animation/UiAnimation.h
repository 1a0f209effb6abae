// Key-frame animations on the panes of a screen. A missing pane or file makes every call do nothing.
//
//     PlayAnimation(Find<NUiPane>(kBackdrop), "ui_lobby_bg.nani");
//
//     UiAnimation m_AniDraw;
//     m_AniDraw.Load(pane, "draw.nani", {.onEnd = {this, &Gacha::OnEnd}, .onTrigger = {this, &Gacha::OnTrigger}});
//     m_AniDraw.Play(kOpenMotion);
//
// A handler takes nothing, the event's `int` value or the whole `const stVrEvent&`.
#pragma once

#include <string>

#include "ui/toolkit/animation/NVrAniAction.h"

class NParticle;

struct stAniHandlers {
    NVrCallback onEnd{};
    NVrCallback onTrigger{};
};

// For an animation that the screen comes back to, or whose last picture must stay after it has ended.
class UiAnimation {
public:
    // Replaces what it held, and any other animation that was started on that pane through this file's functions.
    // Nothing shows until `Play`.
    bool Load(engine::Node* pane, const std::string& file, const stAniHandlers& handlers = {});
    // Loads the file unless it already has it on that pane, and plays.
    void Play(engine::Node* pane, const std::string& file, int motion = 0, const stAniHandlers& handlers = {});
    void Play(int motion = 0);
    void Pause();
    void Resume();
    // Takes the animation off its pane.
    void Clear();

    explicit operator bool() const { return m_pPlayer != nullptr; }
    // Whether the file has that motion: one that it lacks would never end, and whoever waits for its end would wait on.
    bool HasMotion(int motion) const { return m_pPlayer && m_pPlayer->GetMotion(motion); }
    // -1 before the first `Play`.
    int GetMotion() const { return m_pPlayer ? m_pPlayer->GetCurMotionID() : NVrAniAction::kNoMotion; }
    // For all the rest; null when nothing is loaded.
    NVrAniAction* GetPlayer() const { return m_pPlayer; }

private:
    engine::Retained<NVrAniAction> m_pPlayer;
};

// For one that needs no further care: the pane holds it, and it vanishes when it ends.
void PlayAnimation(engine::Node* pane, const std::string& file, int motion = 0, const stAniHandlers& handlers = {});

// Adds the particles of a ".spar" or ".sgpar" file to the pane and starts them. Null when either is missing.
NParticle* PlayParticles(engine::Node* pane, const std::string& file, bool forPopUp = false);
