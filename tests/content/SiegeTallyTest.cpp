// The siege's count on the battle's top bar: the enemies destroyed so far, as they fall, on a chip
// that lies over none of the bar's buttons; a contract battle shows none.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/director/GameManager.h"
#include "battle/tank/TankScript.h"
#include "core/Engine.h"
#include "data/Storage.h"
#include "scenes/GameContent.h"
#include "scenes/battle/BattleHandOff.h"
#include "scenes/battle/SiegeTallyView.h"
#include "scenes/shell/Services.h"
#include "shell/SceneTable.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace {

// Every test gets its own content and engine, and nothing is loaded into the battle until the test
// calls Start with its level.
class SiegeTallyTest : public ::testing::Test {
protected:
    // Level -1 starts a siege and 1 a contract battle. The services come first because
    // Storage::instance is dereferenced right after them, and the team is handed off before the
    // battle scene loads. Frames then run until three enemies are listed, so DestroyAnEnemy has a
    // target at index 0.
    void Start(int level) {
        engine = std::make_unique<engine::Engine>(testing_support::QuietOptions("siege-tally"));
        content.Register(*engine);
        content::BuildServices(*engine, content);
        engine->RunFrame(0);
        Storage& st = *Storage::instance;
        content::BattleHandOff::HandOff(
            st, level, content::BattleHandOff::Team(st, *engine, content::BattleHandOff::StartingTeamNames()));
        engine->scenes().LoadScene(SceneTable::Index(SceneId::Battle));
        engine->RunFrame(0);
        while (GameManager::instance->AITanks.size() < 3) engine->RunFrames(1);
    }
    engine::GameObject* Chip() { return engine->Find(std::string("Canvas/") + content::SiegeTallyView::kName); }
    // A missing label gives "<not shown>", so a comparison fails with readable text instead of
    // dereferencing null.
    std::string Count() {
        engine::GameObject* o = engine->Find(std::string("Canvas/") + content::SiegeTallyView::kName + "/Count");
        return o ? o->GetComponent<engine::Label>()->text : "<not shown>";
    }
    void DestroyAnEnemy() {
        GameManager::instance->AITanks.at(0)->DecraseHP(1'000'000);
        engine->RunFrames(2);
    }

    content::GameContent content = content::LoadGameContent();
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(SiegeTallyTest, TheTopBarCountsTheEnemiesDestroyedInASiege) {
    Start(-1);
    ASSERT_NE(Chip(), nullptr);
    EXPECT_EQ(Count(), "0");
    DestroyAnEnemy();
    EXPECT_EQ(Count(), "1");
    DestroyAnEnemy();
    EXPECT_EQ(Count(), "2");
    EXPECT_EQ(Count(), std::to_string(Storage::instance->destroyed)) << "as the end panel will count them";

    // In the bar, over none of its buttons.
    const engine::RectF chip = Chip()->GetComponent<engine::RectTransform>()->rect();
    // Canvas y grows downward, so y + h is the chip's lower edge.
    EXPECT_LT(chip.y + chip.h, 200.f);
    int buttons = 0;
    for (engine::Button* b : engine->Find("Canvas")->GetComponentsInChildren<engine::Button>()) {
        if (!b->gameObject().activeInHierarchy()) continue;
        const engine::RectF r = b->rect();
        // Buttons that begin below the bar don't matter here; one beginning at exactly 200 is
        // still checked.
        if (r.y > 200) continue;
        ++buttons;
        // The comparisons are strict, so touching edges pass: a chip ending at x = 300 doesn't
        // overlap a button starting at 300.
        const bool overlap = chip.x < r.x + r.w && r.x < chip.x + chip.w && chip.y < r.y + r.h && r.y < chip.y + chip.h;
        EXPECT_FALSE(overlap) << b->gameObject().name();
    }
    // Without this the overlap loop would pass even if it had met no button.
    EXPECT_GE(buttons, 2) << "the bar's buttons were found";
}

TEST_F(SiegeTallyTest, AContractBattleShowsNoCount) {
    Start(1);
    // An enemy falls first, so the chip's absence can't be put down to a count still at zero.
    DestroyAnEnemy();
    EXPECT_EQ(Chip(), nullptr);
}

}  // namespace
