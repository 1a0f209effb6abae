/*
 * Checks how particle files become running particle systems: a hand-written binary file in an old
 * layout, then files packed from YAML for a single emitter and for a group. Each file test puts
 * its files in place before loading them by name, so the expected values come from the bytes or
 * text just above. The last test needs no files and only asks for blend conversions.
 */
#include "engine/particles/ParticleSystem.h"
#include "tests/toolkit/AnimationTest.h"
#include "ui/toolkit/animation/NParticleMgr.h"
#include "ui/toolkit/animation/UiAnimation.h"

namespace {

using engine::BlendFactor;
using test::IsNearPoint;
using ParticleFiles = test::AnimationTest;

TEST_F(ParticleFiles, AnOldEmitterHasNoPositionTypeSwitchesOrOffset) {
    pack::ByteWriter out;
    out.U16(2).U16(11).Raw("blocks.nspr").I32(1).I32(30).Float(2).Float(0.5f);
    // Base and variance alternate here, so 3 comes back as the end width's base and 6 as the start
    // height's variance. Distinct numbers make a field read from the wrong slot show up.
    for (int value = 1; value <= 10; ++value) out.U16(value);
    out.I32(11).I32(12).I32(13).I32(14).U8(2).Float(3).I32(21).I32(22).I32(23).I32(24).I32(25).I32(26);
    // A colour byte is divided by 255: 51 gives 0.2 for the first red, and the last of the sixteen
    // bytes gives an alpha variance of 1.
    out.Float(4).Float(5).Float(6).Float(7).U8(51).Zeros(14).U8(255).I32(4).I32(1).I32(99).I32(99);
    Write("old.spar", out.Data());

    const engine::Retained<NParticle> holder = g_pNParticleMgr->CreateParticle("old.spar");
    const engine::ParticleSystem& system = *holder->GetSystems().at(0);
    const engine::ParticleConfig& config = system.getConfig();
    EXPECT_EQ(std::tie(config.emissionRate, config.endWidth.base, config.startHeight.variance, config.angle.base,
                       config.endSpin.variance, config.duration, config.startColor.base.r, config.endColor.variance.a),
              std::tuple(15, 3, 6, 9, 14, 3, 0.2f, 1));
    const auto& mode = std::get<engine::RadiusMode>(config.mode);
    EXPECT_EQ(std::tie(mode.endRadius.base, mode.rotationPerSecond.variance, mode.rotationType), std::tuple(23, 26, 2));
    EXPECT_THAT(config.sourcePosition.variance, IsNearPoint(6, 7));
    EXPECT_EQ(system.getBlend(), engine::kBlendAdditive);
    EXPECT_THAT(holder->getPosition(), IsNearPoint(0, 0));
}

TEST_F(ParticleFiles, ABurstSitsAtItsOffsetAndFinishes) {
    Pack("burst.particles.yaml",
         "{sheet: blocks, count: 9, life: 0.2, duration: 0.2, gravity: [0, -9], noReverse: true, at: [7, 8]}");
    const NParticle* burst = PlayParticles(m_Owner, "burst.spar");
    EXPECT_THAT(burst->getPosition(), IsNearPoint(7, 8));
    EXPECT_TRUE(std::get<engine::GravityMode>(burst->GetSystems().at(0)->getConfig().mode).noReverseAcceleration);
    RunFor(0.2f);
    EXPECT_FALSE(burst->IsFinish());
    // Emission lasts 0.2 seconds and a particle lives 0.2 more, so some remain at 0.2 and none at
    // 0.6.
    RunFor(0.4f);
    EXPECT_TRUE(burst->IsFinish());
}

TEST_F(ParticleFiles, AGroupFollowsItsFirstEmittersSheetAndBlend) {
    Pack("glow.particles.yaml", R"(
        {sheet: blocks, count: 5, blend: add, variants: {dull: {blend: normal}, foreign: {sheet: long},
         mixed: {group: [{emitter: glow}, {emitter: foreign}, {emitter: dull, at: [3, 4]}]}}})");
    const engine::Retained<NParticle> group = g_pNParticleMgr->CreateGroupPartilce("mixed.sgpar");
    // The emitter on another sheet is left out, so index 1 is dull, drawn with glow's additive
    // blend instead of its own.
    ASSERT_EQ(group->GetSystems().size(), 2u);
    EXPECT_EQ(group->GetSystems()[1]->getBlend(), engine::kBlendAdditive);
    EXPECT_THAT(group->GetSystems()[1]->getPosition(), IsNearPoint(3, 4));

    // Losing the first emitter's file costs the whole group, not just one member.
    std::filesystem::remove(m_Data.Path() / "glow.spar");
    EXPECT_FALSE(g_pNParticleMgr->CreateGroupPartilce("mixed.sgpar"));
}

TEST(ParticleBlend, CodesOutsideTheTableBlendByAlpha) {
    EXPECT_EQ(NParticleMgr::GetConvertBlendFun(9, 9), engine::kBlendNormal);
    EXPECT_EQ(NParticleMgr::GetConvertBlendFun(10, -1),
              (engine::Blend{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha}));
}

}  // namespace
