/*
 * Checks particle emitters through their counts and through the pixels they leave. Tests start
 * from the one-particle configuration, change the fields under test, and step the system by hand
 * with Advance. The first three tests compare particle counts; the DrawnParticles tests go through
 * Show, which replaces the emitter on the canvas, runs it and draws it, so that the expected place
 * follows from the time run.
 */
#include <limits>

#include "engine/particles/ParticleBatch.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/engine/Canvas.h"

namespace engine {
namespace {

constexpr float kAtOnce = std::numeric_limits<float>::infinity();

// One red particle of 4 x 2 that lives for 4 seconds.
ParticleConfig OneParticle() {
    // Life, width and height have no spread here, so each test can work out the exact size and age
    // of what it sees.
    ParticleConfig config;
    config.totalParticles = 1;
    config.emissionRate = kAtOnce;
    config.life = {4};
    config.startWidth = {4};
    config.startHeight = {2};
    config.endWidth = config.endHeight = {ParticleConfig::kSameAsStart};
    config.startColor = config.endColor = {Color4F(kRed)};
    return config;
}

void Advance(ParticleSystem& system, float seconds) {
    // A 64th is exact in binary, so adding it up never drifts: 1 second is 64 updates, half a
    // second 32.
    constexpr float kStep = 1.0f / 64;
    for (float time = 0; time < seconds; time += kStep) system.update(kStep);
}

TEST(Particles, AnEmitterKeepsToItsRateItsCapacityAndItsDuration) {
    ParticleConfig config = OneParticle();
    config.totalParticles = 12;
    config.emissionRate = 8;
    config.duration = 2;
    const auto system = Make<ParticleSystem>(config);
    // The batch has no texture or blend of its own to begin with and takes the blend from the
    // system added to it.
    const auto batch = Make<ParticleBatch>(nullptr);
    system->setBlend(kBlendAdditive);
    batch->addChild(system);
    EXPECT_EQ(batch->getBlend(), kBlendAdditive);

    Advance(*system, 1);
    EXPECT_EQ(system->getParticleCount(), 8);
    // Now 3 seconds in: 8 a second for 2 seconds would make 16, but the capacity stops it at 12.
    // None has reached its life of 4 seconds, so the batch is not finished although emission is
    // over.
    Advance(*system, 2);
    EXPECT_EQ(system->getParticleCount(), 12);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_FALSE(batch->isFinished());
    Advance(*system, 3);
    EXPECT_TRUE(batch->isFinished());

    system->restart();
    Advance(*system, 0.5f);
    system->stop();
    // Half a second at 8 a second gave 4 particles. Stopping ends emission but leaves those to
    // live on.
    Advance(*system, 1);
    EXPECT_EQ(system->getParticleCount(), 4);
}

TEST(Particles, NonsenseInAConfigurationIsHarmless) {
    const struct {
        int total;
        float rate;
        float life;
        int expected;
    } cases[] = {
        {5, kAtOnce, 0, 0},
        {5, std::numeric_limits<float>::quiet_NaN(), 1, 0},
        {-5, kAtOnce, 1, 0},
        {std::numeric_limits<int>::max(), kAtOnce, 1, ParticleSystem::kMaxParticles},
    };
    for (const auto& [total, rate, life, expected] : cases) {
        ParticleConfig config = OneParticle();
        config.totalParticles = total;
        config.emissionRate = rate;
        config.life = {life};
        const auto system = Make<ParticleSystem>(config);
        system->update(0.1f);
        EXPECT_EQ(system->getParticleCount(), expected);
    }
}

TEST(Particles, AnEmitterCappedAtItsLargestCapacityRenewsAtThePaceOfWhatItHolds) {
    ParticleConfig config = OneParticle();
    config.life = {10};
    // Twice the capacity over ten seconds: the capped emitter fills its 10,000 over those ten seconds as well.
    config.totalParticles = 2 * ParticleSystem::kMaxParticles;
    // The rate asks for a fifth of the capacity each second. Expected is a tenth, 1,000 after one
    // second instead of 2,000, because capping the total slows the rate in proportion.
    config.emissionRate = static_cast<float>(config.totalParticles) / config.life.base;
    const auto system = Make<ParticleSystem>(config);
    Advance(*system, 1);
    EXPECT_NEAR(system->getParticleCount(), ParticleSystem::kMaxParticles / 10, 20);
    Advance(*system, 4);
    EXPECT_NEAR(system->getParticleCount(), ParticleSystem::kMaxParticles / 2, 100);
}

class DrawnParticles : public test::Canvas {
protected:
    // Emits from the middle of the canvas.
    ParticleSystem& Show(const ParticleConfig& config, float seconds) {
        const auto system = Make<ParticleSystem>(config);
        system->setTexture(test::SolidTexture(kWhite).get(), {0, 0, 1, 1});
        system->setPosition(kAll.center());
        // One emitter is shown at a time. The root keeps the new one alive, so the returned
        // reference holds until the next Show.
        m_root->removeAllChildren();
        m_root->addChild(system);
        Advance(*system, seconds);
        Draw();
        return *system;
    }

    // Needs all 8 pixels of the 4 x 2 box to be red; an upright particle at the same place would
    // cover just 4 of them.
    bool IsLevelAt(int x, int y) const { return Count(kRed, {x - 2, y - 1, 4, 2}) == 8; }
    bool IsUprightAt(int x, int y) const { return Count(kRed, {x - 1, y - 2, 2, 4}) == 8; }
};

TEST_F(DrawnParticles, GravityModeThrowsPullsAndBrakes) {
    ParticleConfig config = OneParticle();
    // A reference into the configuration, so later changes to it reach the next Show without
    // assigning the mode again.
    auto& mode = std::get<GravityMode>(config.mode);
    mode.speed = {20};
    mode.gravity = {0, -20};
    Show(config, 1);
    // After 1 second: 50 + 20 across, and 50 - 20 / 2 = 40 up.
    EXPECT_TRUE(IsLevelAt(70, 40));

    config.angle = {90};
    mode.gravity = {};
    mode.radialAcceleration = {-20};
    mode.rotationFollowsDirection = true;
    // Thrown up at 20 and pulled back at 20, it peaks at 60 after 1 second and is at 50 + 30 -
    // 22.5 = 57.5 after 1.5. Upright, it then ends below pixel 61, which it would cover at the
    // peak.
    Show(config, 1.5f);
    EXPECT_EQ(Pixel(50, 57), kRed);
    EXPECT_EQ(Pixel(50, 61), kBlack) << "on its way back";

    mode.noReverseAcceleration = true;
    // With reversal ruled out it stays at the peak of 60, where otherwise it would have come back
    // to the source after 2 seconds.
    Show(config, 3);
    EXPECT_TRUE(IsUprightAt(50, 60));
}

TEST_F(DrawnParticles, RadiusModeCirclesAndMayTurnWithTheOrbit) {
    ParticleConfig config = OneParticle();
    RadiusMode mode;
    mode.startRadius = {40};
    mode.endRadius = {0};
    mode.rotationPerSecond = {90};
    config.mode = mode;
    // A quarter of the life: the radius has shrunk from 40 to 30 and the angle is 90 degrees,
    // straight above the centre.
    Show(config, 1);
    EXPECT_TRUE(IsLevelAt(50, 80));

    mode.rotationType = RadiusMode::kTurnsWithOrbit;
    config.mode = mode;
    // After 3 seconds the radius is 10 and the angle 270 degrees, so it lies 10 below the centre,
    // turned upright.
    Show(config, 3);
    EXPECT_TRUE(IsUprightAt(50, 40));
}

TEST_F(DrawnParticles, SizeSpinAndColourChangeOverALife) {
    ParticleConfig config = OneParticle();
    config.endWidth = {36};
    config.endSpin = {180};
    config.endColor = {{0, 0, 1, 0}};

    // Halfway through the life the width is 20 and the spin 90 degrees, so the bar stands 2 x 20
    // from 40 to 60. The colour is (0.5, 0, 0.5) at alpha 0.5, which over black gives 64.
    Show(config, 2);

    EXPECT_THAT(Pixel(50, 59), test::IsAbout(Color3{64, 0, 64}));
    EXPECT_EQ(Count(kBlack), kSide * kSide - 2 * 20);
}

TEST_F(DrawnParticles, ThePositionTypeSaysWhatEmittedParticlesFollow) {
    const struct {
        ParticlePositionType type;
        bool parentIsReference;
        Vec2 expected;
    } cases[] = {
        {ParticlePositionType::Free, false, {50, 50}},
        {ParticlePositionType::Free, true, {50, 70}},
        {ParticlePositionType::Relative, false, {50, 70}},
        {ParticlePositionType::Grouped, false, {60, 70}},
    };
    for (const auto& [type, parentIsReference, expected] : cases) {
        ParticleConfig config = OneParticle();
        config.positionType = type;
        // Undoes the move that the previous case made.
        m_root->setPosition({});
        ParticleSystem& system = Show(config, 1);
        if (parentIsReference) system.setReferenceNode(m_root);

        // The particle is already out when the emitter moves 10 across and its parent 20 up; the
        // expected place tells which of the two moves it followed.
        system.setPositionX(60);
        m_root->setPositionY(20);
        Draw();
        EXPECT_TRUE(IsLevelAt(expected.x, expected.y)) << static_cast<int>(type);
    }
}

}  // namespace
}  // namespace engine
