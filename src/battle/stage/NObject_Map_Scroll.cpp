/*
 * Keeps a strip of child pieces going: each Update lets the strip drift, then moves at most one
 * piece that is off screen to the opposite end.
 */
#include "battle/stage/NObject_Map_Scroll.h"

#include <algorithm>
#include <limits>

#include "battle/stage/NMapMgr.h"
#include "engine/scene/Director.h"

using engine::Rect;
using engine::Vec2;

void NObject_Map_Scroll::addParallaxChild(const engine::Retained<Node>& child, int z, Vec2 ratio, Vec2 offset) {
    NObject_Map::addParallaxChild(child, z, ratio, offset);
    if (child) m_vecPiece.push_back(child);
}

void NObject_Map_Scroll::removeChild(Node* child, bool cleanup) {
    // The list holds bare pointers, so a removed piece must leave it too, or Update could use a
    // freed node.
    std::erase(m_vecPiece, child);
    NObject_Map::removeChild(child, cleanup);
}

void NObject_Map_Scroll::Update(float dt) {
    NObject_Map::Update(dt);

    const Rect screen = engine::Director::instance().getVisibleRect();
    const bool towardsLeft = g_pNMapMgr->IsMovedRight();
    float leftEnd = std::numeric_limits<float>::max();
    float rightEnd = std::numeric_limits<float>::lowest();
    Node* spare = nullptr;
    for (Node* piece : m_vecPiece) {
        const Rect seen = piece->getWorldBoundingBox();
        // The screen test is in world coordinates, the two ends in the strip's own. Of several
        // spare pieces the last one is taken.
        if (towardsLeft ? seen.minX() > screen.maxX() : seen.maxX() < screen.minX()) spare = piece;
        leftEnd = std::min(leftEnd, piece->getBoundingBox().minX());
        rightEnd = std::max(rightEnd, piece->getBoundingBox().maxX());
    }
    if (spare) MovePiece(*spare, towardsLeft ? leftEnd - spare->getBoundingBox().size.width : rightEnd);
}

// x is the wanted left edge, not the offset: with offset 250, left edge 0 and x 1500, the offset
// becomes 1750.
void NObject_Map_Scroll::MovePiece(Node& piece, float x) {
    const Vec2 offset = getChildOffset(&piece);
    setChildOffset(&piece, {offset.x + x - piece.getBoundingBox().minX(), offset.y});
}
