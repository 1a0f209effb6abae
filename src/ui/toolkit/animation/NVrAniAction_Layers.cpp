/*
 * Applies changes of look to the layers and answers lookups and collision queries about them.
 * Flips, direct tints and weapon sheets go to the layers of every loaded motion, so motions that
 * are not playing get them too. Hiding, colour syncing, lookups by name, overrides and collision
 * reach the current motion alone; without one they change nothing and answer null, no contact or
 * an empty box.
 */
#include <algorithm>

#include "core/Containers.h"
#include "engine/render/Sprite.h"
#include "ui/toolkit/animation/NVrAniAction.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"

using engine::Sprite;

namespace {

// Turns a change of a sprite into a visitor of layers that passes over layers without one. The
// change is captured by value, so a temporary lambda may be given.
template <class Change>
auto ForItsSprite(Change change) {
    return [change](const NAniLayer& layer) {
        if (Sprite* sprite = layer.GetSprite()) change(*sprite);
    };
}

}  // namespace

void NVrAniAction::HideCurMotion() {
    ForEachCurLayer(ForItsSprite([](Sprite& sprite) { sprite.setVisible(false); }));
}

void NVrAniAction::SetFlipX(bool flipped) {
    ForEachLayerOfAllMotions(ForItsSprite([flipped](Sprite& sprite) { sprite.setFlippedX(flipped); }));
    RedrawAfterFlip();
}

void NVrAniAction::SetFlipY(bool flipped) {
    ForEachLayerOfAllMotions(ForItsSprite([flipped](Sprite& sprite) { sprite.setFlippedY(flipped); }));
    RedrawAfterFlip();
}

void NVrAniAction::RedrawAfterFlip() {
    // The current frame can be negative, as it may be set so from outside; -1 is then redrawn as
    // frame 0.
    Redraw(std::max(m_nCurFrame, 0), NAniLayer::eREDRAW::Refresh);
}

void NVrAniAction::UpdateSyncColorAlpha() {
    ForEachCurLayer([this](NAniLayer& layer) { layer.UpdateSyncColorAlpha(*this, m_nCurFrame); });
}

void NVrAniAction::SetSyncColorAlpha(engine::Color3 color, std::uint8_t opacity) {
    ForEachLayerOfAllMotions(ForItsSprite([=](Sprite& sprite) {
        sprite.setColor(color);
        sprite.setOpacity(opacity);
    }));
}

void NVrAniAction::ChangeWeaponSprite(const std::string& sheetPath) {
    const auto sheet = NSpriteTexture::createWithTefoFile(sheetPath);
    // The count is only a first guess at a free index. With sheets at 0, 1 and 4 it asks for 4,
    // which is taken, and gets 5; a sheet that is already held gives its old index. Hence the
    // layers must be given the returned index.
    const int index = AddSprTex(sheet, SizeOf(m_Sheets) + 1);
    ForEachLayerOfAllMotions([&](NAniLayer& layer) { layer.ChangeWeaponSprite(*this, index); });
}

NAniLayer* NVrAniAction::GetLayer(std::string_view name) {
    NAniMotion* motion = GetCurMotion();
    return motion ? motion->GetLayer(name) : nullptr;
}

Sprite* NVrAniAction::GetLayerSprite(int layerIndex) {
    NAniMotion* motion = GetCurMotion();
    const NAniLayer* layer = motion ? motion->GetLayer(layerIndex) : nullptr;
    return layer ? layer->GetSprite() : nullptr;
}

Sprite* NVrAniAction::GetLayerSprite(std::string_view name) {
    const NAniLayer* layer = GetLayer(name);
    return layer ? layer->GetSprite() : nullptr;
}

void NVrAniAction::AddObjectToLayer(engine::Node* node, std::string_view name) {
    if (Sprite* sprite = GetLayerSprite(name)) sprite->addChild(node);
}

// The override is stored in the current motion's layer. It is lost when no motion is set, and a
// layer of the same name in another motion does not get it.
void NVrAniAction::SetUseCustomSprite(std::string_view name, bool use) {
    if (NAniLayer* layer = GetLayer(name)) layer->GetOverrides().sprite = use;
}

void NVrAniAction::SetUseCustomScale(std::string_view name, bool use) {
    if (NAniLayer* layer = GetLayer(name)) layer->GetOverrides().scale = use;
}

void NVrAniAction::SetUseCustomAnchor(std::string_view name, bool use) {
    if (NAniLayer* layer = GetLayer(name)) layer->GetOverrides().anchor = use;
}

void NVrAniAction::SetAddCustomPos(std::string_view name, engine::Vec2 offset) {
    if (NAniLayer* layer = GetLayer(name)) layer->GetOverrides().offset = offset;
}

eCONTACT NVrAniAction::IsCollision(const NVrAniAction* other, enCollisionCheckType kind) const {
    const NAniMotion* own = GetCurMotion();
    const NAniMotion* theirs = other ? other->GetCurMotion() : nullptr;
    return own && theirs ? own->IsCollision(*theirs, kind) : eCONTACT::None;
}

bool NVrAniAction::IsCollision(const engine::Rect& area, enCollisionCheckType kind) const {
    const NAniMotion* motion = GetCurMotion();
    return motion && motion->IsCollision(area, kind);
}

engine::Rect NVrAniAction::GetContentSize() const {
    const NAniMotion* motion = GetCurMotion();
    return motion ? motion->GetContentSize() : engine::Rect();
}
