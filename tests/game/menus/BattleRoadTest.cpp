#include <gtest/gtest.h>

#include <map>
#include <string>

#include "MenusWorld.h"
#include "scenes/shell/LoadingScene.h"

namespace {

using menus_test::MenusWorld;

// The road from the preparation panel through the loading scene into a battle: which tank of
// the panel stands on which battle slot once the director has spawned the teams.
class BattleRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadingSellect::sceneIndex = 0;
        LoadingSellect::loadFromName = false;
        LoadingSellect::delay = 0;
        // The scene list: menu 0, the loading scene, battle 2.
        m.engine.scenes().Register("Menu", [](engine::Scene&) {});
        m.engine.scenes().Register(LoadingSellect::kLoadingScene,
                                   [this](engine::Scene&) { content::BuildLoadingScene(m.engine); });
        m.engine.scenes().Register("Battle", [this](engine::Scene&) { m.w.Build(); });
        m.engine.scenes().SetBackgroundLoadFrames(1);
    }

    // Plays frames until the battle has spawned both teams.
    void RunIntoTheBattle() {
        for (int i = 0; i < 20 && !(m.w.gm && m.w.gm->initialized); ++i) m.engine.RunFrames(1);
        ASSERT_EQ(m.engine.scenes().GetActiveScene().name(), "Battle");
        ASSERT_TRUE(m.w.gm && m.w.gm->initialized);
        m.engine.RunFrames(1);
    }

    // Battle slot (left to right) -> the health of the tank standing there.
    static std::map<float, int32_t> BySlot(const std::vector<engine::Ref<TankScript>>& tanks) {
        std::map<float, int32_t> out;
        for (const auto& t : tanks) {
            if (t) out[t->OriginPos.x] = t->MaxHP;
        }
        return out;
    }

    MenusWorld m;
};

TEST_F(BattleRoadTest, TheBattleSpawnsTheTeamsFromTheEndOfTheHandOff) {
    TankList owned = m.Own(3);                        // health 100, 200, 300
    const Contract& c = m.store.SummerLevelStats[1];  // level 2: 3 + 2 % 3 = 5 enemies, health 500..540
    m.prep->Initialize(c.Reward, c.enemies, c.Level);
    for (uint8_t slot = 0; slot < 3; ++slot) m.prep->AssingTank(slot, owned[slot]);
    ASSERT_TRUE(m.prep->playbutton->Click());
    RunIntoTheBattle();

    // Slot 2 is spawned first, onto the first free battle slot.
    EXPECT_EQ(BySlot(m.w.gm->PlayerTanks), (std::map<float, int32_t>{{-2.5f, 300}, {0.f, 200}, {2.5f, 100}}));
    // The last three enemies of the team come first; the first two wait as reserves.
    EXPECT_EQ(BySlot(m.w.gm->AITanks), (std::map<float, int32_t>{{-2.5f, 540}, {0.f, 530}, {2.5f, 520}}));
    ASSERT_EQ(m.store.EnemyTanks.size(), 2u);
    EXPECT_EQ(m.store.EnemyTanks[0]->name, "E2-0");
    EXPECT_EQ(m.store.EnemyTanks[1]->name, "E2-1");
    EXPECT_EQ(m.store.SummerLevelStats[1].enemies.size(), 5u) << "the ladder keeps its team";
    EXPECT_EQ(m.store.PlayerOwnedTanks, owned) << "the garage keeps its tanks";
}

}  // namespace
