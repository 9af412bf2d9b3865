/*
 * Watches what ESScript spawns by running the engine a frame at a time and noting each new object
 * tagged Spawned with its name, place and turn. Recorder supplies both ends of this: the templates
 * it registers carry the tag, and its frame loop collects them. A test makes a spawner, sets its
 * fields before running frames, lets some seconds pass and judges the list. The bush tests put two
 * spawners into a running battle and compare with the tanks there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/scenery/ESScript.h"
#include "core/Engine.h"
#include "game/battle/BattleWorld.h"
#include "support/TestEngine.h"

namespace {

// Every template spawned by the spawners leaves its name and where it appeared.
struct Spawned {
    std::string name;
    engine::Vec3 at;
    float rotation;
};

class Recorder {
public:
    // The builder keeps its own copy of name, since callers pass temporaries such as "obj" + "0"
    // that are gone once Register has returned.
    const engine::Template& Register(engine::Engine& e, const std::string& name) {
        return e.templates().Register(name, [name](engine::GameObject& root) {
            root.SetTag("Spawned");
            root.SetName(name);
        });
    }
    // Collects the objects that appeared since the last call.
    void Collect(engine::Engine& e) {
        for (engine::GameObject* o : e.FindGameObjectsWithTag("Spawned")) {
            // An object is listed once, in the frame it is first seen, so the place noted is where
            // it appeared.
            if (!seen_.insert(o).second) continue;
            list.push_back({o->name(), o->transform().position(), o->transform().rotation()});
        }
    }
    void RunFor(engine::Engine& e, float seconds) {
        // The cast drops a part frame, so a run may fall short of the seconds asked for by up to
        // one frame.
        const int frames = static_cast<int>(seconds / e.options().frameTime);
        for (int i = 0; i < frames; ++i) {
            e.RunFrame(e.options().frameTime);
            Collect(e);
        }
    }
    std::vector<Spawned> list;

private:
    std::set<engine::GameObject*> seen_;
};

ESScript& MakeSpawner(engine::Engine& e, engine::Vec3 at, float rotation) {
    ESScript* s = nullptr;
    e.Build([&] {
        auto& o = e.CreateGameObject("Spawner");
        o.transform().SetPosition(at);
        o.transform().SetRotation(rotation);
        s = &o.AddComponent<ESScript>();
    });
    return *s;
}

struct ListCase {
    int count;
    std::set<std::string> drawn;
};

class EnvironmentDrawTest : public ::testing::TestWithParam<ListCase> {};

// The draw stops one short of the list's end: the last entry never comes, and lists of one or two
// only ever give their first.
TEST_P(EnvironmentDrawTest, NeverTakesTheLastEntry) {
    engine::Engine e(testing_support::QuietOptions("dressing"));
    e.random().Seed(11);
    Recorder rec;
    ESScript& spawner = MakeSpawner(e, {0.5f, 6, 0}, 0);
    for (int i = 0; i < GetParam().count; ++i) {
        spawner.EnviromentObcjets.push_back(&rec.Register(e, "obj" + std::to_string(i)));
    }
    rec.RunFor(e, 150);  // some 70 spawns
    // More than 50 draws make it practically certain that each entry that can come has come. With
    // three entries drawn evenly, the chance that one is missing is about 3 x (2/3)^50, below one
    // in a hundred million.
    ASSERT_GT(rec.list.size(), 50u);
    std::set<std::string> drawn;
    for (const Spawned& s : rec.list) drawn.insert(s.name);
    EXPECT_EQ(drawn, GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Lists, EnvironmentDrawTest,
                         ::testing::Values(ListCase{1, {"obj0"}}, ListCase{2, {"obj0"}}, ListCase{3, {"obj0", "obj1"}},
                                           ListCase{4, {"obj0", "obj1", "obj2"}}),
                         [](const auto& c) { return "Of" + std::to_string(c.param.count); });

TEST(EnvironmentSpawnerTest, SpawnsAcrossTheSpreadAtTheSpawnersHeightAndTurnOnTheRhythm) {
    engine::Engine e(testing_support::QuietOptions("dressing"));
    e.random().Seed(5);
    Recorder rec;
    ESScript& spawner = MakeSpawner(e, {0.5f, 6, 0.25f}, 30);
    spawner.MaxSpawnDistance = 2;
    // The last entry is not drawn, so a list of two yields only trees.
    spawner.EnviromentObcjets = {&rec.Register(e, "tree"), &rec.Register(e, "unused")};
    rec.RunFor(e, 60);
    // Gaps of 1.6 to 3 s allow 20 to 38 spawns in 60 s; the upper limit works out at 38.5, with
    // one added for a spawn near the start.
    ASSERT_GE(rec.list.size(), 60u / 3);
    EXPECT_LE(rec.list.size(), 60u / 1.6 + 1);
    // Both start outside the reachable range of -1.5 to 2.5, so the first spawn replaces them. A
    // span above 2.5 out of the possible 4 rules out a spread to one side only, which could cover
    // at most 2.
    float lowest = 10, highest = -10;
    for (const Spawned& s : rec.list) {
        EXPECT_FLOAT_EQ(s.at.y, 6);
        EXPECT_FLOAT_EQ(s.at.z, 0.25f);
        EXPECT_NEAR(s.rotation, 30, 1e-3f);
        lowest = std::min(lowest, s.at.x);
        highest = std::max(highest, s.at.x);
    }
    EXPECT_GE(lowest, 0.5f - 2);
    EXPECT_LE(highest, 0.5f + 2);
    EXPECT_GT(highest - lowest, 2.5f) << "spread both ways";
}

TEST(EnvironmentSpawnerTest, TerrainComesAtEveryPointWithThePointsTurn) {
    engine::Engine e(testing_support::QuietOptions("dressing"));
    Recorder rec;
    ESScript& spawner = MakeSpawner(e, {0, 0, 0}, 0);
    spawner.spawnterrain = true;
    spawner.terrarin = &rec.Register(e, "terrain");
    spawner.EnviromentObcjets = {&rec.Register(e, "tree"), &rec.Register(e, "rock")};
    const engine::Vec3 points[] = {{-1, 7, 0}, {2, 8, 0}};
    e.Build([&] {
        for (int i = 0; i < 2; ++i) {
            auto& p = e.CreateGameObject("point");
            p.transform().SetPosition(points[i]);
            p.transform().SetRotation(i == 0 ? 10.f : -20.f);
            spawner.lista.push_back(p);
        }
    });
    rec.RunFor(e, 2.6f);  // the longest first delay
    // The size is asserted before the list is indexed. Matching by index also relies on the tiles
    // being found in the order of lista.
    ASSERT_EQ(rec.list.size(), 2u) << "one tile per point, no environment object";
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rec.list[i].name, "terrain");
        EXPECT_EQ(rec.list[i].at, points[i]);
        EXPECT_NEAR(rec.list[i].rotation, i == 0 ? 10.f : -20.f, 1e-3f);
    }
}

// Bushes on a live battle: both teams idle (long reloads) so the lanes stand still.
class BushSpawnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is filled before Start, and the spawners are added after it, when both sides'
        // tanks are there to follow.
        world.store->actualelevel = 1;
        world.store->SummerLevelStats.resize(30);
        for (int i = 0; i < 3; ++i) {
            world.store->PlayerTanks.push_back(world.Record("p", 720, 20, 65, 75, 1000));
            world.store->EnemyTanks.push_back(world.Record("e", 720, 10, 65, 75, 1000));
        }
        world.Start();
        for (bool player : {false, true}) {
            ESScript& s = MakeSpawner(world.engine, {0, player ? 0.5f : 6.f, 0}, 0);
            s.TopOrDown = player;
            s.bush = &rec.Register(world.engine, player ? "bush-player" : "bush-computer");
        }
    }
    // How far each bush stands from the nearest track of its side's tanks.
    void ExpectOnATrack(const Spawned& bush) {
        const bool player = bush.name == "bush-player";
        float nearest = 100;
        // A tank at x = 2 has its tracks at 1.7 and 2.3. Tank positions are read after the run,
        // which works because the tanks stand still; an empty side leaves nearest at 100 and
        // fails.
        for (const auto& t : player ? world.gm->PlayerTanks : world.gm->AITanks) {
            const float x = t->transform().position().x;
            for (float offset : {-0.3f, 0.3f}) nearest = std::min(nearest, std::fabs(bush.at.x - (x + offset)));
        }
        EXPECT_LT(nearest, 1e-4f) << bush.name << " at " << bush.at.x;
        EXPECT_FLOAT_EQ(bush.at.y, player ? 0.5f : 6.f);
    }
    size_t Count(const std::string& name) const {
        size_t n = 0;
        for (const Spawned& s : rec.list) n += s.name == name;
        return n;
    }

    battle_test::BattleWorld world;
    Recorder rec;
};

TEST_F(BushSpawnerTest, BushesStandOnTheTracksOfTheFollowedSide) {
    world.engine.random().Seed(3);
    rec.RunFor(world.engine, 20);
    EXPECT_GE(Count("bush-player"), 8u);
    EXPECT_GE(Count("bush-computer"), 8u);
    std::set<float> lanes;
    for (const Spawned& s : rec.list) {
        ExpectOnATrack(s);
        // Rounding to tenths keeps float noise from counting one lane twice. Three tanks with two
        // tracks give six lanes a side, and both sides go into one set, so sides that face each
        // other lane for lane still reach six.
        lanes.insert(std::round(s.at.x * 10) / 10);
    }
    EXPECT_GE(lanes.size(), 6u) << "the draw covers every tank and both tracks";
}

TEST_F(BushSpawnerTest, ASideFoundEmptyGetsNoMoreBushesForTheRestOfTheBattle) {
    rec.RunFor(world.engine, 5);
    ASSERT_GE(Count("bush-computer"), 1u);
    // The computer's side is empty when its spawner next looks...
    const std::vector<engine::Ref<TankScript>> computer = world.gm->AITanks;
    // The copy above keeps the Refs, so the same tanks can be put back. The 2.6 s that follow are
    // long enough for the spawner to look at least once and find nobody.
    world.gm->AITanks.clear();
    rec.RunFor(world.engine, 2.6f);
    const size_t before = Count("bush-computer");
    // ...and its tanks coming back later do not restart it; the other side goes on.
    world.gm->AITanks = computer;
    const size_t playerBefore = Count("bush-player");
    rec.RunFor(world.engine, 20);
    EXPECT_EQ(Count("bush-computer"), before);
    EXPECT_GE(Count("bush-player"), playerBefore + 8);
}

}  // namespace
