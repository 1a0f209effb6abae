/*
 * Takes a scenario into a battle, through it and back to the lobby. The mode is set before the
 * party, because it decides how many heroes fit. Then the start request is sent and frames run
 * until the scene, the end of the fight or the lobby is reached.
 */
#include "tests/support/BattleScenario.h"

#include "battle/stage/NStage.h"
#include "engine/render/TextureCache.h"

namespace test {
namespace {

constexpr int kUnknownResult = 99;
// More than the clock of any battle allows.
constexpr float kLongestBattle = 400;

}  // namespace

void BattleScenario::PrepareBattle(eGAME_MODE mode, const std::vector<int>& party) {
    g_pNStage->SetGameMode(mode);
    g_pNMyInfo->ClearPartyInfo();
    for (const int heroId : party) g_pNMyInfo->AddPartyNID(heroId);
}

void BattleScenario::StartStage(int cityId, const std::vector<int>& party) {
    PrepareBattle(eGAME_MODE::World, party);
    g_pNStage->SetMapID(cityId);
    g_Http->SendGameStartReq(cityId);
    RunUntilScene(eSCENE_TYPE::Battle);
    // The manual clock outruns the sheets that the loading scene left to the background.
    engine::TextureCache::instance().waitForBackground();
}

JsonView BattleScenario::FightUntilReport(Id resultRequest, Caller caller) {
    // Replaced before the fight runs on, since the request goes out during the waits below.
    Web().ReplaceReply(resultRequest, {{"Result", kUnknownResult}});
    RunUntil([] { return g_pNStage->IsGameOver(); }, kLongestBattle, caller);
    // The game counts as over before its closing ticks have finished, so they need a wait of their
    // own.
    RunUntil([] { return !g_pNStage->isScheduled(&NStage::OnGameOverTick); }, kLongestBattle, caller);
    RunUntilIdle();
    return LastRequest(resultRequest);
}

void BattleScenario::ReturnToLobby() {
    g_pNStage->GoLobbyScene();
    RunUntilScene(eSCENE_TYPE::Lobby);
    RunUntilIdle();
}

}  // namespace test
