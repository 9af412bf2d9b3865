// The chooser's tiles: what a tile shows of its tank, and the mark and reason of each tank that
// cannot be picked, each its own, where a pickable tank shows none.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "MenusWorld.h"
#include "core/Template.h"

namespace {

using menus_test::MenusWorld;

// The members are public because the case lambdas reach them through a plain ChooserTileTest
// reference. Each TEST_F body belongs to a derived class, and C++ refuses protected access through
// a reference to the base.
class ChooserTileTest : public ::testing::Test {
public:
    // Takes the level as the player counts it, from 1; level 1 is list position 0, so 0 must not
    // be passed.
    void OpenLevel(int level) {
        const Contract& c = m.store.SummerLevelStats[size_t(level - 1)];
        m.prep->Initialize(c.Reward, c.enemies, c.Level);
    }
    static bool Pickable(const CSBs& tile) { return MenusWorld::ButtonOf(tile).interactable; }

    MenusWorld m;
};

TEST_F(ChooserTileTest, EachTankThatCannotBePickedShowsItsOwnMarkAndReason) {
    // Each case builds its own garage and returns the tile to look at, so one loop can check tiles
    // of the preparation chooser and the conquest button alike.
    struct Case {
        const char* name;
        // Shows the case's tank and hands back its tile.
        std::function<CSBs&(ChooserTileTest&)> show;
        CSBs::Mark mark;
        const char* text;  // nullptr: no mark shown
    };
    const Case cases[] = {
        {"an ordinary free tank",
         [](ChooserTileTest& t) -> CSBs& {
             // Three tanks fill tiles 0 to 2, and the tile at index 2 is the one examined.
             t.m.Own(3);
             t.OpenLevel(1);
             t.m.prep->InitializeChoosePanel1();
             return MenusWorld::At(*t.m.prepChooser, 2);
         },
         CSBs::Mark::None, nullptr},
        {"a tank already in the team",
         [](ChooserTileTest& t) -> CSBs& {
             TankList owned = t.m.Own(3);
             t.OpenLevel(1);
             // The tank goes into slot 0 and the chooser is then opened for another slot, so the
             // tile shows a tank the team already holds.
             t.m.prep->AssingTank(0, owned[2]);
             t.m.prep->InitializeChoosePanel2();
             return MenusWorld::At(*t.m.prepChooser, 2);
         },
         CSBs::Mark::InTeam, "IN TEAM"},
        {"a tank with no battle model",
         [](ChooserTileTest& t) -> CSBs& {
             TankList owned = t.m.Own(3);
             owned[2]->prefabUP = nullptr;  // its kind left the catalogue
             t.OpenLevel(1);
             t.m.prep->InitializeChoosePanel1();
             return MenusWorld::At(*t.m.prepChooser, 2);
         },
         CSBs::Mark::NoBattleModel, "NO BATTLE MODEL"},
        {"a premium tank for a contract",
         [](ChooserTileTest& t) -> CSBs& {
             TankList owned = t.m.Own(3);
             // Being premium bars a tank from conquest alone; for a contract its tile stays
             // unmarked and pickable.
             owned[2]->IsPremium = true;
             t.OpenLevel(1);
             t.m.prep->InitializeChoosePanel1();
             return MenusWorld::At(*t.m.prepChooser, 2);
         },
         CSBs::Mark::None, nullptr},
        {"a premium tank for conquest",
         [](ChooserTileTest& t) -> CSBs& {
             TankList owned = t.m.Own(1);
             owned[0]->IsPremium = true;
             // Conquest tiles are filled directly, without opening a chooser, so the button is
             // reset first to drop what the case before left on it.
             t.m.conquestButton->Reset();
             t.m.conquestButton->AssingTank(owned[0], false);
             return *t.m.conquestButton;
         },
         CSBs::Mark::PremiumInConquest, "PREMIUM: NOT FOR CONQUEST"},
        {"a premium tank with no battle model for conquest",
         [](ChooserTileTest& t) -> CSBs& {
             TankList owned = t.m.Own(1);
             owned[0]->IsPremium = true;
             // Two obstacles at once: the tank is premium and has no battle model. The tile has
             // one mark to give, and the premium one takes precedence.
             owned[0]->prefabUP = nullptr;
             t.m.conquestButton->Reset();
             t.m.conquestButton->AssingTank(owned[0], true);
             return *t.m.conquestButton;
         },
         CSBs::Mark::PremiumInConquest, "PREMIUM: NOT FOR CONQUEST"},
        {"an ordinary free tank for conquest",
         [](ChooserTileTest& t) -> CSBs& {
             TankList owned = t.m.Own(1);
             t.m.conquestButton->Reset();
             t.m.conquestButton->AssingTank(owned[0], false);
             return *t.m.conquestButton;
         },
         CSBs::Mark::None, nullptr},
    };
    // Four of the cases carry a mark but two of them share the premium one, so the set must end
    // with three texts. Fewer means two marks give the same reason, more means the premium reason
    // varies.
    std::set<std::string> reasons;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run in one world, so the panels an earlier case opened are closed before the
        // next one fills them.
        m.prep->Close();
        m.prepChooser->Close();
        const CSBs& tile = c.show(*this);
        // A blank tile would show no mark either, and could pass for a free tank in the checks
        // below. A failure here ends the whole test, not just this case.
        ASSERT_TRUE(tile.TankAssingned);
        EXPECT_EQ(tile.mark, c.mark);
        EXPECT_EQ(tile.mark_badge->activeSelf(), c.text != nullptr);
        EXPECT_EQ(Pickable(tile), c.text == nullptr) << "a marked tank, and only a marked one, cannot be picked";
        if (!c.text) {
            EXPECT_EQ(MenusWorld::Text(tile.mark_text), "");
            continue;
        }
        EXPECT_EQ(MenusWorld::Text(tile.mark_text), c.text);
        EXPECT_NE(MenusWorld::Text(tile.mark_reason), "");
        reasons.insert(MenusWorld::Text(tile.mark_reason));
    }
    EXPECT_EQ(reasons.size(), 3u) << "each mark gives its own reason";
}

TEST_F(ChooserTileTest, ATileShowsThePictureDisplayNameTierAndThreeNumbersAndABlankOneNothing) {
    // The tank keeps the address of this template, so it has to be the registered one and not a
    // local copy. Its one Image is what the picture is recognised by further down.
    const engine::Template& model = m.engine.templates().Register(
        "t-34-85_model", [](engine::GameObject& root) { root.AddComponent<engine::Image>(); });
    TankList owned = m.Own(2);
    owned[0]->name = "t-34-85";
    owned[0]->tier = 2;
    owned[0]->Health = 750;
    owned[0]->Damage = 107;
    owned[0]->Armor = 65;
    owned[0]->model = &model;
    OpenLevel(1);
    m.prep->InitializeChoosePanel1();
    m.engine.RunFrames(1);

    // This reference is used through two more openings of the chooser: the tiles stay the same
    // objects and are refilled.
    const CSBs& tile = MenusWorld::At(*m.prepChooser, 0);
    // The name is capitalised for display and the tier turns into a Roman numeral, 2 becoming II;
    // the three numbers are shown as they are.
    EXPECT_EQ(MenusWorld::Text(tile.tank_name_text), "T-34-85");
    EXPECT_EQ(owned[0]->name, "t-34-85") << "showing a name never changes the record";
    EXPECT_TRUE(tile.details->activeSelf());
    EXPECT_EQ(MenusWorld::Text(tile.tier_text), "TIER II");
    EXPECT_EQ(MenusWorld::Text(tile.health_text), "750");
    EXPECT_EQ(MenusWorld::Text(tile.damage_text), "107");
    EXPECT_EQ(MenusWorld::Text(tile.armor_text), "65");
    ASSERT_TRUE(tile.model);
    EXPECT_EQ(tile.model->transform().parent(), &tile.model_spawn_pos->transform());
    EXPECT_NE(tile.model->GetComponent<engine::Image>(), nullptr);

    // Opened again: one picture, not a second one beside the first.
    m.prepChooser->Close();
    // Opening for another slot refills the same chooser, so the tile that already holds a picture
    // gets its tank a second time.
    m.prep->InitializeChoosePanel2();
    m.engine.RunFrames(1);
    EXPECT_EQ(tile.model_spawn_pos->transform().childCount(), 1);

    // A tank without a display model shows none; a blank tile shows no details at all.
    const CSBs& plain = MenusWorld::At(*m.prepChooser, 1);
    EXPECT_FALSE(plain.model);
    // Two tanks are owned, so index 2 is the first tile with nothing to show.
    const CSBs& blank = MenusWorld::At(*m.prepChooser, 2);
    EXPECT_FALSE(blank.TankAssingned);
    EXPECT_FALSE(blank.details->activeSelf());
    EXPECT_FALSE(blank.mark_badge->activeSelf());
    EXPECT_EQ(MenusWorld::Text(blank.tier_text), "");

    // The garage is now empty, and reopening has to clear the tile that showed the first tank,
    // picture included.
    m.Own(0);
    m.prepChooser->Close();
    m.prep->InitializeChoosePanel1();
    m.engine.RunFrames(1);
    EXPECT_FALSE(tile.model) << "the picture goes with its tank";
    EXPECT_EQ(tile.model_spawn_pos->transform().childCount(), 0);
}

}  // namespace
