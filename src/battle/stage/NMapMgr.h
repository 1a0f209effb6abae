// The root of the battle map: a tree of parallax layers that moves against the camera, with the game layer inside it.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/NSingleton.h"
#include "engine/scene/ParallaxNode.h"

class FileMem;
class NObject;
class NObject_Map;
struct stMapRecord;

class NMapMgr : public engine::ParallaxNode, public NSingleton<NMapMgr> {
public:
    // ---- In battle (NMapMgr.cpp) ----

    bool Init() { return true; }
    void Clear();
    // The zones must be loaded, because together they give the map its width.
    void Load(const std::string& fileName);
    void Update(float dt);

    // A null parent is the root, here and below.
    NObject_Map* AddMapObj(NObject_Map* parent, const stMapRecord& record);

    // The game layer, which holds every character, effect and drop. Null on a map without one.
    engine::Node* GetCharNode() const { return m_GameLayer; }
    void AddGameNode(NObject_Map* host);
    void AddGameObject(NObject* object);
    int GetGameLayerNewTag();
    // The game layer's child with that tag, when it is of that class.
    template <class Object>
    Object* GetGameObject(int tag) const {
        return m_GameLayer ? dynamic_cast<Object*>(m_GameLayer->getChildByTag(tag)) : nullptr;
    }

    // The last move of the camera was not to the right.
    bool IsMovedRight() const { return m_bMovedRight; }
    void OnScalUseEnd(engine::Node* map);

    // ---- For editing (NMapMgr_Edit.cpp) ----

    // Only parallax nodes count.
    static int GetChildCount(const engine::ParallaxNode* node);
    static int GetAllChildCount(const engine::ParallaxNode* node);
    int GetAllChildCount() const { return GetAllChildCount(this); }
    static bool IsHaveName(const engine::ParallaxNode* node, std::string_view name);
    bool IsHaveName(std::string_view name) const { return IsHaveName(this, name); }

    NObject_Map* GetMapObj(std::string_view name) const;
    // The frontmost object at a point of the world.
    static NObject_Map* GetMapObj(const engine::ParallaxNode* node, engine::Vec2 point);
    NObject_Map* GetMapObj(engine::Vec2 point) const { return GetMapObj(this, point); }
    NObject_Map* GetMapObj(const engine::ParallaxNode* parent, int index) const;
    int GetMapObjIdx(const NObject_Map* object) const;

    static int GetNextZOrder(const engine::ParallaxNode* node);
    static void DeleteZorder(const engine::ParallaxNode* node, int z);
    static void SortObjectByZpos(const NObject_Map* parent);

    bool DeleteMapObj(NObject_Map* object);
    // Gives the object another parent and leaves it where it is seen. An empty name is the root.
    void SwapObj(std::string_view name, std::string_view parentName);
    void RefreshVecList();
    void Save(std::FILE* file) const;

private:
    void Load(NObject_Map* parent, FileMem& file, int count, int depth);
    void RefreshVecList(const engine::ParallaxNode* parent);
    static void Save(const NObject_Map* object, std::FILE* file);

    // Depth first.
    std::vector<engine::Retained<NObject_Map>> m_vecMapObj;
    engine::Retained<engine::Node> m_GameLayer;
    int m_nLastTag = -1;
    bool m_bMovedRight = false;
};

extern NMapMgr* const g_pNMapMgr;
