/*
 * Exercises the conquest tutorial box and the zoom of the conquest map. The tutorial test calls
 * Initialize once to open the box and once more for each tap, and compares the text, the box, the
 * picture and the store's flag after each call. The zoom tests build a small engine with a map
 * object and two buttons, and change the map's scale by the manager's button methods or by the
 * wheel. Both ways share one scale and its limits, and reaching a limit switches off the button
 * that leads past it. An open panel over the map holds the wheel off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConquestWorld.h"
#include "conquest/CQToutorial.h"
#include "conquest/ConquestZoomManager.h"
#include "platform/Input.h"
#include "support/KeyFeed.h"

namespace {

using conquest_test::ConquestWorld;

// The table has nine rows: row 0 is the opening call and rows 1 to 8 are the taps. Row 6 shows the
// picture in place of text, row 7 clears SecondPhaseTut, and row 8 hides the box.
TEST(TutorialTest, EightTapsExplainConquestAndTheSeventhClearsTheFlag) {
    ConquestWorld w;
    w.store->SecondPhaseTut = true;
    CQToutorial* tut = nullptr;
    engine::GameObject* picture = nullptr;
    w.engine.Build([&] {
        auto& o = w.engine.CreateGameObject("CQTutorial");
        tut = &o.AddComponent<CQToutorial>();
        tut->main = &w.engine.CreateGameObject("Text", &o).AddComponent<engine::Label>();
        picture = &w.engine.CreateGameObject("Explain", &o);
        tut->explain = picture;
        // Picture and box both start hidden, so the first Initialize has to show the box itself.
        picture->SetActive(false);
        o.SetActive(false);
    });
    struct Step {
        std::string text;
        bool shown, picture, flag;
    };
    const std::vector<Step> steps{
        {"Welcome to Conquest!", true, false, true},
        {"Here you fight for control over regions, which will give you access to better tanks.", true, false, true},
        {"To attack use your own tanks from your garage, but keep it in mind! During attacks on other territories "
         "your tanks can be destroyed and lost forever! So never attack using your best vehicles.",
         true, false, true},
        // What an attack asks of the garage, right after the word on using its tanks.
        {"An attack needs at least six tanks in your garage: buy more in the shop when you have fewer.", true, false,
         true},
        {"Premium tanks cannot fight for territory: an attack team is made of the other tanks of your garage.", true,
         false, true},
        {"Additionaly, if you capture one of the territories, you will need to defend it!", true, false, true},
        {"", true, true, true},
        {"And last thing, every territory has a 'power' statistic, more power means you need more power to damage "
         "this territory. Sometimes you won't deal any damage to territory, but you always damage their defense.",
         true, false, false},
        {"", false, false, false},
    };
    for (size_t k = 0; k < steps.size(); ++k) {
        tut->Initialize();
        EXPECT_EQ(tut->main->text, steps[k].text) << "step " << k;
        EXPECT_EQ(tut->gameObject().activeSelf(), steps[k].shown) << "step " << k;
        // activeSelf is the object's own switch, so the picture is checked apart from the box that
        // contains it.
        EXPECT_EQ(picture->activeSelf(), steps[k].picture) << "step " << k;
        EXPECT_EQ(w.store->SecondPhaseTut, steps[k].flag) << "step " << k;
    }
    // Later calls only show the box again.
    tut->Initialize();
    EXPECT_TRUE(tut->gameObject().activeSelf());
    EXPECT_EQ(tut->main->text, "");
}

// The scale runs from 0.5 to 2 in steps of 0.25. These values are exact in binary, so repeated
// steps bring no rounding into the expected scales.
class ZoomTest : public ::testing::Test {
protected:
    engine::Engine engine{testing_support::QuietOptions("zoom")};
    ConquestZoomManager* zoom = nullptr;
    engine::GameObject* mapObject = nullptr;
    engine::Button* in = nullptr;
    engine::Button* out = nullptr;

    void SetUp() override {
        engine.Build([&] {
            mapObject = &engine.CreateGameObject("Map");
            mapObject->transform().localScale = {1, 1, 1};
            in = &engine.CreateGameObject("ZoomIn").AddComponent<engine::Button>();
            out = &engine.CreateGameObject("ZoomOut").AddComponent<engine::Button>();
            zoom = &engine.CreateGameObject("Zoom").AddComponent<ConquestZoomManager>();
            zoom->minZoom = 0.5f;
            zoom->maxZoom = 2;
            zoom->zoomStep = 0.25f;
            zoom->objToZoom = mapObject;
            zoom->ZoomInBtn = in;
            zoom->ZoomOutBtn = out;
        });
        // One frame lets the new components start before a test uses them.
        engine.RunFrames(1);
    }
    float Scale() const { return mapObject->transform().localScale.y; }
};

TEST_F(ZoomTest, ZoomingStopsExactlyAtEachLimitAndSwitchesTheButtons) {
    EXPECT_TRUE(in->interactable && out->interactable) << "starting changes neither button";
    EXPECT_FLOAT_EQ(zoom->zoom(), 1);

    mapObject->transform().localScale = {1.875f, 1.875f, 1.875f};  // maxZoom - zoomStep / 2
    // The scale was changed without the manager, so Start is called by hand to take it up. The
    // next step would reach 1.875 + 0.25 = 2.125 and has to stop at 2.
    zoom->Start();
    zoom->ZoomIn();
    EXPECT_FLOAT_EQ(Scale(), 2);
    EXPECT_EQ(mapObject->transform().localScale.x, mapObject->transform().localScale.z);
    EXPECT_FALSE(in->interactable);
    EXPECT_TRUE(out->interactable);
    zoom->ZoomOut();
    EXPECT_TRUE(in->interactable);
    EXPECT_FLOAT_EQ(Scale(), 1.75f);

    // From 1.75 five steps reach 0.5; the other five must change nothing.
    for (int k = 0; k < 10; ++k) zoom->ZoomOut();
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_FALSE(out->interactable);
    EXPECT_TRUE(in->interactable);
    zoom->ZoomIn();
    EXPECT_TRUE(out->interactable);
    EXPECT_FLOAT_EQ(Scale(), 0.75f);
}

TEST_F(ZoomTest, TheMouseWheelStepsLikeTheButtonsAndStopsAtTheLimits) {
    auto& feed = testing_support::KeyFeed::Install(engine);
    auto wheel = [&](float amount) { feed.Frame(engine, [amount](engine::Input& input) { input.Scroll(amount); }); };
    wheel(2);
    // Two notches in one frame are two steps: 1 + 2 x 0.25 = 1.5.
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    // A touchpad's fractions add up to whole steps.
    for (int k = 0; k < 4; ++k) {
        wheel(0.5f);
    }
    EXPECT_FLOAT_EQ(Scale(), 2);
    EXPECT_FALSE(in->interactable);
    wheel(5);
    EXPECT_FLOAT_EQ(Scale(), 2);
    // Called directly, without an input frame: one huge movement must also stop at the limit, and
    // it must switch the zoom-in button back on.
    zoom->Wheel(-100);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_FALSE(out->interactable);
    EXPECT_TRUE(in->interactable);
}

// Over a panel the wheel belongs to the panel (a chooser scrolls its list with it): the map under
// it keeps its zoom, and wheel movement made there does not come through once the panel closes.
TEST_F(ZoomTest, TheWheelLeavesTheMapAloneWhileAPanelLiesOverIt) {
    auto& feed = testing_support::KeyFeed::Install(engine);
    auto wheel = [&](float amount) { feed.Frame(engine, [amount](engine::Input& input) { input.Scroll(amount); }); };
    engine::GameObject* panel = nullptr;
    engine::GameObject* blocker = nullptr;
    engine.Build([&] {
        panel = &engine.CreateGameObject("Panel");
        blocker = &engine.CreateGameObject("UIBlock");
    });
    zoom->panels = {panel, blocker};
    // With the blocker off, only the panel lies over the map at first, so one active entry of the
    // list is enough to hold the wheel off.
    blocker->SetActive(false);

    wheel(2);
    EXPECT_FLOAT_EQ(Scale(), 1) << "under the open panel";
    // If this half step were kept, the half step after the panel closes would complete it and give
    // 1.25 at once.
    wheel(0.5f);
    panel->SetActive(false);
    wheel(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 1) << "the half step taken under the panel is dropped";
    wheel(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 1.25f);
    wheel(-1);
    EXPECT_FLOAT_EQ(Scale(), 1);

    // The panel is closed by now, so the blocker alone has to stop the wheel; otherwise three
    // notches would give 1.75.
    blocker->SetActive(true);
    wheel(3);
    EXPECT_FLOAT_EQ(Scale(), 1) << "nor while an attack is shown";
    EXPECT_TRUE(in->interactable && out->interactable);
    blocker->SetActive(false);
    wheel(1);
    EXPECT_FLOAT_EQ(Scale(), 1.25f);
}

}  // namespace
