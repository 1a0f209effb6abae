/*
 * Draws one item on the three panes handed to Bind. Show first undoes what the previous item left
 * behind, then goes by the row's kind: a wing has its own pane, a weapon goes through ShowWeapon,
 * and the rest is a plain icon. The free functions below place a weapon by its grip and make or
 * remove the second one of a pair; they keep no state and find a copy again by its tag alone.
 */
#include "ui/toolkit/ItemPicture.h"

#include "core/Format.h"
#include "core/NHelper.h"
#include "core/SafeRate.h"
#include "data/ItemTables.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"
#include "ui/toolkit/widgets/NUiPane.h"

namespace {

// The bow is held further up its grip than the other weapons.
constexpr int kBowKind = 3;
constexpr engine::Vec2 kBowHand{5, -10};
constexpr engine::Vec2 kOtherHand{15, -30};
constexpr engine::Vec2 kBowGlowShift{4, 5};
// Dual weapons show their second one beside the first.
constexpr int kFirstPairedKind = 4;
constexpr int kSecondPairedKind = 6;
constexpr float kCopyDistance = 17;
constexpr float kWeaponRotation = 325;
constexpr float kIconScale = 1.5f;
// The glow starts at +5, with motion 0.
constexpr int kFirstGlowLevel = 5;

// Kind 5 lies between the two but is not paired, so this is no range check.
bool IsPaired(int weaponKind) {
    return weaponKind == kFirstPairedKind || weaponKind == kSecondPairedKind;
}

// Gives the glow the weapon's anchor, size and rotation, so that both turn about the same grip and
// stay aligned.
void PlaceGlow(NUiPane* glow, const NUiPane& weapon, engine::Vec2 grip, int weaponKind, int motion) {
    if (!glow) return;
    Show(glow);
    glow->setAnchorPoint(grip);
    const engine::Vec2 shift = weaponKind == kBowKind ? kBowGlowShift : engine::Vec2{};
    glow->setPosition(weapon.getPosition() + shift);
    glow->setContentSize(weapon.getContentSize());
    glow->setRotation(kWeaponRotation);
    PlayAnimation(glow, NHelper::GetEnhanceNaniFileName(weaponKind), motion);
}

}  // namespace

void ItemPicture::Bind(NUiPane* picture, NUiPane* glow, NUiPane* wing, engine::Vec2 home) {
    m_UiPanePicture = picture;
    m_UiPaneGlow = glow;
    m_UiPaneWing = wing;
    m_Home = home;
}

void ItemPicture::Show(const TblItem& row, int enhanceLevel) {
    Hide(m_UiPaneWing);
    if (!m_UiPanePicture || !m_UiPaneGlow) return;
    m_UiPaneGlow->removeAllChildren();
    // Copies are siblings of the panes, so clearing the panes' children does not reach them; left
    // alone, they would stay beside the next item.
    DeleteCopyItemUI(m_UiPanePicture, kCopyTagOffset);
    DeleteCopyItemUI(m_UiPaneGlow, kCopyTagOffset);

    NUiPane& picture = *m_UiPanePicture;
    ::Show(&picture);
    // A weapon leaves the pane tilted, re-anchored and shifted. SetEnEffectPosition adds to the
    // current position, so without this reset each weapon would drift further from home.
    picture.setFlipX(false);
    picture.setRotation(0);
    picture.setAnchorPoint({0.5f, 0.5f});
    picture.setPosition(m_Home);
    switch (row.kind) {
        case ItemKind::Wing: return ShowWing(row);
        case ItemKind::Weapon: return ShowWeapon(row, enhanceLevel);
        default:
            Hide(m_UiPaneGlow);
            SetScale(&picture, kIconScale);
            SetFrame(&picture, FormatText("icon_item_%d_%d.nspr", static_cast<int>(row.kind), row.subKind),
                     row.iconIndex);
    }
}

void ItemPicture::ShowWing(const TblItem& row) {
    Hide({m_UiPanePicture, m_UiPaneGlow});
    ::Show(m_UiPaneWing);
    // The same wing again keeps its animation where it stands.
    m_AniWing.Play(m_UiPaneWing, NHelper::GetWingAniName(row.lookId), 0);
    m_AniWing.Pause();
}

void ItemPicture::ShowWeapon(const TblItem& row, int enhanceLevel) {
    NUiPane& picture = *m_UiPanePicture;
    // Undoes the icon's 1.5 before the grip is worked out, because that shift is multiplied by the
    // scale.
    SetScale(&picture, 1);
    SetFrame(&picture, NHelper::GetWeaponSprName(row.lookId, row.subKind), 0);
    // Needs the new frame, as the grip is read from its sheet, and an unrotated pane, as the shift
    // takes no account of rotation.
    const engine::Vec2 grip = SetEnEffectPosition(&picture, row.subKind);
    picture.setRotation(kWeaponRotation);

    // Copied only now, so that the second weapon takes over the finished anchor, place and tilt.
    NUiPane* secondWeapon = IsPaired(row.subKind) ? CreateCopyItemUI(&picture, kCopyTagOffset) : nullptr;
    NUiPane* secondGlow = secondWeapon ? CreateCopyItemUI(m_UiPaneGlow, kCopyTagOffset) : nullptr;
    if (enhanceLevel < kFirstGlowLevel) {
        Hide({m_UiPaneGlow, secondGlow});
        return;
    }
    // Motions count from the first glowing level: +5 plays motion 0, +7 motion 2.
    const int motion = enhanceLevel - kFirstGlowLevel;
    PlaceGlow(m_UiPaneGlow, picture, grip, row.subKind, motion);
    // Placed by the second weapon's position, which replaces the one the glow's copy was given
    // when it was made.
    if (secondWeapon) PlaceGlow(secondGlow, *secondWeapon, grip, row.subKind, motion);
}

engine::Vec2 SetEnEffectPosition(NUiPane* pane, int weaponKind) {
    if (!pane) return {};
    const NSpriteTexture* sheet = pane->GetSheet();
    const engine::Size size = pane->getContentSize();
    engine::Vec2 grip{};
    // Without a first sprite the grip stays (0, 0), the pane's lower left corner.
    if (sheet && sheet->HasSprite(0)) {
        const engine::Vec2 pivot = sheet->GetSpriteCenter(0);
        // The sprite's y runs down and the anchor's runs up, hence the flip: in a 100 by 200 pane,
        // a pivot of (30, 150) gives (0.3, 0.25).
        grip = {SafeRate(pivot.x, size.width), SafeRate(size.height - pivot.y, size.height)};
    }
    // The pane keeps its place on the screen while its anchor moves.
    const engine::Vec2 before = pane->getAnchorPoint();
    // Going on with that pane at scale 1, from the anchor (0.5, 0.5) the shift is (-20, -50).
    const engine::Vec2 shift{(grip.x - before.x) * size.width * pane->getScaleX(),
                             (grip.y - before.y) * size.height * pane->getScaleY()};
    pane->setAnchorPoint(grip);
    pane->setPosition(pane->getPosition() + shift + (weaponKind == kBowKind ? kBowHand : kOtherHand));
    return grip;
}

NUiPane* CreateCopyItemUI(NUiPane* pane, int tagOffset) {
    if (!pane || !pane->getParent()) return nullptr;
    const engine::Retained<NUiPane> copy = NUiPane::createCopyNUi(pane, tagOffset);
    if (!copy) return nullptr;
    copy->setPosition(pane->getPosition() + engine::Vec2{kCopyDistance, 0});
    // The parent keeps the copy alive once the local handle is gone; the caller gets a pointer
    // that owns nothing.
    pane->getParent()->addChild(copy);
    return copy;
}

void DeleteCopyItemUI(NUiPane* pane, int tagOffset) {
    if (!pane || !pane->getParent()) return;
    // No copy was made of a pane whose tag the offset would carry past the int range.
    const std::optional<int> tag = NUiPane::OffsetTag(pane->getTag(), tagOffset);
    if (!tag) return;
    if (engine::Node* copy = pane->getParent()->getChildByTag(*tag)) {
        copy->removeAllChildren();
        copy->removeFromParent();
    }
}
