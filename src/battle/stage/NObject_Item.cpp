/*
 * Carries one dropped item through its toss, its rest and its flight to the counter, as a chain of
 * actions. Firing it starts the toss, which ends in OnItemShowEnd; that starts the flight, which
 * ends in OnItemMoveEnd, where the item pays out and stops being live. m_MoveTo is set while the
 * flight runs, and Update uses it to follow the icon. The item must have its position before it is
 * fired, as the arc starts there.
 */
#include "battle/stage/NObject_Item.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "battle/ui/NUiGameBattle.h"
#include "battle/ui/NUiGameBattleMgr.h"
#include "core/Random.h"
#include "ui/toolkit/widgets/NUiPane.h"

using engine::Vec2;
using namespace engine::act;

namespace {

constexpr int kTossReach = 150;
constexpr int kLandingDepth = 20;
// The top of the arc lies within this share of the way, at a height between these two.
constexpr int kArcMaxPercent = 50;
constexpr int kArcMinHeight = 120;
constexpr int kArcMaxHeight = 200;
// Tenths of a second, because Roll draws whole numbers: 3 to 6 become 0.3 to 0.6 seconds.
constexpr int kTossMinTenths = 3;
constexpr int kTossMaxTenths = 6;

constexpr float kRestSeconds = 0.25f;
constexpr float kFlightSeconds = 1;
// Delay and fade add up to the flight's one second, so the item vanishes as it arrives. Change the
// three together.
constexpr float kFadeDelay = 0.6f;
constexpr float kFadeSeconds = 0.4f;

float Roll(int low, int high) {
    return static_cast<float>(RandomBetween(low, high));
}

}  // namespace

bool NObject_Item::InitObjectItem(eDROP_ITEM_TYPE type) {
    m_eItemType = type;
    return InitObject(ObjectKind::Item);
}

void NObject_Item::Update(float dt) {
    NObject::Update(dt);
    // The icon stays on the screen while the map moves.
    if (m_MoveTo) CreateMoveAction(GetItemGoalPos());
}

void NObject_Item::Clear() {
    // Without this, a later Update would go on aiming a flight that is over.
    m_MoveTo.reset();
    NObject::Clear();
}

void NObject_Item::FireGoldInit(int gold) {
    m_nGold = gold;
    runAction(GetItemShowAction());
}

void NObject_Item::FireBoxInit() {
    runAction(GetItemShowAction());
}

Timed NObject_Item::GetItemShowAction() {
    const Vec2 start = getPosition();
    Vec2 end = start;
    // Without a main player the item lands at the height it started from.
    if (const NObject_Character* player = g_pNCharMgr->getMainPlayer()) {
        end.y = std::trunc(player->GetGroundY()) + Roll(0, kLandingDepth);
    }
    const float reach = Roll(-kTossReach, kTossReach);
    end.x += reach;
    Vec2 top = start;
    // With a reach of -100 and a roll of 30, the top lies 30 to the left of the start.
    top.x += reach * Roll(0, kArcMaxPercent) / 100;
    top.y += Roll(kArcMinHeight, kArcMaxHeight);

    const engine::Rect bounds = g_pNStage->GetPlayArea();
    // An end at x 1050 with the right edge at 1000 gives a shift of -50. The top moves by the same
    // amount, so the arc leans back with its end.
    const Vec2 shift(std::max(bounds.minX(), std::min(end.x, bounds.maxX())) - end.x, 0);
    const float seconds = Roll(kTossMinTenths, kTossMaxTenths) / 10;
    return Sequence(EaseSineOut(BezierTo(seconds, start, top + shift, end + shift)), Delay(kRestSeconds),
                    Call(this, &NObject_Item::OnItemShowEnd));
}

void NObject_Item::OnItemShowEnd() {
    // The item has left the height of whoever dropped it, so its depth is taken again from where
    // it landed.
    SetZpos(static_cast<int>(getPositionY()));
    // Kept for the whole flight, because each new aim needs the point where it began.
    m_FlightStart = getPosition();
    CreateMoveAction(GetItemGoalPos());
}

Vec2 NObject_Item::GetItemGoalPos() const {
    const NUiPane* icon = nullptr;
    if (const NUiGameBattle* battle = g_pNStage->GetUiGameBattle()) {
        if (m_eItemType == eDROP_ITEM_TYPE::Gold) icon = battle->getUiPaneGoldIcon();
        if (m_eItemType == eDROP_ITEM_TYPE::Box) icon = battle->getUiPaneBoxIcon();
    }
    // Without a battle screen or an icon the goal is the world's origin. The result is put in the
    // parent's space, in which the item moves, so it changes as the map scrolls.
    const Vec2 goal = icon ? icon->getWorldPosition() : Vec2();
    return getParent() ? getParent()->convertToNodeSpace(goal) : goal;
}

void NObject_Item::CreateMoveAction(Vec2 goal) {
    // A flight under way gets a new end point. Starting another action instead would begin the
    // full second again with each Update.
    if (m_MoveTo) {
        m_MoveTo->setEndPoint(goal, m_FlightStart);
        return;
    }
    m_MoveTo = MoveTo(kFlightSeconds, goal);
    runAction(
        Sequence(Spawn(m_MoveTo, After(kFadeDelay, FadeOut(kFadeSeconds))), Call(this, &NObject_Item::OnItemMoveEnd)));
}

void NObject_Item::OnItemMoveEnd() {
    if (m_eItemType == eDROP_ITEM_TYPE::Gold) {
        g_pNStage->PlayEffectSound("Coin");
        // The coin stays listed until the manager's next step, and must not be counted twice until then.
        g_pNStage->AddDropMoney(std::exchange(m_nGold, 0));
    } else if (m_eItemType == eDROP_ITEM_TYPE::Box) {
        g_pNStage->PlayEffectSound("FX_Getitem_01");
        g_pNStage->GetUiGameBattleMgr().SetDropItem();
    }
    // NItemMgr's Update clears and unlists the item once it sees this.
    SetbLive(false);
    m_MoveTo.reset();
}
