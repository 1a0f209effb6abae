// The game logic of a crowded fight: whole frames of the real battle scene, without drawing.
#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NStage.h"
#include "battle/stage/NZoneMgr.h"
#include "core/Random.h"
#include "tests/support/BattleScenario.h"

namespace {

constexpr int kMonsters = 30;
constexpr int kCrowdFactor = 4;
constexpr double kMaxFrameMs = 1;
constexpr double kMaxCrowdCost = 6;

constexpr int kCity = 1;
constexpr int kMonsterIds[] = {101, 102, 103};
constexpr int kWarmUpFrames = 90;
// Together with the warm-up, less than the zone's clock allows.
constexpr int kFrames = 1200;

class Brawl : public test::BattleScenario {
public:
    Brawl() { LogIn(); }

    // Milliseconds a frame.
    double Measure(int monsterCount) {
        StartStage(kCity, {1, 2, 3, 4});
        RunUntil([] { return g_pNStage->GetIsBattleState(); });
        while (g_pNCharMgr->GetMonsterLiveCount() < monsterCount) AddMonster();
        const std::size_t filesBefore = engine::FileUtils::instance().readCount();
        Fight(kWarmUpFrames);
        const double milliseconds = Fight(kFrames) / kFrames;
        m_nFilesRead += engine::FileUtils::instance().readCount() - filesBefore;
        m_bIdle |= g_pNStage->GetComboCount() == 0 || !g_pNStage->GetIsBattleState();
        ReturnToLobby();
        return milliseconds;
    }

    std::size_t m_nFilesRead = 0;
    bool m_bIdle = false;

private:
    void TestBody() override {}

    static void AddMonster() {
        const engine::Rect zone = g_pNZoneMgr->GetCurZoneRect();
        const engine::Vec2 position(zone.midX() + RandomBetween(-500, 500),
                                    NZoneMgr::kGroundY + RandomBetween(-40, 40));
        const int heroId = kMonsterIds[RandomBelow(SizeOf(kMonsterIds))];
        g_pNMapMgr->AddGameObject(g_pNCharMgr->CreateMonster(heroId, position, position.y, 0));
    }

    // Everybody is kept alive, so that each frame has the same crowd.
    double Fight(int frames) {
        std::chrono::duration<double, std::milli> spent{};
        for (int frame = 0; frame < frames; ++frame) {
            for (NObject_Character* character : g_pNCharMgr->GetCharList()) KeepAlive(*character);
            AdvanceClock(std::chrono::duration<float>(engine::Director::instance().getFrameInterval()));
            const auto start = std::chrono::steady_clock::now();
            engine::Director::instance().runFrame();
            spent += std::chrono::steady_clock::now() - start;
        }
        return spent.count();
    }

    static void KeepAlive(NObject_Character& character) {
        constexpr int kEndlessHp = 100'000'000;
        if (character.GetMaxHp() >= kEndlessHp) return;
        character.SetBaseMaxHp(kEndlessHp);
        character.CalculateStatus();
        character.FillHpAndSp();
    }
};

void FourHeroesAgainstACrowd(benchmark::State& state) {
    Brawl brawl;
    double frameMs = 0;
    for (auto _ : state) {
        frameMs = brawl.Measure(kMonsters);
        state.SetIterationTime(frameMs / 1000);
    }
    const double crowdCost = brawl.Measure(kMonsters * kCrowdFactor) / frameMs;

    state.counters["cost_of_4x_monsters"] = crowdCost;
    state.counters["files_read"] = static_cast<double>(brawl.m_nFilesRead);
    if (brawl.m_bIdle) state.SkipWithError("nobody was fighting");
    if (frameMs > kMaxFrameMs) state.SkipWithError("a frame's logic takes too long");
    if (crowdCost > kMaxCrowdCost) state.SkipWithError("the cost grows too fast with the crowd");
    if (brawl.m_nFilesRead > 0) state.SkipWithError("files were read during the fight");
}
BENCHMARK(FourHeroesAgainstACrowd)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
