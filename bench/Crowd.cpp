/*
 * Sets up a battle whose load stays the same from frame to frame. Begin must come first: it starts
 * the stage, waits for the battle and tops up the monsters. The caller then pairs each
 * PrepareFrame with one frame of its own, and asks IsBrawling before going back to the hub, since
 * the answer comes from the stage's current state.
 */
#include "bench/Crowd.h"

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NStage.h"
#include "battle/stage/NZoneMgr.h"
#include "core/Random.h"

namespace bench {
namespace {

constexpr int kCity = 1;
constexpr int kMonsterIds[] = {101, 102, 103};

void AddMonster() {
    const engine::Rect zone = g_pNZoneMgr->GetCurZoneRect();
    const engine::Vec2 position(zone.midX() + RandomBetween(-500, 500), NZoneMgr::kGroundY + RandomBetween(-40, 40));
    const int heroId = kMonsterIds[RandomBelow(SizeOf(kMonsterIds))];
    g_pNMapMgr->AddGameObject(g_pNCharMgr->CreateMonster(heroId, position, position.y, 0));
}

void KeepAlive(NObject_Character& character) {
    constexpr int kEndlessHp = 100'000'000;
    // Only the first visit does the work. HP is not refilled later, so the large maximum alone has
    // to outlast the fight.
    if (character.GetMaxHp() >= kEndlessHp) return;
    character.SetBaseMaxHp(kEndlessHp);
    character.CalculateStatus();
    character.FillHpAndSp();
}

}  // namespace

void Crowd::Begin(int monsterCount) {
    StartStage(kCity, {1, 2, 3, 4});
    // Monsters already alive count towards the number: with 10 there and 30 wanted, 20 are added.
    RunUntil([] { return g_pNStage->GetIsBattleState(); });
    while (g_pNCharMgr->GetMonsterLiveCount() < monsterCount) AddMonster();
}

void Crowd::PrepareFrame() {
    for (NObject_Character* character : g_pNCharMgr->GetCharList()) KeepAlive(*character);
    AdvanceClock(std::chrono::duration<float>(engine::Director::instance().getFrameInterval()));
}

bool Crowd::IsBrawling() {
    return g_pNStage->GetComboCount() > 0 && g_pNStage->GetIsBattleState();
}

}  // namespace bench
