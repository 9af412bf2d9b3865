/*
 * Checks how many particles an emitter makes, how they age, move and change colour, and what trail
 * it leaves. Most of it runs without drawing, by stepping an engine and reading the emitter's
 * counts and particles; the last test draws and reads pixels. Expected counts follow from rate
 * times time, and a tolerance of one allows for where a frame falls.
 */
#include <gtest/gtest.h>

#include "RenderFixtures.h"
#include "render/ParticleEmitter.h"

using engine::Color;
using engine::ParticleEmitter;
using render_test::kBackground;
using render_test::Near;

namespace {

// 60 frames a second of simulated time, no drawing.
class ParticleTest : public ::testing::Test {
protected:
    // Automatic emission is switched off, so the particles are just those a test asks for with
    // Emit until it sets emitting itself. The engine owns the emitter behind the reference.
    ParticleEmitter& Add(const std::string& name = "Sparks") {
        auto& p = e.CreateGameObject(name).AddComponent<ParticleEmitter>();
        p.emitting = false;
        return p;
    }
    engine::Engine e{testing_support::QuietOptions("particles")};
};

TEST_F(ParticleTest, BurstEmitsExactlyAndRespectsTheCap) {
    auto& p = Add();
    p.Emit(5);
    EXPECT_EQ(p.particleCount(), 5);
    // The second burst would make 10; only 3 of its 5 fit under the cap.
    p.maxParticles = 8;
    p.Emit(5);
    EXPECT_EQ(p.particleCount(), 8);
    e.RunFrames(3);
    EXPECT_EQ(p.particleCount(), 8) << "not emitting: no new ones";
}

TEST_F(ParticleTest, ParticlesExpireAtTheEndOfTheirLifetime) {
    auto& p = Add();
    p.lifetime = 0.5f;
    p.Emit(3);
    // The two runs end at 0.45 and 0.55 seconds, on either side of the 0.5 second lifetime.
    e.RunFor(0.45f);
    EXPECT_EQ(p.particleCount(), 3);
    e.RunFor(0.1f);
    EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(ParticleTest, ColourAndSizeChangeOverLife) {
    auto& p = Add();
    p.lifetime = 1;
    p.startColor = Color::Hex(0xF2994A, 1);
    p.endColor = Color{0.2f, 0.2f, 0.2f, 0};
    p.startSize = 0.4f;
    p.endSize = 0.1f;
    p.Emit(1);
    const auto& born = p.particles().at(0);
    EXPECT_EQ(p.ColorOf(born), p.startColor);
    EXPECT_FLOAT_EQ(p.SizeOf(born), 0.4f);
    e.RunFor(0.5f);
    const auto& half = p.particles().at(0);
    const Color c = p.ColorOf(half);
    EXPECT_NEAR(half.age, 0.5f, 1e-3);
    EXPECT_NEAR(c.r, (p.startColor.r + 0.2f) / 2, 1e-3);
    EXPECT_NEAR(c.a, 0.5f, 1e-3);
    // Halfway through life, size is (0.4 + 0.1) / 2 = 0.25, just as alpha above is (1 + 0) / 2.
    EXPECT_NEAR(p.SizeOf(half), 0.25f, 1e-3);
}

TEST_F(ParticleTest, RateAndDurationDecideHowManyAreEmitted) {
    auto& p = Add();
    // Long enough that nothing expires during the test, so the count equals the number emitted.
    p.lifetime = 100;
    p.rate = 30;
    p.emitting = true;
    e.RunFor(1);
    EXPECT_NEAR(p.particleCount(), 30, 1);

    auto& limited = Add("Puff");
    limited.lifetime = 100;
    limited.rate = 30;
    limited.duration = 0.5f;
    limited.emitting = true;
    // Runs well past the duration: 30 a second for 0.5 seconds gives 15, after which the emitter
    // clears its own emitting flag.
    e.RunFor(2);
    EXPECT_NEAR(limited.particleCount(), 15, 1);
    EXPECT_FALSE(limited.emitting);
}

TEST_F(ParticleTest, FollowsScaledGameTime) {
    auto& p = Add();
    p.lifetime = 0.5f;
    p.speed = 2;
    p.spread = 0;  // straight along the object's up direction
    p.Emit(1);
    e.time().SetTimeScale(0);
    e.RunFor(1);
    ASSERT_EQ(p.particleCount(), 1) << "a paused game freezes its effects";
    EXPECT_EQ(p.particles()[0].position, (engine::Vec2{0, 0}));

    e.time().SetTimeScale(0.5f);
    e.RunFor(0.5f);  // a quarter second of game time
    ASSERT_EQ(p.particleCount(), 1);
    // Speed 2 for 0.25 seconds gives 0.5 units. The tolerance is a little more than one frame's
    // movement, 2 / 120 = 0.017.
    EXPECT_NEAR(p.particles()[0].position.y, 0.5f, 0.02f);
    EXPECT_NEAR(p.particles()[0].position.x, 0, 1e-4);
}

TEST_F(ParticleTest, WorldParticlesStayBehindLocalOnesMoveAlong) {
    auto& world = Add("World");
    auto& local = Add("Local");
    local.simulationSpace = ParticleEmitter::Space::Local;
    for (auto* p : {&world, &local}) {
        p->speed = 0;
        p->lifetime = 10;
        p->Emit(1);
        // Moved after the particle is born and with no frame run in between, so the difference
        // comes from WorldPositionOf alone: a local particle adds the object's place, a world one
        // does not.
        p->transform().localPosition = {3, 1, 0};
    }
    EXPECT_EQ(world.WorldPositionOf(world.particles()[0]), (engine::Vec2{0, 0}));
    EXPECT_EQ(local.WorldPositionOf(local.particles()[0]), (engine::Vec2{3, 1}));
}

TEST_F(ParticleTest, SprayingLeavesTheGameRandomSequenceAlone) {
    // A script holding one number: a single draw from the game's generator would use it up, and
    // remaining would no longer be 1.
    auto& scripted = e.random().Script({0.25});
    auto& p = Add();
    p.emitting = true;
    p.rate = 100;
    // Spread and speed variation both call for random numbers, so the emitter has to find them
    // elsewhere.
    p.spread = 90;
    p.speedVariation = 0.5f;
    p.Emit(10);
    e.RunFrames(10);
    EXPECT_EQ(scripted.remaining(), 1u);
}

TEST_F(ParticleTest, TrailKeepsRecentPositionsOnly) {
    auto& p = Add("Shell");
    p.trail = true;
    p.trailTime = 0.25f;
    // Smaller than the 0.1 units moved each frame, so spacing never holds a point back: 0.25
    // seconds at 60 frames is 15 points.
    p.trailSpacing = 0.05f;
    // 6 units a second: a point each frame, kept for a quarter second.
    for (int i = 0; i < 60; ++i) {
        p.transform().localPosition.x += 0.1f;
        e.RunFrames(1);
    }
    EXPECT_NEAR(p.trailPointCount(), 15, 1);
    e.RunFor(0.5f);  // standing still: the old points fade out, one stays at the object
    EXPECT_EQ(p.trailPointCount(), 1);
}

class ParticleDrawing : public render_test::SceneFixture {};

TEST_F(ParticleDrawing, SoftDiscsAndRibbonTrailReachThePixels) {
    auto& p = engine_.CreateGameObject("Flash").AddComponent<ParticleEmitter>();
    p.emitting = false;
    p.speed = 0;
    // Equal start and end values make the disc's look independent of its age.
    p.startSize = p.endSize = 1;  // 192 canvas units across
    p.startColor = p.endColor = Color::White();
    p.Emit(1);
    EXPECT_TRUE(Near(DrawAndRead(540, 960), {255, 255, 255, 255})) << "solid core";
    // The radius is 96, so 94 lies just inside the edge, where the soft disc is nearly
    // transparent.
    const auto rim = Read(540 + 94, 960);
    EXPECT_LT(rim.r, 0x60) << "faded rim";
    EXPECT_TRUE(Near(Read(540 + 120, 960), kBackground)) << "nothing outside";

    // Removes the white disc so that the ribbon is the only thing left to see.
    p.Clear();
    p.trail = true;
    p.trailWidth = 0.5f;
    // Far longer than the nine frames run here, so no point of the ribbon is dropped.
    p.trailTime = 10;
    p.trailStartColor = p.trailEndColor = Color::Green();
    p.transform().localPosition = {-2, 2, 0};
    // Lays the first point at the start before the object moves; eight steps of 0.5 then carry it
    // from x = -2 to 2.
    engine_.RunFrames(1);
    for (int i = 0; i < 8; ++i) {
        p.transform().localPosition.x += 0.5f;
        engine_.RunFrames(1);
    }
    // The ribbon runs from (-2, 2) to (2, 2): canvas y 576, x 156..924.
    EXPECT_TRUE(Near(DrawAndRead(540, 576), {0, 255, 0, 255}));
    // A width of 0.5 units is 96 on the canvas, so the ribbon reaches 48 from its middle and 80 is
    // clear of it.
    EXPECT_TRUE(Near(Read(540, 576 + 80), kBackground));
}

}  // namespace
