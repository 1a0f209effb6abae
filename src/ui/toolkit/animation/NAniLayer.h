// One layer of a motion: a track of keys, the sprite that shows them, and the layers that hang from it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "ui/toolkit/animation/NAniKeyData.h"
#include "ui/toolkit/animation/enCollisionCheckType.h"

namespace engine {
class Node;
class Renderer;
class Sprite;
}  // namespace engine

class CSpriteData;
class NAniMotion;
class NSpriteTexture;
class NVrAniAction;

class NAniLayer {
public:
    // What the layer's owner has taken into its own hands.
    struct stOverrides {
        bool sprite = false;
        bool scale = false;
        bool anchor = false;
        engine::Vec2 offset;
    };
    // `Refresh` lets the last key go on ruling the frames after its start; `Start` reads the sprite frame afresh.
    enum class eREDRAW { Step, Start, Refresh };

    NAniLayer(int index, std::string name) : m_nIndex(index), m_strName(std::move(name)) {}

    // The same keys and children, without sprites.
    NAniLayer Clone() const;

    int GetIndex() const { return m_nIndex; }
    const std::string& GetName() const { return m_strName; }
    engine::Sprite* GetSprite() const { return m_pSprite; }
    // The frame of its sheet that the sprite shows, or -1.
    int GetSpriteFrame() const { return m_nSpriteFrame; }
    stOverrides& GetOverrides() { return m_Overrides; }

    // A key with a negative or an already used start frame is dropped.
    void AddKey(const NAniKeyData& key);
    const std::vector<NAniKeyData>& GetKeys() const { return *m_Keys; }
    // The key that rules the frame, or null.
    const NAniKeyData* GetKeyData(int frame, bool lastKeyFallback) const;

    void AddChildLayer(NAniLayer child) { m_Children.push_back(std::move(child)); }
    const std::vector<NAniLayer>& GetChildren() const { return m_Children; }
    // This layer and all below it, parents first.
    template <class Visit>
    void ForEachLayer(const Visit& visit) {
        visit(*this);
        for (NAniLayer& child : m_Children) child.ForEachLayer(visit);
    }

    // For the whole tree. `parent` is null for a top-level layer.
    void CreateSprites(const NVrAniAction& player, engine::Node& owner, const NAniLayer* parent);
    // These act on this layer alone.
    void RemoveSprite();
    void UpdateKeyData(const NVrAniAction& player, int frame, eREDRAW redraw);
    void UpdateSyncColorAlpha(const NVrAniAction& player, int frame);
    void ChangeWeaponSprite(const NVrAniAction& player, int sheetIndex);
    void UpdateKeyDataCenterAndPos(const NVrAniAction& player, engine::Size size, engine::Vec2 pivot);

    // This tree's attacking layers against the other motion's layers that have ordinary, or lying, body cells.
    eCONTACT IsCollisionLayerReal(const NAniMotion& other, enCollisionCheckType kind) const;
    eCONTACT IsCollisionLayerLie(const NAniMotion& other, enCollisionCheckType kind) const;
    // This layer against such layers of the other's tree.
    eCONTACT IsCollisionDestLayerReal(const NAniLayer& other, enCollisionCheckType kind) const;
    eCONTACT IsCollisionDestLayerLie(const NAniLayer& other, enCollisionCheckType kind) const;
    // This layer's cells against that layer's.
    eCONTACT IsCollision(const NAniLayer& other, enCollisionCheckType kind) const;
    // This tree's cells of value 1, unmirrored, against a rectangle of the world.
    bool IsCollision(const engine::Rect& area, enCollisionCheckType kind) const;

    // The tree's box in the world, without weapons and other marked layers.
    engine::Rect GetContentSize() const;
    // Shows the tree's collision cells, for debugging.
    void DrawCollisionBox(engine::Renderer& renderer) const;

private:
    using DestTest = eCONTACT (NAniLayer::*)(const NAniLayer&, enCollisionCheckType) const;

    static constexpr std::string_view kWeaponMark = "[W]";
    static constexpr std::array<std::string_view, 3> kMarksOutsideBox = {kWeaponMark, "[H]", "[A]"};

    bool HasMark(std::string_view mark) const { return m_strName.find(mark) != std::string::npos; }
    void CreateSprite(const NVrAniAction& player, engine::Node& owner, const NAniLayer* parent);
    // Tells whether the sprite got another texture.
    bool ShowPicture(NSpriteTexture& sheet, int spriteFrame);
    void SetSpriteFrame(int spriteFrame, bool force);
    void Place(const NAniKeyData& key, const engine::Node& owner, float scaleFactor);
    void Tint(stAniColor color, const engine::Node* owner);
    // Null unless the sprite shows a frame of a sheet that has finished loading.
    const CSpriteData* GetShownFrame() const;
    eCONTACT CollideTree(const NAniMotion& other, enCollisionCheckType kind, DestTest test) const;
    eCONTACT CollideWithTree(const NAniLayer& other, enCollisionCheckType kind, bool NAniLayer::*hasCells) const;

    // Only a changed layer's keys are its own, since every character of a kind plays copies of one parse.
    std::vector<NAniKeyData>& EditKeys();

    int m_nIndex;
    std::string m_strName;
    // By start frame; each blends into the one after it. Shared with the copies until one of them edits its keys.
    std::shared_ptr<std::vector<NAniKeyData>> m_Keys = std::make_shared<std::vector<NAniKeyData>>();
    std::vector<NAniLayer> m_Children;
    bool m_bTopLevel = true;
    stOverrides m_Overrides;

    engine::Retained<engine::Sprite> m_pSprite;
    int m_nSpriteFrame = -1;
    bool m_bHasRealCells = false;
    bool m_bHasLieCells = false;
    bool m_bHasAttackCells = false;
};

template <class Test>
eCONTACT FirstContact(const std::vector<NAniLayer>& layers, Test test) {
    for (const NAniLayer& layer : layers) {
        if (const eCONTACT contact = test(layer); contact != eCONTACT::None) return contact;
    }
    return eCONTACT::None;
}

// `box` grown to hold `other`. An empty box counts as nothing.
engine::Rect MergeBoxes(const engine::Rect& box, const engine::Rect& other);
