// The empty field under the stage controller, which steps it, with zones that a test lays out by hand.
#pragma once

#include <fstream>

#include "battle/stage/NZoneMgr.h"
#include "sandbox/pack/ByteWriter.h"
#include "tests/battle/FightFixture.h"

namespace test {

// Puts the global stage into the running scene and steps it by hand through BeforeFrame. A test
// lays out zones with AddZone, calls Start, then moves the fight on with WalkTo and KillMonsters;
// a zone added after Start would miss its preload pass.
class StageTest : public FightTest {
protected:
    using Mode = eGAME_MODE;
    using State = eGAME_STATE;

    static constexpr float kZoneWidth = 2000;
    static constexpr float kTriggerX = 700;

    void SetUp() override {
        FightTest::SetUp();
        engine::Director::instance().getRunningScene()->addChild(g_pNStage);
        g_pNStage->GetCamera().Init(NCamera::eCAMERA_MOVE_TYPE::FollowPlayer, kDesignSize.center(), kDesignSize, 200);
    }

    void BeforeFrame() override { g_pNStage->Update(kFrame); }

    static stRegenData Wave(int count, float delay = 0, int heroId = kDummy) {
        return {.fDelay = delay, .vecMob = {{.nHeroID = heroId, .nCount = count, .Offset = {600, 0}}}};
    }

    // Follows the zones so far, with one trigger that reaches from `kTriggerX` to its right edge.
    static void AddZone(std::vector<stRegenData> waves) {
        // The count is read before the new zone goes in, so the first zone starts at 0 and the
        // third at 4000. Its trigger is 1300 wide, so the third one reaches from 4700 to 6000.
        const float left = kZoneWidth * static_cast<float>(g_pNZoneMgr->GetZoneCount());
        const stZoneEventData event{.Trigger = {left + kTriggerX, 0, kZoneWidth - kTriggerX, kDesignSize.height},
                                    .vecRegen = std::move(waves)};
        g_pNZoneMgr->AddZone({g_pNZoneMgr->GetZoneNewID(), {left, 0, kZoneWidth, kDesignSize.height}, {event}});
    }

    // PreLoad has to come first, because the loop creates as many monsters as the manager then
    // counts. The start state is set last, when zones and monsters are in place.
    static void Start() {
        g_pNZoneMgr->PreLoad();
        for (int i = 0; i < g_pNCharMgr->GetPreLoadMobCount(); ++i) g_pNCharMgr->CreatePreLoadMonster(i);
        g_pNZoneMgr->Update(0);
        g_pNStage->SetGameState(State::Start);
    }

    void WalkTo(float x) {
        g_pNCharMgr->getMainPlayer()->setPositionX(x);
        RunFrames(1);
    }

    // Until the last of them has left the field.
    void KillMonsters() {
        // A copy, so that the list stays fixed while frames run: a wave that arrives as these die
        // is neither killed nor waited for.
        const std::vector<NCharMgr::CharPtr> doomed = g_pNCharMgr->GetCharList();
        for (NObject_Character* character : doomed) {
            if (!character->IsEnemy()) continue;
            character->SetCurHp(0);
            character->NextStateProc(true);
        }
        RunUntil(
            [&] { return !FindIf(doomed, [](const NObject_Character* c) { return c->IsEnemy() && c->IsLive(); }); });
    }

    // Returns the file's path.
    std::string WriteFile(const std::string& name, const pack::Bytes& bytes) const {
        const std::string path = m_Data.Path() / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
        return path;
    }

    template <class Manager>
    pack::Bytes Saved(const Manager* manager) const {
        const std::string path = m_Data.Path() / "saved";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        manager->Save(file);
        // Closing flushes what Save wrote; read before that, the file could come back short.
        std::fclose(file);
        return *engine::FileUtils::instance().read(path);
    }
};

}  // namespace test
