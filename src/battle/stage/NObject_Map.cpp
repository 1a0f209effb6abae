/*
 * Fills a map node with one picture (a sheet frame, a grid of tiles, an animated object or a
 * particle) and lets it drift across its parent. LoadFile drops the old picture and picks a loader
 * by the kind of file; the loader hangs its result under this node through AddPicture. Offset and
 * parallax ratio are kept by the parent, so their accessors go through GetParallaxParent. Init has
 * to come before LoadFile, which reads the type that it stores.
 */
#include "battle/stage/NObject_Map.h"

#include <algorithm>
#include <cmath>

#include "battle/objects/NObject.h"
#include "battle/stage/DebugOutline.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/ResourceKind.h"
#include "core/SafeRate.h"
#include "engine/render/Sprite.h"
#include "ui/toolkit/animation/NParticleMgr.h"
#include "ui/toolkit/animation/NZtAniAction.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"

using engine::Rect;
using engine::Retained;
using engine::Size;
using engine::Vec2;

namespace {

constexpr Vec2 kMovesAlong{1, 1};
// The tile's size comes from the file: a tiny one must not make sprites without end. The bound is on the sprites of
// one object, not on a line, and well above what a map needs: a 16-unit tile over 10,000 x 1,000, more than twice
// the sample maps' 4,800 x 900, takes 39,375.
constexpr int kMaxTilesOfObject = 1 << 16;
constexpr engine::Color4F kDebugRed{1, 0, 0, 1};

// A ratio of 1 or less, or one that is not a number, gives 1. A length of 1000 with tiles of 300
// gives 3.33, so 4 tiles. The bound comes before the cast because a float too large for an int has
// no defined conversion.
int TilesToCover(float length, float tileLength) {
    const float tiles = SafeRate(length, tileLength);
    return tiles > 1 ? static_cast<int>(std::ceil(std::min(tiles, static_cast<float>(kMaxTilesOfObject)))) : 1;
}

// Where an object that has drifted out of a parent of that length comes back in.
float ReEntry(float position, float speed, float ownLength, float parentLength) {
    // Moving right out of a parent 960 wide, an object 100 wide restarts at -100; moving left it
    // restarts at 960. Without speed the position stays.
    if (speed > 0) return -ownLength;
    return speed < 0 ? parentLength : position;
}

}  // namespace

void NObject_Map::Init(eMAP_OBJ_TYPE type) {
    m_eType = type;
    if (type == eMAP_OBJ_TYPE::GameLayer) g_pNMapMgr->AddGameNode(this);
}

bool NObject_Map::LoadFile(const std::string& fileName, int index, Vec2 anchor) {
    // This comes before the checks, so a load that fails also leaves the object without its old
    // picture.
    ClearObj();
    if (m_eType == eMAP_OBJ_TYPE::Scroll) return false;
    m_strFileName = fileName;
    m_nIndex = index;
    switch (GetResourceKind(fileName)) {
        case ResourceKind::Sheet: return LoadSprite(anchor);
        case ResourceKind::Animation: return LoadAnimation(false, anchor);
        case ResourceKind::Action: return LoadAnimation(true, anchor);
        case ResourceKind::Particle: return SetParticle(g_pNParticleMgr->CreateParticle(fileName), anchor);
        case ResourceKind::ParticleGroup: return SetParticle(g_pNParticleMgr->CreateGroupPartilce(fileName), anchor);
        default: return false;
    }
}

void NObject_Map::AddPicture(Node* picture, Vec2 offset) {
    addParallaxChild(picture, 0, kMovesAlong, offset);
}

bool NObject_Map::LoadSprite(Vec2 anchor) {
    const Retained<NSpriteTexture> sheet = NSpriteTexture::createWithTefoFile(m_strFileName, false);
    if (!sheet) return false;
    const Size frame = sheet->GetSpriteRect(m_nIndex).size;

    // Only a tiled object with a parent gets a grid, because the parent's size sets the number of
    // tiles. Otherwise a single sprite is made.
    if (m_eType != eMAP_OBJ_TYPE::Tiled || !getParent()) {
        m_BgSpr = sheet->CreateSprite(m_nIndex);
        AddPicture(m_BgSpr);
        setContentSize(frame);
        return true;
    }

    // Both sizes are in world units, so scaling counts here, while the loop places the tiles in
    // unscaled local steps. A 100-unit frame at a world scale of 2 covers 200, so a parent 900
    // wide takes 5 columns, at 0, 100, 200, 300 and 400.
    const Size tile = getNodeToWorldTransform().apply(Rect({}, frame)).size;
    const Size area = getParent()->getWorldBoundingBox().size;
    // At least 1, so it can divide the bound: 2000 columns leave 65536 / 2000 = 32 rows.
    const int columns = TilesToCover(area.width, tile.width);
    // A map is a strip: past the bound, rows are given up before a line is cut.
    const int rows = std::min(TilesToCover(area.height, tile.height), std::max(1, kMaxTilesOfObject / columns));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            engine::Sprite* sprite = m_vecTile.emplace_back(sheet->CreateSprite(m_nIndex));
            sprite->setAnchorPoint(anchor);
            AddPicture(sprite, {column * frame.width, row * frame.height});
        }
    }
    setContentSize({columns * frame.width, rows * frame.height});
    return true;
}

// Stores the new object in m_Object only once GetCollisionAni has returned a player, so a failed
// load leaves this node empty. For both kinds of file that player also supplies the content size.
bool NObject_Map::LoadAnimation(bool isAction, Vec2 anchor) {
    const auto object = engine::Make<NObject>();
    object->InitObject(ObjectKind::Scenery);
    object->setAnchorPoint(anchor);
    if (isAction) {
        const Retained<NZtAniAction> player = NZtAniAction::createAction(m_strFileName, object);
        object->SetAniZtAction(player);
        object->PlayZtAction(m_nIndex);
    } else {
        const Retained<NVrAniAction> player = NVrAniAction::create(m_strFileName, object);
        object->SetAniVrAction(player);
        object->PlayVrMotion(m_nIndex);
    }
    const NVrAniAction* player = object->GetCollisionAni();
    if (!player) return false;

    m_Object = object;
    m_Object->setContentSize(player->GetContentSize().size);
    AddPicture(m_Object);
    setContentSize(m_Object->getContentSize());
    return true;
}

bool NObject_Map::SetParticle(const Retained<NParticle>& particle, Vec2 anchor) {
    if (!particle) return false;
    m_Particle = particle;
    m_Particle->setAnchorPoint(anchor);
    AddPicture(m_Particle, m_Particle->GetOffset());
    return true;
}

void NObject_Map::Update(float dt) {
    if (m_ScrollSpeed.isZero()) return;
    const ParallaxNode* parent = GetParallaxParent();
    if (!parent) return;
    const Vec2 offset = GetPositionWithOffset() + m_ScrollSpeed * dt;
    SetPositionWithOffset(offset);

    const Size area = parent->getContentSize();
    // The box already includes this step, as SetPositionWithOffset has set the node's position. An
    // object put back at the edge moves inwards on the next call before it is tested again.
    const Rect box = getBoundingBox();
    if (box.intersects({{}, area})) return;
    // Both axes are set even if the object left by one; an axis without speed keeps its offset.
    SetPositionWithOffset({ReEntry(offset.x, m_ScrollSpeed.x, box.size.width, area.width),
                           ReEntry(offset.y, m_ScrollSpeed.y, box.size.height, area.height)});
}

void NObject_Map::ClearObj() {
    if (m_BgSpr) m_BgSpr->removeFromParent();
    if (m_Particle) m_Particle->removeFromParent();
    if (m_Object) m_Object->Clear();
    for (engine::Sprite* tile : m_vecTile) tile->removeFromParent();
    Clear();
}

void NObject_Map::Clear() {
    m_BgSpr.reset();
    m_Particle.reset();
    m_Object.reset();
    m_vecTile.clear();
}

// Position and ratio come from the parent: without a parallax parent the record gets a default
// Vec2 and a ratio of (1, 1).
stMapRecord NObject_Map::GetRecord() const {
    return {.eType = m_eType,
            .strFile = m_strFileName,
            .nIndex = m_nIndex,
            .bVisible = isVisible(),
            .bFlipX = m_bFlipX,
            .Size = getContentSize(),
            .Position = GetPositionWithOffset(),
            .Ratio = GetNodeSpeed(),
            .Scale = {getScaleX(), getScaleY()},
            .Anchor = getAnchorPoint(),
            .fRotation = getRotation(),
            .strName = getName(),
            .ScrollSpeed = m_ScrollSpeed};
}

void NObject_Map::setAnchorPoint(Vec2 anchor) {
    ParallaxNode::setAnchorPoint(anchor);
    if (m_BgSpr) m_BgSpr->setAnchorPoint(anchor);
    if (m_Object) m_Object->setAnchorPoint(anchor);
}

void NObject_Map::SetFlipX(bool flip) {
    m_bFlipX = flip;
    if (m_BgSpr) m_BgSpr->setFlippedX(flip);
    if (m_Object) m_Object->SetFlipX(flip, false);
    for (engine::Sprite* tile : m_vecTile) tile->setFlippedX(flip);
}

engine::ParallaxNode* NObject_Map::GetParallaxParent() const {
    return dynamic_cast<ParallaxNode*>(getParent());
}

Vec2 NObject_Map::GetPositionWithOffset() const {
    const ParallaxNode* parent = GetParallaxParent();
    return parent ? parent->getChildOffset(this) : Vec2();
}

// Writes both copies: the node's position, which Update needs for its bounding box, and the
// parent's offset, which GetPositionWithOffset reads back. Without a parallax parent only the
// first is set.
void NObject_Map::SetPositionWithOffset(Vec2 offset) {
    setPosition(offset);
    if (ParallaxNode* parent = GetParallaxParent()) parent->setChildOffset(this, offset);
}

Vec2 NObject_Map::GetNodeSpeed() const {
    const ParallaxNode* parent = GetParallaxParent();
    return parent ? parent->getChildRatio(this) : kMovesAlong;
}

void NObject_Map::SetNodeSpeed(Vec2 ratio) {
    if (ParallaxNode* parent = GetParallaxParent()) parent->setChildRatio(this, ratio);
}

void NObject_Map::DrawDebugData(engine::Renderer& renderer) const {
    DrawDebugOutline(renderer, getWorldBoundingBox(), kDebugRed);
}
