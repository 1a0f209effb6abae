// The 23 stats of a hero, on a sheet that a button opens in place of the hero's figure.
#pragma once

#include <array>

#include "core/NHelper.h"
#include "data/StatType.h"
#include "ui/toolkit/WidgetScope.h"
#include "ui/toolkit/animation/UiAnimation.h"

struct stCharInfo;

// The hero's status with the chart's base values of every stat that a sheet shows.
StatusBlock GetShownStatus(const stCharInfo& hero);

class StatSheet {
public:
    struct Layout {
        // Of the first line. Its value has the next tag, and the lines are three tags apart.
        int firstName;
        // What the open sheet hides, what it pushes up, and what it shows.
        int figureBlock;
        int bottomBlock;
        int background;
        int button;
        // Where the bottom block rests.
        float closedY = -14;
        float openY = 200;
    };

    // Names the lines and leaves the sheet closed. The owner binds the button, and calls `Toggle`.
    void Bind(const WidgetScope& scope, const Layout& layout);
    NUiButton* GetButton() const { return m_UiBtnExpandStatus; }
    // With the plate that lies beside it.
    void ShowButton(bool shown) const;

    // With `compared`, each line also says by how much that hero's would differ.
    void ShowHero(const stCharInfo& hero, const stCharInfo* compared = nullptr) const;

    void Toggle();
    bool IsExpanded() const { return m_bExpanded; }

private:
    static constexpr int kLineCount = static_cast<int>(StatType::Defence) + 1;

    void SlideBottomBlock();

    Layout m_Layout{};
    std::array<engine::Retained<NUiText>, kLineCount> m_UiTextValues;
    engine::Retained<NUiPane> m_UiPaneCharCenter;
    engine::Retained<NUiPane> m_UiPaneCharBottom;
    engine::Retained<NUiPane> m_UiResizeExpandBg;
    engine::Retained<NUiButton> m_UiBtnExpandStatus;
    UiAnimation m_AniExpandStatus;
    bool m_bExpanded = false;
};
