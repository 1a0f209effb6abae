/*
 * Plays scripted action sequences on a bare node and compares the ordered log of their callbacks,
 * or a sprite position or camera value, with what the script should give. The scripts are mostly
 * YAML packed over a shared two-motion animation; one test writes the bytes by hand. Callbacks
 * fill a shared log that TakeLog empties, so a check sees what happened since the one before.
 * Events of frame 0 fire inside PlayAction, so callbacks must be attached before it.
 */
#include "battle/stage/NStage.h"
#include "tests/toolkit/AnimationTest.h"

namespace {

using test::IsNearPoint;
using testing::ElementsAre;
using testing::IsEmpty;

class ActionSequence : public test::AnimationTest {
protected:
    ActionSequence() {
        // Both motions move by 1 a frame from different starts, so a sprite's x tells motion and
        // frame at once: 107 is frame 7 of motion 1.
        Pack("a.animation.yaml", "{sheet: blocks, length: 10, motions: [{x: [0, 10]}, {x: [100, 110]}]}");
    }

    engine::Retained<NZtAniAction> Load(const std::string& actions) {
        Pack("a.actions.yaml", "actions: [" + actions + "]");
        engine::Retained<NZtAniAction> player = NZtAniAction::createAction("a.nact", m_Owner);
        Record(*player);
        return player;
    }

    static float ShownX(NZtAniAction& player) { return player.GetLayerSprite(0)->getPositionX(); }
};

TEST_F(ActionSequence, TheSameEventsComeUnderAnyFrameTimes) {
    const auto player = Load(R"(
        {id: 1, spans: [{motion: 0, to: 3}, {motion: 1, from: 6}], collisions: [2, 3], triggers: {5: 50}, then: 2},
        {id: 2, motion: 0, triggers: {0: 60, 4: 64}, then: loop, repeat: 2})");
    // One step per animation frame, two steps per frame, uneven steps that skip frames, and a
    // single step longer than the whole sequence.
    const std::vector<float> kPaces[] = {{1.0f / 30}, {1.0f / 60}, {0.004f, 0.11f, 0.03f, 0.26f}, {3}};
    for (const std::vector<float>& pace : kPaces) {
        player->PlayAction(1);
        for (std::size_t i = 0; !player->isDone(); ++i) RunFrame(pace[i % pace.size()]);
        // With repeat: 2 the triggers 60 and 64 come twice with one loop between them; the 60
        // after the end is part of the expected order too.
        EXPECT_THAT(TakeLog(),
                    ElementsAre("collision", "collision", "50", "60", "64", "loop", "60", "64", "end", "60"));
    }
}

TEST_F(ActionSequence, ActionsThatSwitchEveryOtherFrameAllPlayInOneLongStep) {
    const auto player = Load(R"(
        {id: 1, spans: [{motion: 0, to: 1}], triggers: {0: 1}, then: 2},
        {id: 2, spans: [{motion: 1, to: 1}], triggers: {0: 2}, then: 1})");
    player->PlayAction(1);
    for (int frame = 0; frame < 90; ++frame) RunFrame(1.0f / 30);
    const std::vector<std::string> paced = TakeLog();
    // Ninety frames with a switch about every second one give some 45 triggers. The bound keeps
    // the comparison below from passing on two short logs.
    ASSERT_GE(paced.size(), 40u);

    // A slow frame of three seconds starts each of those actions, and each of their motions, as well.
    player->PlayAction(1);
    RunFrame(3);
    EXPECT_EQ(TakeLog(), paced);
}

TEST_F(ActionSequence, AHeldActionRepeatsItsSignalsAndAHiddenOneWaits) {
    const auto player = Load("{id: 1, spans: [{motion: 1, to: 1}], collisions: [1], then: hold}");
    player->PlayAction(1);
    // The hidden frames are not made up for later: once the owner shows again, three frames log
    // the collision of frame 1 as if the action had just begun.
    m_Owner->setVisible(false);
    RunFrames(5);
    EXPECT_THAT(TakeLog(), IsEmpty());

    m_Owner->setVisible(true);
    RunFrames(3);
    EXPECT_THAT(TakeLog(), ElementsAre("collision", "hold", "collision", "collision"));
    player->PlayAction(99);
    RunFrames(3);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(ActionSequence, AnOldFileIsReadWithoutTheLaterFields) {
    pack::ByteWriter out;
    // A name follows its length, 6 for a.nani, so changing a name without its count puts the
    // fields after it out of place.
    out.U16(2).U16(6).Raw("a.nani").U16(1).Float(9).Float(9).I32(4).I32(9);
    out.I32(1).I32(10).I32(1).I32(5).I32(8);
    out.I32(2).I32(1).I32(14).I32(0).I32(77).I32(0).I32(4).I32(1).I32(15).I32(1).I32(0).I32(1).I32(0);
    out.I32(1).I32(9).I32(1).I32(3).I32(9).I32(2).I32(3).Float(1).Float(2).Float(0).Float(0).I32(5).I32(6).U16(7).I32(
        8);
    out.U16(1).Raw("f").U16(0).U16(1).Raw("g").I32(2);
    Write("old.nact", out.Data());

    const auto player = NZtAniAction::createAction("old.nact", m_Owner);
    Record(*player);
    const NZtAction& action = *player->GetZtAction(4);
    EXPECT_EQ(action.GetName(), "[4]");
    const stActionKeyData& key = action.GetActionDataList(3)->at(0);
    EXPECT_EQ(std::tie(key.loopLimit, key.skillId, key.fileName, key.depthOffset), std::tuple(7, 8, "f", -1));
    EXPECT_EQ(key.endEvents.at(0).fileName, "g");

    // Motion frames 5 to 8 from action frame 10 on; the trigger at 14 lies past them, the limited jump at 15 ends it.
    player->PlayAction(4);
    // Frame 12 is two past the motion's start at 10, so it shows motion frame 5 + 2 = 7 at x 107;
    // by frame 17 the motion rests on its last frame, 8.
    RunFrames(12);
    EXPECT_FLOAT_EQ(ShownX(*player), 107);
    RunFrames(5);
    EXPECT_FLOAT_EQ(ShownX(*player), 108);
    EXPECT_THAT(TakeLog(), ElementsAre("end"));
}

TEST_F(ActionSequence, EveryFieldOfAKeyEventArrivesAndACutFileIsHarmless) {
    const auto player =
        Load(R"({id: 1, motion: 0, onTargets: [{frame: 1, effect: a.nani, motion: 1, place: feet}], events: [
        {frame: 2, zoom: 1.5, frames: 6, zoomFrames: 3},
        {frame: 2, effect: b.nact, motion: 4, flight: arc, depth: 5, ownerChain: true, onHit: [{effect: c.spar, at: [1, 2]}]}]})");
    const std::vector<stActionKeyData>& keys = *player->GetZtAction(1)->GetActionDataList(2);
    EXPECT_EQ(std::tie(keys[0].camera.value, keys[0].camera.holdFrames, keys[0].camera.zoomFrames),
              std::tuple(1.5f, 6, 3));
    EXPECT_EQ(
        std::tie(keys[1].eventType, keys[1].moveType, keys[1].depthOffset, keys[1].useWeapon, keys[1].useOwnerChain),
        std::tuple(eACTION_EVENT_TYPE::Action, eEFFECT_MOVE_TYPE::Ballistic, 5, false, true));
    EXPECT_EQ(keys[1].endEvents.at(0).endType, eACTION_END_TYPE::Hit);
    EXPECT_THAT(keys[1].endEvents.at(0).offset, IsNearPoint(1, 2));

    player->AddCallback([this](const stVrEvent& event) { m_Log.push_back(event.frameEvent->fileName); },
                        eVR_CALLBACK_TYPE::Effect);
    player->PlayAction(1);
    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("a.nani"));

    const engine::Bytes whole = *engine::FileUtils::instance().read("a.nact");
    // Each shorter prefix of the file must still load and play three frames. The same player loads
    // them all, so replacing an earlier load is exercised too.
    for (std::size_t size = 1; size < whole.size(); ++size) {
        Write("cut.nact", pack::Bytes(whole.begin(), whole.begin() + size));
        ASSERT_TRUE(player->Load("cut.nact", m_Owner, false));
        player->PlayAction(1);
        RunFrames(3);
    }
}

TEST_F(ActionSequence, AMoveRunsOnceAndTakesItsFramesAtTheAnimationRate) {
    const auto player = Load("{id: 1, motion: 0, events: [{frame: 0, move: [30, 0], frames: 15}]}");
    // Fifteen frames at 1/60 second: a quarter of a second.
    engine::Director::instance().setFrameInterval(1.0f / 60);
    player->PlayAction(1);
    // The second call fires frame 0 again; if both moves ran, the owner would end at 60 instead of
    // 30.
    player->PlayAction(1);
    // Five frames of 1/30 second are two thirds of the quarter second, and 30 x 2/3 = 20.
    RunFrames(5);
    EXPECT_THAT(m_Owner->getPosition(), IsNearPoint(20, 0));
    RunFor(1);
    EXPECT_THAT(m_Owner->getPosition(), IsNearPoint(30, 0));
}

TEST_F(ActionSequence, AnEnemyZoomsOnlyWhenAllowedAndNeverSlowsTheGame) {
    const auto player = Load("{id: 1, motion: 0, events: [{frame: 0, zoom: 1.5}, {frame: 0, slow: 0.5}]}");
    const NCamera& camera = g_pNStage->GetCamera();
    player->PlayAction(1);
    EXPECT_EQ(camera.GetScale(), 1);

    player->SetCameraForEveryone(true);
    player->PlayAction(1);
    EXPECT_EQ(camera.GetScale(), 1.5f);
    EXPECT_EQ(camera.GetTimeScale(), 1);
}

TEST_F(ActionSequence, PreloadingQueuesEveryNamedFileSoThatTheFightReadsNone) {
    Pack("b.animation.yaml", "{sheet: long}");
    Pack("a.actions.yaml",
         "actions: [{id: 1, motion: 0, events: [{frame: 1, effect: c.spar, onEnd: [{effect: b.nani}]}]}]");
    g_pNStage->SetSceneType(eSCENE_TYPE::Battle);
    g_pNStage->AddPreLoadFile("a.nact");
    // The count is read anew on each pass, so entries added by loading an earlier one are loaded
    // too. From a.nact the chain reaches a.nani, c.spar and, inside an onEnd, b.nani: four in all.
    for (int i = 0; i < g_pNStage->GetPreLoadFileCount(); ++i) g_pNStage->PreLoadFileIdx(i);
    EXPECT_EQ(g_pNStage->GetPreLoadFileCount(), 4);

    const std::size_t reads = engine::FileUtils::instance().readCount();
    EXPECT_EQ(NZtAniAction::createAction("a.nact", m_Owner)->GetMotionCount(), 2);
    EXPECT_TRUE(NVrAniAction::create("b.nani", AddNode()));
    EXPECT_EQ(engine::FileUtils::instance().readCount(), reads);
}

TEST_F(ActionSequence, EventsFireWithoutTheAnimationAndMayClearThePlayer) {
    Pack("a.actions.yaml", "actions: [{id: 1, motion: 0, collisions: [1, 1, 2]}]");
    // The removal has to follow Pack, which packs all sources and would write a.nani again.
    std::filesystem::remove(m_Data.Path() / "a.nani");
    engine::Retained<NZtAniAction> player = NZtAniAction::createAction("a.nact", m_Owner);
    player->AddCallback(
        [&] {
            m_Log.push_back("hit");
            // The temporary from exchange keeps the player alive until Clear returns. The second
            // collision of frame 1 and the one of frame 2 fall in the same long step and must not
            // follow.
            std::exchange(player, nullptr)->Clear();
        },
        eVR_CALLBACK_TYPE::Collision);
    player->PlayAction(1);
    RunFrame(1);
    EXPECT_THAT(TakeLog(), ElementsAre("hit"));
}

}  // namespace
