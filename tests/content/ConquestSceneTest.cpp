// Conquest as the menu scene assembles it: entering and leaving through the play menu, the back
// key on the map's panels, the tutorial on a first visit, and skirmishes played out on the map's
// own points by the registered models.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "art/TankArt.h"
#include "conquest/CQDead.h"
#include "conquest/CQResultPanel.h"
#include "conquest/CQTank.h"
#include "conquest/ConquestManager.h"
#include "conquest/ConquestZoomManager.h"
#include "conquest/TerritorryScript.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/Storage.h"
#include "physics/Collider2D.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "render/Camera.h"
#include "render/Sprite.h"
#include "scenes/GameContent.h"
#include "scenes/menu/conquest/ConquestTankTemplates.h"
#include "shell/SceneTable.h"
#include "support/KeyFeed.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

using Panels = std::vector<std::string>;

// Boots an engine with the registered game content and taps through the first nation choice, so
// that a test body begins on the play menu with six owned tanks. Tests enter the map with the
// Conquest card and then work on it through Tap, Back and Territory. The members are public
// because the case tables hold plain function pointers that take a ConquestSceneTest&, and
// protected members could not be reached through that reference from a derived test.
class ConquestSceneTest : public ::testing::Test {
public:
    void SetUp() override {
        keys = &testing_support::KeyFeed::Install(engine);
        content.Register(engine);
        engine.scenes().LoadScene(SceneTable::Index(SceneId::Menu));
        engine.RunFrames(3);
        // The first run's six tanks: three starting T-50s and the three premium tanks.
        Tap("Canvas/MainMenu/Play");
        Tap("Canvas/PlayMenu/NationChoice/USSR");
        Tap("Canvas/PlayMenu/NationChoice/Choose");
        Tap("Canvas/PlayMenu/NationChoice/SecondStage/Cancel");
        // Tests below pick owned[0] to owned[2] out of this list. A fatal failure in SetUp keeps
        // the test body from running, so those indices are not reached with a shorter list.
        ASSERT_EQ(Storage::instance->PlayerOwnedTanks.size(), 6u);
    }
    // Being shown means that Find returns an object for the path; the tests read a null as "not on
    // screen".
    bool Shown(const std::string& path) { return engine.Find(path) != nullptr; }
    // Presses the button through its own Click, not through a pointer position, then runs one
    // frame so the effect can be looked at. A missing object or a refused click is a fatal
    // failure, but it returns from Tap only: the calling test goes on.
    void Tap(const std::string& path) {
        engine::GameObject* o = engine.Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->GetComponent<engine::Button>()->Click()) << path;
        engine.RunFrames(1);
    }
    void Back() { keys->Tap(engine, engine::Key::Escape); }
    // Looks the manager up anew on each call and checks nothing, so the conquest screen has to be
    // open first. The index counts from 0, while the object names on the map count from 1.
    TerritorryScript& Territory(int i) {
        return *engine.FindObjectOfType<ConquestManager>()->territories[static_cast<size_t>(i)];
    }
    // Which of the conquest screens are in front, innermost last.
    Panels ShownPanels() {
        Panels shown;
        // The result keeps the order of this list, so expected lists have to follow it too. The
        // tutorial and the attack's blocker are not in it; tests that care about them ask Shown.
        for (const char* p : {"Canvas/PlayMenu", "MainScreenCQ", "MainScreenCQ/ResultPanel",
                              "MainScreenCQ/TerritoryPanel", "MainScreenCQ/AttackPanel", "MainScreenCQ/DefensePanel",
                              "MainScreenCQ/AttackChooser", "MainScreenCQ/DefenceChooser"}) {
            if (Shown(p)) shown.push_back(p);
        }
        return shown;
    }

    // Declared before the engine, so it is built first and destroyed last, and the engine it was
    // registered with does not outlive it.
    content::GameContent content = content::LoadGameContent();
    engine::Engine engine{testing_support::QuietOptions("conquest-scene")};
    testing_support::KeyFeed* keys = nullptr;
};

TEST_F(ConquestSceneTest, EnteringShowsTheMapThroughItsCameraAndLeavingSavesIt) {
    Tap("Canvas/PlayMenu/Cards/Conquest");
    EXPECT_TRUE(Shown("MainScreenCQ"));
    EXPECT_TRUE(Shown("CQMap"));
    EXPECT_FALSE(Shown("Canvas/PlayMenu"));
    EXPECT_EQ(&engine::Camera::main(engine).gameObject(), engine.Find("CQCamera"));
    EXPECT_FALSE(Shown("MenuCamera/Background")) << "the menus' backdrop would hide the map";
    EXPECT_EQ(engine.Find("MainScreenCQ/Money")->GetComponent<engine::Label>()->text, "5500$");

    // The value is changed in memory only. The read at the end falls back to 0 when the key is
    // missing, so finding 41 there shows that Close wrote it.
    Territory(2).health = 41;
    Tap("MainScreenCQ/Close");
    EXPECT_EQ(ShownPanels(), (Panels{"Canvas/PlayMenu"}));
    EXPECT_FALSE(Shown("CQMap"));
    EXPECT_EQ(&engine::Camera::main(engine).gameObject(), engine.Find("MenuCamera"));
    EXPECT_TRUE(Shown("MenuCamera/Background"));
    EXPECT_EQ(engine.prefs().GetInt("healtht2", 0), 41) << "leaving saved the map";
}

TEST_F(ConquestSceneTest, TheFirstVisitAfterTheTutorialBattleExplainsTheMap) {
    // Set before the card is tapped, because the tutorial comes up on entering the map.
    Storage::instance->SecondPhaseTut = true;
    Tap("Canvas/PlayMenu/Cards/Conquest");
    ASSERT_TRUE(Shown("MainScreenCQ/CQTutorial"));
    EXPECT_EQ(engine.Find("MainScreenCQ/CQTutorial/Box/Text")->GetComponent<engine::Label>()->text,
              "Welcome to Conquest!");
    // Tap fails when its object is gone, so the tutorial must last through all eight taps, and the
    // check after the loop wants it closed by the eighth.
    for (int tap = 0; tap < 8; ++tap) Tap("MainScreenCQ/CQTutorial");
    EXPECT_FALSE(Shown("MainScreenCQ/CQTutorial"));
    EXPECT_FALSE(Storage::instance->SecondPhaseTut);

    Tap("MainScreenCQ/Close");
    Tap("Canvas/PlayMenu/Cards/Conquest");
    EXPECT_FALSE(Shown("MainScreenCQ/CQTutorial")) << "once is enough";
}

TEST_F(ConquestSceneTest, EachBackPressClosesTheInnermostConquestPanel) {
    struct Case {
        const char* name;
        // Opens panels on the map, with territory 0 held by the nation and territory 1 by the player.
        void (*open)(ConquestSceneTest&);
        // One list for each Escape press, so the length sets the number of presses. In the attack
        // case the first press removes the chooser, the second the attack panel, the third the
        // territory panel, and the fourth leaves for the play menu. Each case has to end on the
        // play menu, because the next one enters from there.
        std::vector<Panels> afterEachPress;
    };
    const Panels map{"MainScreenCQ"};
    const Panels territory{"MainScreenCQ", "MainScreenCQ/TerritoryPanel"};
    const Panels left{"Canvas/PlayMenu"};
    const Case cases[] = {
        {"attack chooser over the attack panel",
         [](ConquestSceneTest& t) {
             t.Territory(0).InitalizePanel();
             t.Tap("MainScreenCQ/TerritoryPanel/Frame/Attack");
         },
         {{"MainScreenCQ", "MainScreenCQ/TerritoryPanel", "MainScreenCQ/AttackPanel"}, territory, map, left}},
        {"defence chooser over the defence panel",
         [](ConquestSceneTest& t) {
             t.Territory(1).InitalizePanel();
             t.Tap("MainScreenCQ/TerritoryPanel/Frame/Defend");
             t.Tap("MainScreenCQ/DefensePanel/Frame/AddTank");
         },
         {{"MainScreenCQ", "MainScreenCQ/TerritoryPanel", "MainScreenCQ/DefensePanel"}, territory, map, left}},
        {"result panel",
         [](ConquestSceneTest& t) { t.Territory(0).CM->ResultPanel->InitalizePanel(1, 3900, 45); },
         {map, left}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tap("Canvas/PlayMenu/Cards/Conquest");
        // The defence case needs a territory of the player's. Ownership is written straight into
        // the open map, without a fight.
        Territory(1).owner = "YOU";
        c.open(*this);
        for (const Panels& expected : c.afterEachPress) {
            Back();
            EXPECT_EQ(ShownPanels(), expected);
        }
    }
}

// The mouse wheel zooms the bare map only: over any panel, chooser, the tutorial or the attack's
// blocker it leaves the map's scale alone.
TEST_F(ConquestSceneTest, TheWheelZoomsTheMapOnlyWhenNothingLiesOverIt) {
    Tap("Canvas/PlayMenu/Cards/Conquest");
    engine::GameObject* map = engine.Find("CQMap");
    ASSERT_NE(map, nullptr);
    // Sends the scroll through the input for one frame, the way a real wheel would arrive. The
    // setup below calls the zoom component directly instead.
    auto wheel = [&] { keys->Frame(engine, [](engine::Input& input) { input.Scroll(1); }); };
    struct Case {
        const char* name;
        void (*open)(ConquestSceneTest&);
        // This path must be on screen before the wheel is tried; otherwise a panel that failed to
        // open would go unnoticed.
        const char* shown;
    };
    const Case cases[] = {
        {"territory panel", [](ConquestSceneTest& t) { t.Territory(0).InitalizePanel(); },
         "MainScreenCQ/TerritoryPanel"},
        {"attack chooser",
         [](ConquestSceneTest& t) {
             t.Territory(0).InitalizePanel();
             t.Tap("MainScreenCQ/TerritoryPanel/Frame/Attack");
         },
         "MainScreenCQ/AttackChooser"},
        {"result panel", [](ConquestSceneTest& t) { t.Territory(0).CM->ResultPanel->InitalizePanel(1, 3900, 45); },
         "MainScreenCQ/ResultPanel"},
        {"tutorial",
         [](ConquestSceneTest& t) {
             Storage::instance->SecondPhaseTut = true;
             // Leaving and entering again brings the tutorial up. The map pointer taken at the
             // start is used on after this.
             t.Tap("MainScreenCQ/Close");
             t.Tap("Canvas/PlayMenu/Cards/Conquest");
         },
         "MainScreenCQ/CQTutorial"},
        {"attack under way",
         [](ConquestSceneTest& t) {
             const TankList& owned = Storage::instance->PlayerOwnedTanks;
             t.Territory(0).AttackTerritory({owned[0], owned[1], owned[2]}, true);
         },
         "MainScreenCQ/UIBlock"},
    };
    auto* zoom = engine.Find("MainScreenCQ")->GetComponent<ConquestZoomManager>();
    ASSERT_NE(zoom, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Half way between the limits, so a step either way would show.
        zoom->Wheel(-100);
        zoom->Wheel(2);
        c.open(*this);
        ASSERT_TRUE(Shown(c.shown));
        // Read after the case has opened its panel, because an attack changes the map's scale by
        // itself.
        const float before = map->transform().localScale.y;
        wheel();
        EXPECT_FLOAT_EQ(map->transform().localScale.y, before);
        // The fight has to run on to its result, which the code after the loop needs, so this case
        // skips the clean-up and must stay last in the table. The conversion to std::string makes
        // this a comparison of text and not of pointers.
        if (std::string(c.shown) == "MainScreenCQ/UIBlock") break;
        for (const char* p : {"MainScreenCQ/AttackChooser", "MainScreenCQ/AttackPanel", "MainScreenCQ/TerritoryPanel",
                              "MainScreenCQ/ResultPanel", "MainScreenCQ/CQTutorial"}) {
            if (engine::GameObject* o = engine.Find(p)) o->SetActive(false);
        }
        // Tapping through the tutorial clears this flag, but here the panel was only hidden, so it
        // is cleared by hand.
        Storage::instance->SecondPhaseTut = false;
    }
    // Once the attack's result is shown and closed, the wheel zooms the bare map again.
    engine.RunFor(8);
    zoom->Wheel(-100);
    ASSERT_EQ(ShownPanels(), (Panels{"MainScreenCQ", "MainScreenCQ/ResultPanel"}));
    Back();
    ASSERT_FALSE(Shown("MainScreenCQ/UIBlock"));
    const float before = map->transform().localScale.y;
    wheel();
    EXPECT_GT(map->transform().localScale.y, before);
}

// During the player's attack the view closes in on the attacked territory, so every tank of the
// skirmish is drawn on screen with a hull at least 60 canvas units long; closing the result brings
// back the zoom and the view the player had.
TEST_F(ConquestSceneTest, TheAttackBringsItsSkirmishCloseAndClosingTheResultPutsTheViewBack) {
    Tap("Canvas/PlayMenu/Cards/Conquest");
    engine::GameObject* map = engine.Find("CQMap");
    auto* camera = engine.Find("CQCamera")->GetComponent<engine::Camera>();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(camera, nullptr);
    // The shortest hull any kind draws, as a part of its picture's length.
    float hullPart = 1;
    for (const TankKind& kind : content.catalogue->kinds) {
        hullPart = std::min(hullPart, content::TankArt::OutlineOf(kind).hull.h);
    }
    // A corner territory, whose view is held at the map's edge, and the middle one.
    for (const int territory : {0, 4}) {
        SCOPED_TRACE(territory);
        const float zoomBefore = map->transform().localScale.y;
        const engine::Vec3 viewBefore = camera->transform().position();
        const TankList& owned = Storage::instance->PlayerOwnedTanks;
        // Checked on each pass, since the second skirmish would index past the end if the first
        // had left fewer than three tanks.
        ASSERT_GE(owned.size(), 3u);
        Territory(territory).AttackTerritory({owned[0], owned[1], owned[2]}, true);
        engine.RunFor(2);  // aiming, before the shots
        std::vector<CQTank*> tanks;
        // The raw pointers are used before another frame runs, so no tank can be removed in
        // between. Six means three on each side.
        engine.ForEachObject([&](engine::GameObject& o) {
            if (auto* t = o.GetComponent<CQTank>(); t && o.activeInHierarchy()) tanks.push_back(t);
        });
        ASSERT_EQ(tanks.size(), 6u);
        for (const CQTank* t : tanks) {
            const engine::Sprite& hull = *t->hulls;
            // Picture length times hull share gives the hull in local units, the world scale and
            // pixels per unit turn it into canvas units. Say a picture is 2 long, the share 0.6,
            // the scale 0.5 and a unit 100 pixels: 2 * 0.6 * 0.5 * 100 = 60, just the bound.
            const float drawn = hull.size.y * hullPart * hull.transform().lossyScale().y * camera->pixelsPerUnit();
            EXPECT_GE(drawn, 60.f);
            // Only the middle of the hull is tested against the 1080 by 1920 canvas, not its ends.
            const engine::Vec2 at = camera->WorldToCanvas(hull.transform().position().xy());
            EXPECT_TRUE(at.x > 0 && at.x < 1080 && at.y > 0 && at.y < 1920) << at.x << ", " << at.y;
        }
        engine.RunFor(5.5f);
        ASSERT_EQ(ShownPanels(), (Panels{"MainScreenCQ", "MainScreenCQ/ResultPanel"}));
        EXPECT_GT(map->transform().localScale.y, zoomBefore) << "still close while the result is read";
        Back();
        engine.RunFrames(1);
        EXPECT_FLOAT_EQ(map->transform().localScale.y, zoomBefore);
        EXPECT_FLOAT_EQ(camera->transform().position().x, viewBefore.x);
        EXPECT_FLOAT_EQ(camera->transform().position().y, viewBefore.y);
    }
}

// Counts the wrecks staged under three of a territory's points.
int WrecksUnder(const std::vector<engine::Ref<engine::GameObject>>& points) {
    int n = 0;
    for (const auto& p : points) {
        // Looks at direct children only, and the comparison adds 1 for a wreck and 0 for anything
        // else. The points are dereferenced unchecked, so each must be set.
        for (engine::Transform* child : p->transform().children())
            n += child->gameObject().GetComponent<CQDead>() != nullptr;
    }
    return n;
}

TEST_F(ConquestSceneTest, EveryShellOfASkirmishMeetsTheTankItAimsAt) {
    Tap("Canvas/PlayMenu/Cards/Conquest");
    // Scene 7 dooms the three defenders, scene 1 the three attackers, scene 4 two and one.
    struct Case {
        int territory, scene, attackersWrecked, defendersWrecked;
    };
    // Calling DisplayScene directly fixes the outcome by scene number. Case{8, 4, 2, 1} plays
    // scene 4 on territory 8 and wants two wrecks under f1 to f3 and one under d1 to d3. Each case
    // uses another territory, so wrecks of an earlier one are not counted again.
    for (const Case c : {Case{0, 7, 0, 3}, Case{4, 1, 3, 0}, Case{8, 4, 2, 1}}) {
        SCOPED_TRACE(c.scene);
        TerritorryScript& t = Territory(c.territory);
        ASSERT_NE(t.def, nullptr);
        t.DisplayScene(c.scene, engine.templates().Find(content::ConquestTankTemplates::ModelName("USSR", 3)));
        // The shots leave at 2.5 s; every hit lands before the wrecks begin to fade, 2 s later.
        for (int frame = 0; frame < 4.5f * 60; ++frame) engine.RunFrame(1 / 60.f);
        EXPECT_EQ(WrecksUnder({t.f1, t.f2, t.f3}), c.attackersWrecked);
        EXPECT_EQ(WrecksUnder({t.d1, t.d2, t.d3}), c.defendersWrecked);
    }
}

TEST(ConquestModelsTest, EveryNationAndTierHasAModelThatCanFireAndBurn) {
    content::GameContent content = content::LoadGameContent();
    engine::Engine engine{testing_support::QuietOptions("cq-models")};
    content.Register(engine);
    for (const char* nation : {"USA", "USSR", "GERMANY"}) {
        for (int tier = 1; tier <= 4; ++tier) {
            const std::string name = content::ConquestTankTemplates::ModelName(nation, tier);
            SCOPED_TRACE(name);
            const engine::Template* model = engine.templates().Find(name);
            ASSERT_NE(model, nullptr);
            engine::GameObject* shown = nullptr;
            engine.Build([&] { shown = &engine.Instantiate(*model); });
            const auto* tank = shown->GetComponent<CQTank>();
            ASSERT_NE(tank, nullptr);
            EXPECT_TRUE(tank->turret && tank->firepoint && tank->hulls && tank->turrets);
            EXPECT_TRUE(tank->bullet && tank->shootParticle && tank->deadPreafb);
            EXPECT_TRUE(tank->hulls->textureSource) << "drawn from a tank kind";
            const auto* body = shown->GetComponent<engine::Collider2D>();
            ASSERT_NE(body, nullptr);
            EXPECT_TRUE(body->isTrigger);
            // Half the body's length is how far it reaches forward of its middle: a body 2 long
            // reaches 1, so the firepoint has to lie beyond 1.
            EXPECT_GT(tank->firepoint->transform().localPosition.y, body->size.y / 2)
                << "a shell born inside its own tank would strike it";
            engine.Destroy(shown);
        }
    }
    // The names do not share one pattern: the USA puts a T before the tier and GERMANY does not.
    // Other code should ask ModelName and not join the strings itself.
    EXPECT_EQ(content::ConquestTankTemplates::ModelName("USA", 2), "USAT2");
    EXPECT_EQ(content::ConquestTankTemplates::ModelName("GERMANY", 4), "GERMANY4");
}

}  // namespace
