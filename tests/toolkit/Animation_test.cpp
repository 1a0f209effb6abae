/*
 * Checks how an animation player turns keys, control events and layer trees into sprites,
 * callbacks and collisions. Most tests pack a small YAML animation, play it on a node of the
 * scene, run a number of frames and then read the sprites or the log; a few write the binary
 * themselves to get keys or damage that YAML would not give. The stage's scene type is shared
 * state that decides whether parsed files are kept, so the battle tests set it before they create
 * a player. The last tests go through the helpers with which screens play effects.
 */
#include <climits>

#include "battle/stage/NStage.h"
#include "core/BusyHold.h"
#include "core/NIndicator.h"
#include "tests/toolkit/AnimationTest.h"
#include "ui/popups/item/ItemPopUpWidgets.h"
#include "ui/toolkit/animation/UiAnimation.h"
#include "ui/toolkit/widgets/NUiPane.h"

namespace {

using engine::Rect;
using pack::ByteWriter;
using test::IsNearPoint;
using testing::ElementsAre;
using testing::IsEmpty;

struct Key {
    int start;
    int length;
    float x = 0;
    int red = 255;
};

// One motion on "blocks.nspr" whose layers all have the same keys, written without the packer.
pack::Bytes AnimationFile(const std::vector<Key>& keys, const std::vector<int>& parents = {-1},
                          const std::vector<std::array<int, 4>>& events = {}) {
    ByteWriter out;
    // Strings carry their byte count in front, 11 for blocks.nspr and 4 for walk, so both must
    // change together.
    out.I32(1).U16(1).U8(11).Raw("blocks.nspr").U16(1).U8(4).Raw("walk").I32(12).U16(std::ssize(parents));
    for (std::size_t layer = 0; layer < parents.size(); ++layer) {
        out.U8(1).Raw("a").U16(std::ssize(keys));
        for (const Key& key : keys) {
            out.U16(0).I32(0).I32(key.start).I32(-7).I32(key.length).I32(-7).Float(key.x).Float(3);
            out.Float(1).Float(1).Float(0).Float(0).Float(0).U8(key.red).U8(255).U8(255).U8(255).U16(1);
        }
    }
    // Parents come after all layers, as indices into them; the default -1 is stored in 16 bits as
    // 65535.
    for (const int parent : parents) out.U16(parent);
    out.U16(std::ssize(events));
    for (const auto& event : events) out.I32(event[0]).I32(event[1]).I32(event[2]).I32(event[3]);
    return out.Data();
}

using Animation = test::AnimationTest;

TEST_F(Animation, AKeyBlendsOverItsOwnLengthAndRunsOnUntilTheNextStarts) {
    // The first key blends towards the third over its own length, not over the gap of 10. With
    // length 5, frame 9 is 9/5 of the way: x 180, and red 100 + 180 stops at 255. Length 0 means
    // no blend, and after frame 10 the last key stays. The key that starts at -1 must not show, or
    // its x of 999 would spoil the results.
    const struct {
        int length, frame, x, red;
    } kCases[] = {{10, 5, 50, 150}, {5, 5, 100, 200}, {5, 9, 180, 255}, {0, 5, 0, 100}, {10, 14, 100, 200}};
    for (const auto& [length, frame, x, red] : kCases) {
        Write("a.nani", AnimationFile({{0, length, 0, 100}, {-1, 1, 999}, {10, 1, 100, 200}}));
        const auto player = Play("a.nani", 0, AddNode());
        RunFrames(frame);
        const engine::Sprite& sprite = *player->GetLayerSprite(0);
        EXPECT_THAT(sprite.getPosition(), IsNearPoint(x, 3)) << length << " at " << frame;
        EXPECT_EQ(sprite.getColor().r, red);
        EXPECT_EQ(sprite.getBlend(), engine::kBlendAdditive);
    }
}

// 100 + 101 x 0.9 = 190.9, tinted by 254 / 255: 190.15 keeps 190, where a blend cut short first would give 189.
TEST_F(Animation, ABlendedColourIsCutToWholeOnlyAfterTheOwnersTint) {
    // Cutting 190.9 to 190 before the tint would give 190 x 254 / 255 = 189.25, hence 189.
    Write("a.nani", AnimationFile({{0, 10, 0, 100}, {10, 1, 0, 201}}));
    m_Owner->setColor({254, 254, 254});
    const auto player = Play("a.nani");
    RunFrames(9);
    EXPECT_EQ(player->GetLayerSprite(0)->getColor().r, 190);
}

TEST_F(Animation, ASlowStepFiresEveryFrameAndKeepsTheRest) {
    Pack("a.animation.yaml", "{sheet: blocks, triggers: {0: 0, 1: 1, 2: 2, 3: 3, 4: 4}}");
    const auto player = Play("a.nani");
    // At 30 frames a second, 0.11 s is 3.3 frames, so 0 to 3 fire. The rest is kept: 0.13 s makes
    // 3.9 and fires nothing, 0.134 s makes 4.02 and fires 4.
    RunFrame(0.11f);
    EXPECT_THAT(TakeLog(), ElementsAre("0", "1", "2", "3"));
    RunFrame(0.02f);
    EXPECT_THAT(TakeLog(), IsEmpty());
    RunFrame(0.004f);
    EXPECT_THAT(TakeLog(), ElementsAre("4"));
}

TEST_F(Animation, ControlEventsLoopSwitchHoldAndEnd) {
    Pack("a.animation.yaml", R"(
        sheet: blocks
        length: 2
        motions:
          - {then: loop, triggers: {0: 10}}
          - {then: last}
          - {then: hold, triggers: {2: 12}}
          - {name: last, triggers: {0: 13}})");
    // Five frames of a motion of length 2: the loop wraps at frames 2 and 4; the switch by name
    // logs no jump; the hold repeats its last frame's trigger on frames 3, 4 and 5.
    const Log kExpected[] = {
        {"10", "loop", "10", "loop", "10"}, {"13", "13", "end"}, {"12", "hold", "12", "12", "12"}, {"13", "end"}};
    // Nothing plays yet, so the extra End callback is in place before the first motion and can be
    // shown to be ignored.
    const auto player = Play("a.nani", NVrAniAction::kNoMotion);
    player->AddCallback([] { ADD_FAILURE() << "the first callback of a type stays"; }, eVR_CALLBACK_TYPE::End);
    for (int motion = 0; motion < 4; ++motion) {
        player->PlayMotion(motion, m_Owner);
        RunFrames(5);
        EXPECT_EQ(TakeLog(), kExpected[motion]) << motion;
    }
    EXPECT_EQ(m_Owner->getNumberOfRunningActions(), 0);
}

TEST_F(Animation, HiddenItAdvancesWithoutDrawingAndPausedItWaits) {
    Pack("a.animation.yaml", "{sheet: blocks, length: 10, x: [0, 100], triggers: {2: 1}}");
    const auto player = Play("a.nani");
    m_Scene->setVisible(false);
    RunFrames(3);
    EXPECT_THAT(TakeLog(), ElementsAre("1"));
    EXPECT_EQ(player->GetLayerSprite(0)->getPositionX(), 0);

    m_Scene->setVisible(true);
    player->PauseMotion();
    RunFrames(3);
    player->ResumeMotion();
    RunFrame();
    // Three hidden frames and one after the pause make frame 4, at 10 a frame. Had the paused
    // frames counted, x would be 70.
    EXPECT_FLOAT_EQ(player->GetLayerSprite(0)->getPositionX(), 40);
}

TEST_F(Animation, LayersMirrorAboutTheOwnersAnchorAndTakeItsColour) {
    // The anchor is at world (500, 100), so arm sits at (510, 105) and hand at (550, 105). Turned
    // clockwise by 90 degrees, hand's 40 x 20 box hangs down to y 65, and finger, which inherits
    // the turn, down to 25. Mirroring about x 500 takes 550..570 to 430..450. A parent may be
    // listed after its child, as arm is.
    Pack("a.animation.yaml", R"(
        sheet: blocks
        layers:
          - {name: "[H]hand", parent: arm, at: [40, 0], rotate: 90, color: "#c8c8c8", alpha: 102}
          - {name: arm, at: [10, 5]}
          - {name: finger, parent: "[H]hand", at: [40, 0]})");
    m_Owner->setPosition({500, 100});
    m_Owner->setContentSize({60, 80});
    m_Owner->setAnchorPoint({0.5f, 0});
    const auto player = Play("a.nani");
    const engine::Sprite& hand = *player->GetLayerSprite("[H]hand");
    EXPECT_LT(hand.getLocalZOrder(), 0);
    EXPECT_THAT(hand.getWorldBoundingBox().origin, IsNearPoint(550, 65));
    EXPECT_THAT(player->GetContentSize().origin, IsNearPoint(510, 25));

    player->SetFlipX(true);
    EXPECT_THAT(hand.getWorldBoundingBox().origin, IsNearPoint(430, 65));

    m_Owner->setColor({255, 51, 0});
    m_Owner->setOpacity(128);
    player->UpdateSyncColorAlpha();
    // Layer and owner multiply: 200 x 51 / 255 = 40, and for opacity 102 x 128 / 255 = 51.2, cut
    // to 51.
    EXPECT_EQ(hand.getColor(), (engine::Color3{200, 40, 0}));
    EXPECT_EQ(hand.getOpacity(), 51);
}

TEST_F(Animation, MotionsShareTheirSpritesAndTakeThemToAnotherNode) {
    Pack("a.animation.yaml", "{sheet: blocks, motions: [{layers: [{}, {}]}, {layers: [{}]}]}");
    const auto player = Play("a.nani");
    const engine::Sprite* second = player->GetLayerSprite(1);
    player->PlayMotion(1, m_Owner);
    EXPECT_EQ(m_Owner->getChildrenCount(), 2);
    EXPECT_FALSE(second->isVisible());

    engine::Node* other = AddNode();
    player->PlayMotion(0, other);
    // Neither count can be negative, so a sum of 0 means that no sprite and no running action
    // stayed behind.
    EXPECT_EQ(m_Owner->getChildrenCount() + m_Owner->getNumberOfRunningActions(), 0);
    EXPECT_EQ(other->getChildrenCount(), 2);
}

TEST_F(Animation, OnlyAttackCellsOnBodyCellsCollide) {
    Pack("a.animation.yaml", "{sheet: blocks, motions: [{frame: fist}, {frame: body}]}");
    const auto fist = Play("a.nani", 0);
    const auto body = Play("a.nani", 1, AddNode({100, 0}));
    // The attack cell covers x 30..40 and y 10..20 from its owner; the body cells cover world x
    // 100..110, the lying ones 130..140, both up to y 20. At 65 the attack spans 95..105 and hits,
    // at 85 it falls between the two, and raised by 11 it passes above. Mirrored at 140 it spans
    // 100..110.
    const struct {
        engine::Vec2 at;
        bool mirrored;
        eCONTACT contact;
    } kCases[] = {{{65, 0}, false, eCONTACT::Real},  {{85, 0}, false, eCONTACT::None}, {{100, 0}, false, eCONTACT::Lie},
                  {{65, 11}, false, eCONTACT::None}, {{140, 0}, true, eCONTACT::Real}, {{65, 0}, true, eCONTACT::None}};
    for (const auto& [at, mirrored, contact] : kCases) {
        m_Owner->setPosition(at);
        fist->SetFlipX(mirrored);
        EXPECT_EQ(fist->IsCollision(body, enCollisionCheckType::AttackVsDamage), contact) << at;
        EXPECT_EQ(body->IsCollision(fist, enCollisionCheckType::AttackVsDamage), eCONTACT::None);
    }
    EXPECT_TRUE(body->IsCollision({95, 0, 10, 5}, enCollisionCheckType::DamageVsDamage));
    // This box touches the lying cells alone, and those do not count here.
    EXPECT_FALSE(body->IsCollision({125, 0, 10, 5}, enCollisionCheckType::DamageVsDamage));
}

TEST_F(Animation, AnotherWeaponIsHeldByTheSameGripAndNoneHidesItForGood) {
    Pack("a.animation.yaml", R"({sheet: blocks, layers: [{name: "[W]sword", at: [50, 60]}, {name: arm}]})");
    const auto player = Play("a.nani");
    const engine::Sprite& weapon = *player->GetLayerSprite(0);
    player->ChangeWeaponSprite("long.nspr");
    RunFrame();
    // The grip stays at (50, 60) and the long sheet reaches 10 left of it and 10 below, hence (40,
    // 50). The content size beneath is the arm's alone: a weapon does not widen it.
    EXPECT_EQ(weapon.getWorldBoundingBox(), Rect(40, 50, 100, 40));
    EXPECT_EQ(player->GetContentSize(), Rect(0, 0, 40, 20));

    player->ChangeWeaponSprite("");
    player->ChangeWeaponSprite("long.nspr");
    RunFrame();
    EXPECT_FALSE(weapon.isVisible());
}

TEST_F(Animation, ABattleParsesEachFileOnceAndItsCopiesStayApart) {
    Pack("a.animation.yaml", R"({sheet: blocks, layers: [{name: "[W]"}], sounds: {3: FX_JUMP}})");
    g_pNStage->SetSceneType(eSCENE_TYPE::Battle);
    Play("a.nani")->ChangeWeaponSprite("long.nspr");
    EXPECT_EQ(g_pNStage->GetPreLoadFileCount(), 1);

    // Taken after the first player has read its files, so the second must come from the kept
    // parse. Its width of 40 shows that the first one's 100 wide weapon did not reach that parse.
    const std::size_t reads = engine::FileUtils::instance().readCount();
    EXPECT_EQ(Play("a.nani", 0, AddNode())->GetLayerSprite(0)->getContentSize().width, 40);
    EXPECT_EQ(engine::FileUtils::instance().readCount(), reads);
    // In a battle a missing file still gives a player, though one without motions; in the lobby it
    // gives null.
    EXPECT_EQ(NVrAniAction::create("absent.nani", m_Owner)->GetMotionCount(), 0);

    g_pNStage->SetSceneType(eSCENE_TYPE::Lobby);
    EXPECT_FALSE(NVrAniAction::create("absent.nani", m_Owner));
}

// Every monster of a kind plays a copy of one parse, so a field of them would otherwise hold its keys once each.
TEST_F(Animation, ABattlesCopiesShareTheirKeysUntilOneOfThemChangesItsOwn) {
    Pack("a.animation.yaml", R"({sheet: blocks, layers: [{name: "[W]sword", at: [50, 60]}, {name: arm}]})");
    g_pNStage->SetSceneType(eSCENE_TYPE::Battle);
    const auto first = Play("a.nani");
    const auto second = Play("a.nani", 0, AddNode());
    // Compares storage addresses rather than contents: equal pointers mean that two players share
    // one set of keys.
    const auto keysOf = [](NVrAniAction& player, int layer) {
        return player.GetMotion(0)->GetLayers()[layer].GetKeys().data();
    };
    for (const int layer : {0, 1}) EXPECT_EQ(keysOf(*first, layer), keysOf(*second, layer)) << layer;

    second->ChangeWeaponSprite("long.nspr");
    RunFrame();
    // The change separates just the layer it touches; the arm's keys remain shared.
    EXPECT_NE(keysOf(*first, 0), keysOf(*second, 0));
    EXPECT_EQ(keysOf(*first, 1), keysOf(*second, 1));
    EXPECT_EQ(first->GetLayerSprite(0)->getContentSize().width, 40);
    EXPECT_EQ(second->GetLayerSprite(0)->getWorldBoundingBox(), Rect(40, 50, 100, 40));
}

TEST_F(Animation, BrokenFilesAreHarmless) {
    constexpr int kSwitch = 2, kJump = 1;
    // Layers 0 and 1 are each other's parent, 2 is its own and 77 does not exist. The events
    // switch to the only motion again and jump to INT_MAX, so following either blindly would never
    // end or leave the range.
    const pack::Bytes whole =
        AnimationFile({{0, 4}, {4, 1}}, {1, 0, 2, 77}, {{0, 0, kSwitch, 0}, {1, 0, kJump, INT_MAX}});
    for (std::size_t size = 1; size <= whole.size(); ++size) {
        Write("a.nani", pack::Bytes(whole.begin(), whole.begin() + size));
        const auto player = Play("a.nani");
        RunFrames(3);
        if (size == whole.size()) {
            EXPECT_EQ(m_Owner->getChildrenCount(), 4);
        }
        // The owner is used for all sizes, so sprites left here would upset the count of 4 for the
        // whole file.
        player->Clear();
    }
}

TEST_F(Animation, AScreenHearsTheFirstFrameAndMayReplaceTheAnimationFromItsCallback) {
    Pack("a.animation.yaml", "{sheet: blocks, length: 2, triggers: {0: 7}, variants: {b: {sheet: long, then: loop}}}");
    UiAnimation animation;
    animation.Play(m_Owner, "a.nani", 0,
                   {.onEnd = [&] { animation.Play(m_Owner, "b.nani"); },
                    .onTrigger = [&](int value) { m_Log.push_back(std::to_string(value)); }});
    RunFrames(4);
    EXPECT_THAT(TakeLog(), ElementsAre("7"));
    ASSERT_EQ(m_Owner->getChildrenCount(), 1);
    // Width 100 is the long sheet, so b.nani took over from inside the onEnd of a.nani, whose own
    // sprite is gone.
    EXPECT_EQ(m_Owner->getChildren()[0]->getContentSize().width, 100);

    PlayAnimation(m_Owner, "a.nani");
    RunFrames(3);
    // The looping b.nani is gone as well, so the one-shot call took over the node and cleared it
    // at its end.
    EXPECT_EQ(m_Owner->getChildrenCount(), 0);
    PlayAnimation(nullptr, "a.nani");
}

// An effect file without the motion that an upgrade plays never ends it, so the upgrade goes on without it.
TEST_F(Animation, AnUpgradeEffectWithoutItsMotionLetsTheTouchesIn) {
    constexpr int kEffectTag = 5;
    Pack("EF_itemlvup.animation.yaml", "{sheet: blocks, length: 2}");
    const auto root = NUiPane::createNUi();
    const auto pane = NUiPane::createNUi();
    pane->setTag(kEffectTag);
    root->addChild(pane);
    m_Scene->addChild(root);

    BusyHold hold;
    UiAnimation animation;
    int ended = 0;
    // The hold is never raised by the test itself. The callback has to come exactly once even
    // though the packed file has a single motion, or the hold would stay up.
    PlayUpgradeEffect(WidgetScope(root, root), kEffectTag, kEffectTag + 1, hold, animation, NVrCallback([&] {
                          hold.Lower();
                          ++ended;
                      }));
    RunFrames(5);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(hold.IsRaised());
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
}

}  // namespace
