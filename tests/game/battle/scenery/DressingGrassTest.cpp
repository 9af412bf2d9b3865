/*
 * Checks the scrolling grass: a spawner hands each tile a mover with its speed, end mark and list
 * of looks, and the movers carry the tiles along and send them back to the start with a newly
 * drawn look. Build lays out the field, and the tests then run frames and read the tiles' local
 * positions. The spawner has to start before its movers do, so the first frame or two are set-up.
 * Both directions of travel are covered.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/scenery/GrassMover.h"
#include "battle/scenery/GrassSpawner.h"
#include "core/Engine.h"
#include "render/Sprite.h"
#include "support/TestEngine.h"

namespace {

// Three tiles under a field, the way the battle lays them: stacked one spacing apart and all
// running down to three spacings below the start.
class GrassTest : public ::testing::Test {
protected:
    // Builds the field with tiles at local y 0, -5 and -10. The sign of speed gives the direction
    // and yPos the local height at which a tile goes back to 0. Positions are local to the field,
    // so its own height of 7.5 does not enter the figures in the tests.
    void Build(float speed, float yPos) {
        e.Build([&] {
            auto& field = e.CreateGameObject("Field");
            field.transform().localPosition = {0, 7.5f, 0};
            spawner = &field.AddComponent<GrassSpawner>();
            spawner->speed = speed;
            spawner->yPosToGoToSpawn = yPos;
            for (const char* name : {"a", "b", "c", "d"}) spawner->grassModels.push_back({name, nullptr});
            for (int i = 0; i < 3; ++i) {
                auto& tile = e.CreateGameObject("Tile", &field);
                // Each tile gets its own x, 0, 0.25 and 0.5, so a recycled tile that lost its x or
                // took another's would show.
                tile.transform().localPosition = {0.25f * static_cast<float>(i), -5.f * static_cast<float>(i), 0.5f};
                tile.AddComponent<engine::Sprite>();
                spawner->tiles.push_back(tile);
                tiles.push_back(&tile);
            }
        });
    }
    // Gives the name of the look a tile shows, or an empty string while its texture source is not
    // a GrassPicture, as before the movers have started.
    static std::string Shown(const engine::GameObject& tile) {
        const auto* picture = tile.GetComponent<engine::Sprite>()->textureSource.target<GrassPicture>();
        return picture ? picture->name : "";
    }
    float LocalY(int i) const { return tiles[static_cast<size_t>(i)]->transform().localPosition.y; }

    engine::Engine e{testing_support::QuietOptions("grass")};
    GrassSpawner* spawner = nullptr;
    std::vector<engine::GameObject*> tiles;
};

TEST_F(GrassTest, EveryTileScrollsAtTheSpawnersPaceWithOneOfItsLooks) {
    Build(-1, -15);
    e.RunFrames(2);  // the spawner starts, then the movers it gave out
    for (engine::GameObject* tile : tiles) {
        const GrassMover* mover = tile->GetComponent<GrassMover>();
        ASSERT_NE(mover, nullptr);
        EXPECT_EQ(mover->speed, -1);
        EXPECT_EQ(mover->yPosToGoToSpawn, -15);
        EXPECT_EQ(mover->grassModels.size(), 4u);
        EXPECT_EQ(mover->tile.get(), tile->GetComponent<engine::Sprite>());
        EXPECT_FALSE(Shown(*tile).empty()) << "a look from the first frame";
    }
    const float start = LocalY(1);
    e.RunFor(2);
    EXPECT_NEAR(LocalY(1), start - 2, 0.05f) << "down along the scene's up axis at 1 unit a second";
    EXPECT_NEAR(LocalY(2) - LocalY(1), -5, 1e-3f) << "the tiles keep their spacing";
}

TEST_F(GrassTest, ATileAtTheEndOfItsRunGoesBackToTheStartWithAFreshLook) {
    Build(-1, -15);
    // A fixed seed makes the drawn looks the same on every run.
    e.random().Seed(2);
    // The lowest tile reaches -15 after five seconds and the others follow it one spacing apart.
    std::set<std::string> looks;
    float lowest = 0;
    int recycled = 0;
    float last = LocalY(2);
    // 31 seconds at 60 frames a second. The lowest tile starts at -10, gets to -15 after 5 seconds
    // and then needs 15 for each full run, so it returns at 5 and 20 seconds; the next return, at
    // 35, lies outside the loop.
    for (int frame = 0; frame < 60 * 31; ++frame) {
        e.RunFrame(e.options().frameTime);
        const float y = LocalY(2);
        lowest = std::min(lowest, y);
        // With a negative speed a tile only ever sinks, so a rise can only be a return to the
        // start.
        if (y > last) {
            ++recycled;
            EXPECT_NEAR(y, 0 - e.options().frameTime, 1e-3f) << "back at 0, then moved on in the same frame";
            looks.insert(Shown(*tiles[2]));
        }
        last = y;
    }
    EXPECT_EQ(recycled, 2) << "at 5 s and 20 s";
    EXPECT_GE(lowest, -15.f - 0.02f) << "never further than one frame past the end";
    EXPECT_FLOAT_EQ(tiles[2]->transform().localPosition.x, 0.5f) << "x kept";
    EXPECT_FLOAT_EQ(tiles[2]->transform().localPosition.z, 0.5f) << "z kept";
    // Together the three tiles always cover the field: no two ever sit on the same spot.
    EXPECT_GT(std::abs(LocalY(0) - LocalY(1)), 4.9f);
    // The tiles are 5 or 10 apart depending on which has gone round last; 4.9 leaves room for the
    // step of a frame.
    EXPECT_GT(std::abs(LocalY(1) - LocalY(2)), 4.9f);
    EXPECT_GE(looks.size(), 1u);
}

TEST_F(GrassTest, RecycledLooksAreDrawnFromTheWholeList) {
    Build(-4, -15);  // quick, so many runs end
    e.random().Seed(9);
    std::set<std::string> looks;
    // In 60 seconds at 4 units a second each tile travels 240 units, 16 runs of 15, which gives
    // about 48 draws from four looks.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        e.RunFrame(e.options().frameTime);
        // After the first frame the movers may not have given out a look yet, and the empty name
        // would spoil the exact comparison of sets.
        if (frame > 0) {
            for (engine::GameObject* t : tiles) looks.insert(Shown(*t));
        }
    }
    EXPECT_EQ(looks, (std::set<std::string>{"a", "b", "c", "d"}));
}

TEST_F(GrassTest, TilesRunningUpRecycleWhenTheyClimbToTheirMark) {
    Build(2, 3);
    e.RunFrames(1);
    // At 2 units a second the first tile reaches 3 after 1.5 seconds, restarts at 0 and has
    // climbed to about 0.2 when 1.6 seconds are over.
    e.RunFor(1.6f);
    EXPECT_LT(LocalY(0), 3.05f);
    EXPECT_GE(LocalY(0), 0) << "the first tile went round and climbs again";
    EXPECT_LT(LocalY(0), 1);
}

}  // namespace
