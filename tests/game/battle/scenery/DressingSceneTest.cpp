/*
 * Runs the battle's scenery without a battle and checks how it moves, lasts and breaks. The field
 * must fill the view at every frame, and what is dropped must go away after crossing. A solid
 * block placed where the tanks stand must crush the obstacles that reach it. Objects are
 * recognised by their parts: a TScript marks dropped scenery and a Collider2D marks an obstacle
 * that is still whole. The last test repeats the crushing with nobody watching, where scenery
 * without a collider may not last beyond its first frame of life.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "art/SceneryArt.h"
#include "battle/scenery/TScript.h"
#include "core/Engine.h"
#include "physics/Collider2D.h"
#include "physics/Rigidbody2D.h"
#include "render/Sprite.h"
#include "scenes/battle/BattleDressing.h"
#include "support/TestEngine.h"

namespace {

// The battle's own dressing, with no battle round it: the field and what the spawners drop.
class DressingSceneTest : public ::testing::Test {
protected:
    DressingSceneTest() {
        e.Build([&] { content::BuildBattleDressing(e); });
    }
    engine::Engine e{testing_support::QuietOptions("dressing-scene")};
};

TEST_F(DressingSceneTest, TheFieldCoversTheWholeViewAtEveryMoment) {
    engine::GameObject* field = e.Find("Dressing/Field");
    ASSERT_NE(field, nullptr);
    // A tile's position is its middle, so it covers half the picture's height above and below.
    const float half = content::SceneryArt::Size(content::SceneryArt::Piece::Field).y / 2;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        e.RunFrame(e.options().frameTime);
        std::vector<std::pair<float, float>> spans;
        for (engine::Transform* tile : field->transform().children()) {
            const float y = tile->position().y;
            spans.emplace_back(y - half, y + half);
        }
        // Sorted by lower edge, the spans can be joined in one pass from the bottom of the view.
        // Spans -8 to -2, -3 to 4 and 3 to 10 raise covered from -5 to -2, 4 and 10. If the last
        // began at 4.5, covered would stay at 4 and the check would report a gap.
        std::sort(spans.begin(), spans.end());
        float covered = -5;  // the camera shows y from -5 to 5
        for (const auto& [low, high] : spans) {
            if (low <= covered) covered = std::max(covered, high);
        }
        ASSERT_GE(covered, 5.f) << "a gap in the field at " << frame << " frames";
    }
}

TEST_F(DressingSceneTest, ShellsFlyThroughEverythingDroppedAndNothingOutstaysItsCrossing) {
    e.RunFor(20);  // no director here, so no bushes: the terrain, cover and obstacles
    // These references turn false once their object is destroyed, which is how the end of the test
    // tells what is gone without touching a dead object.
    std::vector<engine::Ref<engine::GameObject>> dropped;
    int obstacles = 0;
    e.ForEachObject([&](engine::GameObject& o) {
        if (!o.GetComponent<TScript>()) return;
        EXPECT_EQ(o.tag(), "Envroment") << o.name();
        obstacles += o.GetComponent<engine::Collider2D>() != nullptr;
        dropped.emplace_back(o);
    });
    EXPECT_GE(dropped.size(), 10u);
    EXPECT_GE(obstacles, 3);
    // Long enough for even an object dropped at the very end of the first 20 seconds to finish its
    // crossing.
    e.RunFor(14);
    for (const auto& o : dropped) EXPECT_FALSE(o) << "still there after its crossing";
}

TEST_F(DressingSceneTest, ObstaclesInATanksLaneAreCrushedAndTheWreckageDriftsOn) {
    // A tank-sized kinematic block across the whole width, where the computer's tanks stand.
    e.Build([&] {
        auto& wall = e.CreateGameObject("tanks");
        wall.transform().SetPosition({0, 2.8f, 0});
        // Kinematic, so the obstacles that run into the block cannot push it away.
        wall.AddComponent<engine::Rigidbody2D>().bodyType = engine::Rigidbody2D::BodyType::Kinematic;
        wall.AddComponent<engine::Collider2D>().size = {8, 1.1f};
    });
    e.RunFor(25);
    int intactBelow = 0, crushedBelow = 0;
    e.ForEachObject([&](engine::GameObject& o) {
        // The block reaches down to 2.8 - 0.55 = 2.25, so anything at y 2 or lower has come out
        // below it.
        if (!o.GetComponent<TScript>() || o.transform().position().y > 2) return;
        if (o.GetComponent<engine::Collider2D>()) {
            ++intactBelow;
        } else if (o.GetComponent<TScript>()->destroyed == nullptr && o.transform().Find("look")) {
            ++crushedBelow;
        }
    });
    EXPECT_EQ(intactBelow, 0) << "nothing solid gets past the line of tanks";
    EXPECT_GE(crushedBelow, 3);
}

// With nobody watching, scenery that touches nothing (ground cover, earth, crushed remains) is gone
// by the end of the frame it starts in; obstacles drift on and still meet the tanks.
TEST(UnwatchedDressingTest, WhatTouchesNothingGoesAtOnceAndObstaclesStillMeetTheTanks) {
    engine::EngineOptions options = testing_support::QuietOptions("dressing-unwatched");
    // The one setting that differs from the tests above; it lets the scenery that nothing can
    // collide with be dropped early.
    options.watched = false;
    engine::Engine e{options};
    e.Build([&] {
        content::BuildBattleDressing(e);
        auto& wall = e.CreateGameObject("tanks");
        wall.transform().SetPosition({0, 2.8f, 0});
        wall.AddComponent<engine::Rigidbody2D>().bodyType = engine::Rigidbody2D::BodyType::Kinematic;
        wall.AddComponent<engine::Collider2D>().size = {8, 1.1f};
    });
    std::vector<engine::Ref<engine::GameObject>> obstacles;
    std::vector<engine::Ref<engine::GameObject>> lying;  // made in the frame just run, not started yet
    int lyingSeen = 0;
    bool crossedTheTanks = false;
    for (int frame = 0; frame < 60 * 25; ++frame) {
        e.RunFrame(e.options().frameTime);
        // Objects noted after the previous frame started in this one and must already be gone. The
        // message is built only when the check fails, so o is dereferenced only while its object
        // still exists.
        for (const auto& o : lying) EXPECT_FALSE(o) << o->name() << " outlived the frame it started in";
        lying.clear();
        e.ForEachObject([&](engine::GameObject& o) {
            if (!o.GetComponent<TScript>()) return;
            if (!o.GetComponent<engine::Collider2D>()) {
                lying.emplace_back(o);
                ++lyingSeen;
                return;
            }
            // Obstacles live for many frames and are met again in each, so one is added only if no
            // reference to it is held yet.
            if (std::none_of(obstacles.begin(), obstacles.end(), [&](const auto& r) { return r.get() == &o; }))
                obstacles.emplace_back(o);
            // Once set, the flag stays set, so an obstacle that passes in any frame is remembered
            // even if it is gone by the end.
            crossedTheTanks = crossedTheTanks || o.transform().position().y < 2;
        });
    }
    EXPECT_GE(lyingSeen, 10) << "cover, earth and crushed remains were made";
    EXPECT_GE(obstacles.size(), 5u);
    EXPECT_FALSE(crossedTheTanks) << "nothing solid gets past the line of tanks";
    // No obstacle was seen below y 2, so those whose references are empty by now vanished at the
    // block or above it and did not simply drift out of view.
    const auto crushed = std::count_if(obstacles.begin(), obstacles.end(), [](const auto& r) { return !r; });
    EXPECT_GE(crushed, 3);
}

}  // namespace
