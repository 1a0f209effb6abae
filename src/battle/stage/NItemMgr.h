// The coins and boxes that enemies drop, from their toss until they have flown to their counter.
#pragma once

#include <string_view>
#include <vector>

#include "core/NSingleton.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}

class NObject;
class NObject_Character;
class NObject_Item;

enum class eDROP_ITEM_TYPE { Gold = 0, Box = 1 };

class NItemMgr : public NSingleton<NItemMgr> {
public:
    // Empty for an unknown type.
    static std::string_view GetItemFileName(eDROP_ITEM_TYPE type);

    // Parses the drops' animations, so that the fight need not.
    bool Init();
    void Clear() { ClearItemList(); }
    void ClearItemList();
    void Update(float dt);

    // What an enemy leaves when it dies, or a prop when it is hit.
    void CreateDropItem(NObject_Character* source);
    // About that much, in coins.
    void CreateGold(NObject_Character* source, int amount);
    void CreateBox(NObject_Character* source, int count);
    // Null without a game layer.
    NObject_Item* CreateItem(eDROP_ITEM_TYPE type, engine::Vec2 position, const NObject* source);
    void AddItemList(NObject_Item* item);

    // The coins that have not reached the counter yet.
    int GetLiveGold() const;
    engine::Node* GetItemLayer() const;
    NObject_Item* GetItemAtTag(int tag) const;
    NObject_Item* GetItemIdx(int index) const;

private:
    std::vector<engine::Retained<NObject_Item>> m_vecItem;
};

extern NItemMgr* const g_pNItemMgr;
