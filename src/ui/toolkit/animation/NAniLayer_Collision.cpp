/*
 * Tests whether grid cells of two animations' sprites overlap in world space, and paints those
 * cells or measures the sprites' boxes. A motion test walks down the layer tree on this side and,
 * for each layer with attack cells, down the trees of the other motion, until a pair of layers
 * gives a contact. The real and the lie test share this walk and differ only in the flag that a
 * layer of the other side must have set. Cells come from the frame a sprite shows at the moment of
 * the call, so a layer without a loaded sheet adds no contact itself, while its children still
 * count.
 */
#include <algorithm>

#include "engine/render/Sprite.h"
#include "ui/toolkit/animation/NAniLayer.h"
#include "ui/toolkit/animation/NAniMotion.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"

using engine::Color4F;
using engine::Rect;

namespace {

constexpr Color4F kRealCellColor{0.8f, 0.1f, 0.1f, 0.6f};
constexpr Color4F kLieCellColor{0.8f, 0.8f, 0.1f, 0.6f};
constexpr Color4F kAttackCellColor{0.1f, 0.1f, 0.8f, 0.6f};
constexpr Color4F kOtherCellColor{0.3f, 0.3f, 0.3f, 0.6f};

// One grid of the frame that a sprite shows, placed in the world.
class WorldGrid {
public:
    // Frame and grid are kept by reference, so a WorldGrid must not outlive the frame data. The
    // transform is a copy and does not follow a sprite that moves later.
    WorldGrid(const CSpriteData& frame, bool attack, const engine::Sprite& sprite, bool mirrored)
        : m_Frame(frame),
          m_Grid(attack ? frame.GetAttGrid() : frame.GetDamageGrid()),
          m_ToWorld(sprite.getNodeToWorldTransform()),
          m_bMirrored(mirrored) {}

    const std::vector<stCollIndex>& Occupied() const { return m_Grid.occupied; }
    Rect SquareOf(const stCollIndex& cell) const {
        return m_ToWorld.apply(m_Frame.GetCellRect(m_Grid, cell, m_bMirrored));
    }

    // Visits the whole grid rather than Occupied(), so cells that are neither real nor lie are
    // painted too, in kOtherCellColor.
    void Fill(engine::Renderer& renderer, Color4F realColor, Color4F lieColor) const {
        for (int column = 0; column < m_Grid.columns; ++column) {
            for (int row = 0; row < m_Grid.rows; ++row) {
                const int value = m_Grid.GetCell(column, row);
                const Color4F color = value == stCollGrid::kRealCell  ? realColor
                                      : value == stCollGrid::kLieCell ? lieColor
                                                                      : kOtherCellColor;
                renderer.fillRect(SquareOf({column, row}), {}, color);
            }
        }
    }

private:
    const CSpriteData& m_Frame;
    const stCollGrid& m_Grid;
    engine::Transform m_ToWorld;
    bool m_bMirrored;
};

bool IsEmpty(const Rect& box) {
    return box.size == engine::Size();
}

}  // namespace

// An empty box is left out instead of united, since its position would stretch the result: a box
// from (10, 10) to (15, 15) merged with a default Rect stays as it is and does not grow to the
// origin.
Rect MergeBoxes(const Rect& box, const Rect& other) {
    if (IsEmpty(other)) return box;
    return IsEmpty(box) ? other : box.united(other);
}

// Callers dereference m_pSprite after checking only this result, so it has to stay null for a
// layer without a sprite.
const CSpriteData* NAniLayer::GetShownFrame() const {
    const NSpriteTexture* sheet = NSpriteTexture::Of(m_pSprite.get());
    return sheet && sheet->IsLoaded() ? sheet->GetSpriteData(m_nSpriteFrame) : nullptr;
}

eCONTACT NAniLayer::IsCollisionLayerReal(const NAniMotion& other, enCollisionCheckType kind) const {
    return CollideTree(other, kind, &NAniLayer::IsCollisionDestLayerReal);
}

eCONTACT NAniLayer::IsCollisionLayerLie(const NAniMotion& other, enCollisionCheckType kind) const {
    return CollideTree(other, kind, &NAniLayer::IsCollisionDestLayerLie);
}

eCONTACT NAniLayer::IsCollisionDestLayerReal(const NAniLayer& other, enCollisionCheckType kind) const {
    return CollideWithTree(other, kind, &NAniLayer::m_bHasRealCells);
}

eCONTACT NAniLayer::IsCollisionDestLayerLie(const NAniLayer& other, enCollisionCheckType kind) const {
    return CollideWithTree(other, kind, &NAniLayer::m_bHasLieCells);
}

eCONTACT NAniLayer::CollideTree(const NAniMotion& other, enCollisionCheckType kind, DestTest test) const {
    // The flag shuts out this layer's own cells only; the children are walked whatever it says.
    if (m_bHasAttackCells) {
        const eCONTACT own = FirstContact(other.GetLayers(), [&](auto& layer) { return (this->*test)(layer, kind); });
        if (own != eCONTACT::None) return own;
    }
    return FirstContact(m_Children, [&](auto& child) { return child.CollideTree(other, kind, test); });
}

eCONTACT NAniLayer::CollideWithTree(const NAniLayer& other, enCollisionCheckType kind,
                                    bool NAniLayer::*hasCells) const {
    // A layer without the wanted kind of cell skips the cell comparison, but its children are
    // still searched, as each has its own flag.
    const eCONTACT direct = other.*hasCells ? IsCollision(other, kind) : eCONTACT::None;
    if (direct != eCONTACT::None) return direct;
    return FirstContact(other.m_Children, [&](auto& child) { return CollideWithTree(child, kind, hasCells); });
}

eCONTACT NAniLayer::IsCollision(const NAniLayer& other, enCollisionCheckType kind) const {
    const CSpriteData* ownFrame = GetShownFrame();
    const CSpriteData* otherFrame = other.GetShownFrame();
    if (!ownFrame || !otherFrame) return eCONTACT::None;

    const bool againstAttack = kind == enCollisionCheckType::AttackVsAttack;
    // Attack cells are used on this side unless the kind is DamageVsDamage, and on the other side
    // only for AttackVsAttack. The remaining case sets own attack cells against the other's damage
    // cells.
    const WorldGrid own(*ownFrame, kind != enCollisionCheckType::DamageVsDamage, *m_pSprite, m_pSprite->isFlippedX());
    const WorldGrid theirs(*otherFrame, againstAttack, *other.m_pSprite, other.m_pSprite->isFlippedX());
    for (const stCollIndex& ownCell : own.Occupied()) {
        const Rect square = own.SquareOf(ownCell);
        for (const stCollIndex& cell : theirs.Occupied()) {
            if (!square.intersects(theirs.SquareOf(cell))) continue;
            // The first overlapping pair decides: if a lie cell is listed before a real one and
            // both overlap, the answer is Lie. Between two attack grids an overlap gives Lie even
            // for a real cell.
            return cell.isReal && !againstAttack ? eCONTACT::Real : eCONTACT::Lie;
        }
    }
    return eCONTACT::None;
}

bool NAniLayer::IsCollision(const Rect& area, enCollisionCheckType kind) const {
    if (const CSpriteData* frame = GetShownFrame()) {
        const WorldGrid grid(*frame, kind != enCollisionCheckType::DamageVsDamage, *m_pSprite, false);
        const auto touches = [&](const stCollIndex& cell) {
            // Lie cells never count against a plain area, unlike in the test between two layers.
            return cell.isReal && area.intersects(grid.SquareOf(cell));
        };
        if (std::ranges::any_of(grid.Occupied(), touches)) return true;
    }
    return std::ranges::any_of(m_Children, [&](const NAniLayer& child) { return child.IsCollision(area, kind); });
}

Rect NAniLayer::GetContentSize() const {
    const bool counts =
        m_pSprite && std::ranges::none_of(kMarksOutsideBox, [this](auto mark) { return HasMark(mark); });
    Rect box = counts ? m_pSprite->getWorldBoundingBox() : Rect();
    // Children are merged even if this layer has no sprite or carries a mark that keeps its own
    // box out.
    for (const NAniLayer& child : m_Children) box = MergeBoxes(box, child.GetContentSize());
    return box;
}

void NAniLayer::DrawCollisionBox(engine::Renderer& renderer) const {
    for (const NAniLayer& child : m_Children) child.DrawCollisionBox(renderer);
    const CSpriteData* frame = GetShownFrame();
    if (!frame) return;
    WorldGrid(*frame, false, *m_pSprite, m_pSprite->isFlippedX()).Fill(renderer, kRealCellColor, kLieCellColor);
    // Drawn after the damage grid and so on top of it; the translucent colours let both show. Lie
    // cells of the attack grid get the same colour as its empty ones.
    WorldGrid(*frame, true, *m_pSprite, m_pSprite->isFlippedX()).Fill(renderer, kAttackCellColor, kOtherCellColor);
}
