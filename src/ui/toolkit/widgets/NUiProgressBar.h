// A gauge: its frame cropped to a rate from 0 to 1, or a radial cooldown timer.
#pragma once

#include "ui/toolkit/widgets/NUiPane.h"

namespace engine {
class RadialTimer;
}

class NUiText;

enum class ePROGRESS_BAR_TYPE { FromLeft = 0, FromRight = 1, FromBottom = 2, FromTop = 3, Cooldown = 4 };
enum class eCHANGE_BAR_COLOR { Red = 0, Yellow = 1, Orange = 2, White = 3 };

class NUiProgressBar : public NUiPane {
public:
    NUiProgressBar() : NUiPane(eUI_WIDGET_TYPE::ProgressBar) {}

    static engine::Retained<NUiProgressBar> createNUi();

    void Load(FileMem& file, int version) override;
    void SetProgressType(ePROGRESS_BAR_TYPE type);

    // Clamped to 0..1.
    void SetRate(float rate);
    float GetRate() const { return m_fRate; }
    // Crops the frame again, as is needed after `SetSprIdx`.
    void UpdateBarRate();

    // A marker, with the same parent as the bar, that follows the end of the fill.
    void setUiPaneEdge(NUiPane* edge) { m_UiPaneEdge = edge; }
    NUiPane* getUiPaneEdge() const { return m_UiPaneEdge; }
    // A text that shows the rate as a percentage from now on.
    void SetUiTextRate(NUiText* text);
    void SetTextRate(float rate);

    // Runs to `to` and sends `BarAnimationFinished`. A bar that fills from the left or the bottom only moves in the
    // given direction: it passes through full (or empty) as often as it must, sending `BarWrapped` each time.
    // With `wrapAtEnd`, ending exactly at that end counts as a pass too and empties the bar.
    void SetAutoRate(float from, float to, float seconds, bool wrapAtEnd = false, bool decreasing = false);
    bool IsAutoRate() const { return m_bAnimating; }

    // Marks what a horizontal bar has just lost with a trail that sinks and fades.
    void SetbShowChangeBar(bool show, eCHANGE_BAR_COLOR color);

    // For the cooldown type. A cooldown that is showing is not restarted.
    void StartCooltime(float seconds, float startRate);
    void StopCooltime();
    engine::RadialTimer* getProgressTimer() const { return m_ProgressTimer; }

    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

protected:
    void CopyUi(const NUiPane& source) override;

private:
    struct stChangeBar {
        // In the parent's space.
        engine::Rect rect;
        float alpha = 1;
    };

    void BuildCooldownTimer();
    void OnCooltimeEnd();

    bool CanWrap() const;
    void UpdateBarAutoRate(float dt);
    void PassTheEnds();
    void FinishAutoRate();

    void AddChangeBar(const engine::Rect& before, const engine::Rect& after);
    void ChangeBarProc(float dt);
    void DrawChangeBar(engine::Renderer& renderer, const engine::Transform& parentToWorld) const;

    ePROGRESS_BAR_TYPE m_eBarType = ePROGRESS_BAR_TYPE::FromLeft;
    float m_fRate = 1;
    engine::Retained<NUiPane> m_UiPaneEdge;
    engine::Retained<NUiText> m_UiTextRate;
    engine::Retained<engine::RadialTimer> m_ProgressTimer;

    bool m_bAnimating = false;
    float m_fAutoValue = 0;
    // Beyond 0..1 by one for each pass that is still to come.
    float m_fAutoTarget = 0;
    // 0 for an animation that is to end at once.
    float m_fAutoSpeed = 0;
    bool m_bWrapAtEnd = false;
    bool m_bDecreasing = false;

    bool m_bShowChangeBar = false;
    eCHANGE_BAR_COLOR m_eChangeBarColor = eCHANGE_BAR_COLOR::Red;
    std::vector<stChangeBar> m_ChangeBars;
};
