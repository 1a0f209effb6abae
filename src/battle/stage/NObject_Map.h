// One node of the battle map: a parallax layer with at most one kind of picture, and further map objects inside it.
#pragma once

#include <string>
#include <vector>

#include "battle/stage/MapRecord.h"
#include "engine/scene/ParallaxNode.h"

namespace engine {
class Renderer;
class Sprite;
}  // namespace engine

class NObject;
class NParticle;

class NObject_Map : public engine::ParallaxNode {
public:
    static engine::Retained<NObject_Map> create() { return engine::Make<NObject_Map>(); }

    void Init(eMAP_OBJ_TYPE type);
    // Shows a frame of a sheet, a motion, an action or a particle file. A tiled object must have its parent by now.
    bool LoadFile(const std::string& fileName, int index, engine::Vec2 anchor);
    // Drifts at the scroll speed, and comes back in on the other side of its parent.
    virtual void Update(float dt);
    // Both let go of the picture; `ClearObj` also takes it off this node.
    void Clear();
    void ClearObj();

    // As it would be saved, without the count of its children.
    stMapRecord GetRecord() const;
    bool GetIsHaveObj() const { return m_Particle || !GetFixContentSizeAble(); }
    // No picture dictates the size.
    bool GetFixContentSizeAble() const { return !m_BgSpr && !m_Object && m_vecTile.empty(); }

    void setAnchorPoint(engine::Vec2 anchor) override;
    void SetFlipX(bool flip);
    void SetScrollSpeed(engine::Vec2 speed) { m_ScrollSpeed = speed; }

    // The place and the parallax ratio that the parent keeps for this object.
    engine::Vec2 GetPositionWithOffset() const;
    void SetPositionWithOffset(engine::Vec2 offset);
    engine::Vec2 GetNodeSpeed() const;
    void SetNodeSpeed(engine::Vec2 ratio);

    void DrawDebugData(engine::Renderer& renderer) const;

private:
    engine::ParallaxNode* GetParallaxParent() const;
    void AddPicture(engine::Node* picture, engine::Vec2 offset = {});
    bool LoadSprite(engine::Vec2 anchor);
    bool LoadAnimation(bool isAction, engine::Vec2 anchor);
    bool SetParticle(const engine::Retained<NParticle>& particle, engine::Vec2 anchor);

    eMAP_OBJ_TYPE m_eType = eMAP_OBJ_TYPE::Plain;
    bool m_bFlipX = false;
    int m_nIndex = 0;
    std::string m_strFileName;
    engine::Retained<engine::Sprite> m_BgSpr;
    engine::Retained<NParticle> m_Particle;
    engine::Retained<NObject> m_Object;
    std::vector<engine::Retained<engine::Sprite>> m_vecTile;
    engine::Vec2 m_ScrollSpeed;
};
