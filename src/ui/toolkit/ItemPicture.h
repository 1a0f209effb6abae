// An item drawn large, as the codex and the upgrade card show it: a weapon tilted, with its second blade for the
// paired kinds and its glow from +5 on, a wing in its animation, and anything else as its enlarged icon.
#pragma once

#include "engine/base/Geometry.h"
#include "ui/toolkit/animation/UiAnimation.h"

class NUiPane;
struct TblItem;

class ItemPicture {
public:
    // The picture stands at `home`, by its centre. The copies of a paired weapon get the tags of these panes plus
    // `kCopyTagOffset`.
    void Bind(NUiPane* picture, NUiPane* glow, NUiPane* wing, engine::Vec2 home);
    // Replaces what the panes showed, the copies of a previous weapon too.
    void Show(const TblItem& row, int enhanceLevel);

    static constexpr int kCopyTagOffset = 10000;

private:
    void ShowWeapon(const TblItem& row, int enhanceLevel);
    void ShowWing(const TblItem& row);

    engine::Retained<NUiPane> m_UiPanePicture;
    engine::Retained<NUiPane> m_UiPaneGlow;
    engine::Retained<NUiPane> m_UiPaneWing;
    engine::Vec2 m_Home;
    UiAnimation m_AniWing;
};

// Re-anchors a weapon's pane on the grip of its picture, without moving it on the screen, and then nudges it to where
// the hand holds it. Returns the grip as an anchor; (0, 0) without a pane.
engine::Vec2 SetEnEffectPosition(NUiPane* pane, int weaponKind);
// A deep copy of the pane, its tags raised by the offset, 17 to its right beside it. Null without a parent.
NUiPane* CreateCopyItemUI(NUiPane* pane, int tagOffset);
// Removes such a copy.
void DeleteCopyItemUI(NUiPane* pane, int tagOffset);
