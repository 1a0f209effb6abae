/*
 * Turns a layer's keys into the look of a sprite at a given frame. CreateSprites comes first, and
 * goes from parents to children because a child's new sprite is hung on its parent's.
 * UpdateKeyData then picks the key that rules the frame, shows its picture, places it and tints
 * it, with the sheets, owner and scale of the player passed in. Clones share their keys, so
 * whatever changes keys goes through EditKeys.
 */
#include "ui/toolkit/animation/NAniLayer.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "ui/toolkit/animation/NVrAniAction.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

// Widgets below the owner may carry the same small tags as layers do, so only sprites count.
Sprite* FindSpriteByTag(const Node& parent, int tag) {
    for (Node* child : parent.getChildren()) {
        if (child->getTag() == tag) {
            if (auto* sprite = dynamic_cast<Sprite*>(child)) return sprite;
        }
        // Goes on below a child that has the tag but is no sprite, and below other sprites, since
        // the sprites of child layers hang from those of their parents.
        if (Sprite* sprite = FindSpriteByTag(*child, tag)) return sprite;
    }
    return nullptr;
}

engine::Blend BlendOf(eANI_BLEND blend) {
    switch (blend) {
        case eANI_BLEND::Additive: return engine::kBlendAdditive;
        case eANI_BLEND::Multiply: return engine::kBlendMultiply;
        default: return engine::kBlendNormal;
    }
}

// Cut to a whole number once, after the tint; a blend may overshoot the channel's range.
std::uint8_t Tinted(float channel, int tint) {
    const float tinted = channel * static_cast<float>(tint) / engine::kOpaque;
    // Clamped before the cast, because converting a float that does not fit the target type is
    // undefined. An overshoot to -20 becomes 0.
    return static_cast<std::uint8_t>(std::clamp<float>(tinted, 0, engine::kOpaque));
}

const CSpriteData* FrameOf(const NSpriteTexture* sheet, int spriteFrame) {
    return sheet ? sheet->GetSpriteData(spriteFrame) : nullptr;
}

// From the frame's bottom-left corner.
Vec2 PivotOf(const CSpriteData& frame) {
    // The centre is measured from the top, so y is turned over: height 80 and centre 30 give 50.
    return {frame.GetCenter().x, frame.GetRect().size.height - frame.GetCenter().y};
}

}  // namespace

NAniLayer NAniLayer::Clone() const {
    NAniLayer copy(m_nIndex, m_strName);
    // Copies only the pointer. Overrides, sprite frame and cell flags start at their defaults in
    // the copy.
    copy.m_Keys = m_Keys;
    copy.m_Children.reserve(m_Children.size());
    for (const NAniLayer& child : m_Children) copy.AddChildLayer(child.Clone());
    return copy;
}

std::vector<NAniKeyData>& NAniLayer::EditKeys() {
    // With a count of 1 no clone shares the keys, and they are edited in place. Otherwise, key
    // pointers taken before this call still point into the old vector, which this layer no longer
    // uses.
    if (m_Keys.use_count() > 1) m_Keys = std::make_shared<std::vector<NAniKeyData>>(*m_Keys);
    return *m_Keys;
}

void NAniLayer::AddKey(const NAniKeyData& key) {
    if (key.startFrame < 0) return;
    std::vector<NAniKeyData>& keys = EditKeys();
    // Keeps the keys sorted, as the binary search in GetKeyData needs. With starts 0, 5 and 10, a
    // key at 7 goes in before the 10.
    const auto place = std::ranges::lower_bound(keys, key.startFrame, {}, &NAniKeyData::startFrame);
    if (place == keys.end() || place->startFrame != key.startFrame) keys.insert(place, key);
}

const NAniKeyData* NAniLayer::GetKeyData(int frame, bool lastKeyFallback) const {
    const std::vector<NAniKeyData>& keys = *m_Keys;
    if (keys.empty()) return nullptr;
    const auto following = std::ranges::upper_bound(keys, frame, {}, &NAniKeyData::startFrame);
    const NAniKeyData& key = following == keys.begin() ? keys.front() : *std::prev(following);
    // The last key rules only its own start frame. With starts 0, 5 and 10, frame 7 gives the key
    // at 5 and frame 12 gives null, or the key at 10 with the fallback. A lone key counts as the
    // last.
    const bool rules = &key != &keys.back() || key.startFrame == frame;
    return rules || lastKeyFallback ? &key : nullptr;
}

void NAniLayer::CreateSprites(const NVrAniAction& player, Node& owner, const NAniLayer* parent) {
    m_bTopLevel = !parent;
    // A layer without a key at frame 0 gets no sprite here, and UpdateKeyData returns early for a
    // layer without one.
    if (!m_Keys->empty() && m_Keys->front().startFrame == 0) CreateSprite(player, owner, parent);
    for (NAniLayer& child : m_Children) child.CreateSprites(player, owner, this);
}

void NAniLayer::CreateSprite(const NVrAniAction& player, Node& owner, const NAniLayer* parent) {
    // Layers of the same index share one sprite among all motions.
    m_pSprite = FindSpriteByTag(owner, m_nIndex);
    if (!m_pSprite) {
        m_pSprite = engine::Make<Sprite>();
        // Key positions are those of the bottom-left corner, so the anchor must not shift the
        // sprite.
        m_pSprite->setIgnoreAnchorForPosition(true);
        if (!parent) {
            owner.addChild(m_pSprite, owner.getChildrenCount(), m_nIndex);
        } else if (parent->m_pSprite) {
            // The order is relative to the parent: index 3 below a parent of index 5 gives -2,
            // which is behind it. The last argument is the tag by which FindSpriteByTag finds the
            // sprite again.
            parent->m_pSprite->addChild(m_pSprite, m_nIndex - parent->m_nIndex, m_nIndex);
        }
    }
    UpdateKeyData(player, 0, eREDRAW::Start);
    // Has to follow UpdateKeyData, which may have shown the sprite. A later update with a visible
    // frame shows it again.
    m_pSprite->setVisible(false);
}

void NAniLayer::RemoveSprite() {
    if (m_pSprite) m_pSprite->removeFromParent();
    m_pSprite.reset();
}

void NAniLayer::UpdateKeyData(const NVrAniAction& player, int frame, eREDRAW redraw) {
    const Node* owner = player.GetOwner();
    const NAniKeyData* key = GetKeyData(frame, redraw == eREDRAW::Refresh);
    // Past the last key's start, without Refresh, there is no key and the sprite keeps the look it
    // had.
    if (!m_pSprite || !owner || !key) return;

    NSpriteTexture* sheet = player.GetSprTex(key->sheetIndex);
    if (!sheet) {
        // Without a sheet there is nothing to show, unless the owner has put a picture of its own
        // on the sprite.
        if (!m_Overrides.sprite) m_pSprite->setVisible(false);
        return;
    }
    const bool hasNewTexture = !m_Overrides.sprite && ShowPicture(*sheet, key->spriteFrame);
    // Must follow ShowPicture, since the cells are read from the sheet that the sprite holds by
    // then. A new texture forces the reading, as the same frame number may have other cells there.
    SetSpriteFrame(key->spriteFrame, hasNewTexture || redraw == eREDRAW::Start);
    m_pSprite->setVisible(key->spriteFrame >= 0);
    if (key->spriteFrame < 0) return;

    const NAniKeyData* next = key == &m_Keys->back() ? nullptr : &*std::next(key);
    Place(next ? key->BlendedTowards(*next, frame) : *key, *owner, player.GetScaleFactor());
    Tint(key->ColorTowards(next, frame), owner);
    m_pSprite->setBlend(BlendOf(key->blend));
}

bool NAniLayer::ShowPicture(NSpriteTexture& sheet, int spriteFrame) {
    sheet.ShowFrame(*m_pSprite, spriteFrame);
    // While the sheet is loading the texture is left alone, and a later update makes the switch. A
    // sprite marked as late is given its texture again even if it is already this one.
    if (!sheet.IsLoaded() || (m_pSprite->getTexture() == &sheet && !m_pSprite->hasLateTexture())) return false;
    m_pSprite->setTexture(&sheet);
    m_pSprite->setLateTexture(false);
    return true;
}

void NAniLayer::SetSpriteFrame(int spriteFrame, bool force) {
    if (spriteFrame == m_nSpriteFrame && !force) return;
    m_nSpriteFrame = spriteFrame;
    // Taken from the sprite, not from the key, because an owner that overrides the sprite may show
    // another sheet. Without a frame all three flags become false.
    const CSpriteData* frame = FrameOf(NSpriteTexture::Of(m_pSprite.get()), spriteFrame);
    m_bHasRealCells = frame && frame->HasRealCell();
    m_bHasLieCells = frame && frame->HasLieCell();
    m_bHasAttackCells = frame && !frame->GetAttGrid().occupied.empty();
}

void NAniLayer::Place(const NAniKeyData& key, const Node& owner, float scaleFactor) {
    Sprite& sprite = *m_pSprite;
    const bool mirrored = sprite.isFlippedX();
    if (!m_Overrides.anchor) sprite.setAnchorPoint({mirrored ? 1 - key.anchor.x : key.anchor.x, key.anchor.y});

    Vec2 position = key.position;
    if (mirrored) {
        const float parentWidth = sprite.getParent() ? sprite.getParent()->getContentSize().width : 0;
        // In a parent 100 wide, a picture 30 wide at x 10 goes to 100 - (10 + 30) = 60, as far
        // from the right edge as it was from the left.
        position.x = parentWidth - (position.x + sprite.getContentSize().width);
    }
    // Sprites further down move with their parent's, so only top-level layers add the owner's
    // anchor point.
    if (m_bTopLevel) {
        const Vec2 origin = owner.getAnchorPointInPoints();
        position += {mirrored ? -origin.x : origin.x, origin.y};
    }
    // The offset is added after the mirroring, so it points the same way on a flipped sprite.
    sprite.setPosition(position + m_Overrides.offset);

    if (!m_Overrides.scale) sprite.setScaleXY(key.scale.x * scaleFactor, key.scale.y * scaleFactor);
    sprite.setRotation(mirrored ? -key.rotation : key.rotation);
}

void NAniLayer::Tint(stAniColor color, const Node* owner) {
    const engine::Color4 tint = owner ? engine::Color4(owner->getColor(), owner->getOpacity()) : engine::kWhite;
    m_pSprite->setColor({Tinted(color.r, tint.r), Tinted(color.g, tint.g), Tinted(color.b, tint.b)});
    m_pSprite->setOpacity(Tinted(color.a, tint.a));
}

// With the last key's fallback, so that a layer past its last key, which keeps that key's look, fades with the rest.
void NAniLayer::UpdateSyncColorAlpha(const NVrAniAction& player, int frame) {
    const NAniKeyData* key = GetKeyData(frame, true);
    if (m_pSprite && key) Tint(key->ColorTowards(nullptr, frame), player.GetOwner());
}

void NAniLayer::ChangeWeaponSprite(const NVrAniAction& player, int sheetIndex) {
    if (!HasMark(kWeaponMark)) return;
    for (NAniKeyData& key : EditKeys()) {
        if (key.sheetIndex < 0) continue;
        // Both frames are looked up before the key's sheet index is overwritten.
        const CSpriteData* before = FrameOf(player.GetSprTex(key.sheetIndex), key.spriteFrame);
        const CSpriteData* after = FrameOf(player.GetSprTex(sheetIndex), key.spriteFrame);
        key.sheetIndex = sheetIndex;
        // The key has the new sheet by now, even if a frame is missing; only the shift needs both.
        // Pivots (20, 30) and (25, 40) move a key from (100, 50) to (95, 40), so the grip stays at
        // (120, 80).
        if (!before || !after) continue;
        // The new grip goes where the old one was.
        key.position += PivotOf(*before) - PivotOf(*after);
        key.anchor = after->GetAnchor();
    }
}

void NAniLayer::UpdateKeyDataCenterAndPos(const NVrAniAction& player, engine::Size size, Vec2 pivot) {
    for (NAniKeyData& key : EditKeys()) {
        const CSpriteData* frame = FrameOf(player.GetSprTex(key.sheetIndex), key.spriteFrame);
        const engine::Size picture = frame ? frame->GetRect().size : engine::Size();
        // Keeps the anchor point in place for a picture of the new size. A picture 40 wide at x 10
        // with anchor 0.5 has it at 30; for width 100 and pivot 0.5, x becomes 10 + 20 - 50 = -20,
        // and -20 + 50 is 30 again. A missing frame counts as an empty picture.
        key.position += {picture.width * key.anchor.x - size.width * pivot.x,
                         picture.height * key.anchor.y - size.height * pivot.y};
        // Replaced last, because the shift above needs the old anchor.
        key.anchor = pivot;
    }
}
