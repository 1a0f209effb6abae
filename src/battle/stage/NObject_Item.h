// A dropped coin or box. It is tossed beside whoever dropped it, lies for a moment and flies to its counter.
#pragma once

#include "battle/objects/NObject.h"
#include "battle/stage/NItemMgr.h"
#include "engine/actions/Actions.h"

class NObject_Item : public NObject {
public:
    bool InitObjectItem(eDROP_ITEM_TYPE type);
    void Update(float dt) override;
    void Clear() override;

    // Both start the toss.
    void FireGoldInit(int gold);
    void FireBoxInit();

    eDROP_ITEM_TYPE GetItemType() const { return m_eItemType; }
    // What it has yet to add to the counter.
    int GetGold() const { return m_nGold; }

    void OnVrAniEnd(const stVrEvent& event) override { SetbLive(false); }

private:
    engine::act::Timed GetItemShowAction();
    void OnItemShowEnd();
    // The counter's icon, in the parent's space.
    engine::Vec2 GetItemGoalPos() const;
    void CreateMoveAction(engine::Vec2 goal);
    void OnItemMoveEnd();

    eDROP_ITEM_TYPE m_eItemType = eDROP_ITEM_TYPE::Gold;
    engine::Retained<engine::MoveToAction> m_MoveTo;
    int m_nGold = 0;
    engine::Vec2 m_FlightStart;
};
