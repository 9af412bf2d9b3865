// The keyboard focus over a canvas: reading order, the arrows, what may take the focus, the main
// action of the panel in front, the ring, pressing, list rows scrolled into view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/Button.h"
#include "ui/FocusOrder.h"
#include "ui/FocusRing.h"
#include "ui/Image.h"
#include "ui/InputBlocker.h"
#include "ui/MainAction.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/UiFocus.h"
#include "ui/UiInput.h"

using namespace engine;

namespace {

using Dir = FocusOrder::Direction;

TEST(FocusOrderTest, ReadingOrderGoesRowByRowThenLeftToRight) {
    struct Case {
        const char* name;
        std::vector<RectF> rects;
        std::vector<size_t> order;
    };
    const Case cases[] = {
        {"a column, given bottom first", {{0, 600, 100, 100}, {0, 300, 100, 100}, {0, 0, 100, 100}}, {2, 1, 0}},
        {"a row of uneven heights reads as one row",
         {{700, 10, 100, 200}, {400, 0, 100, 100}, {100, 40, 100, 120}, {100, 400, 100, 100}},
         {2, 1, 0, 3}},
        {"a grid given column by column",
         {{0, 0, 90, 90}, {0, 100, 90, 90}, {100, 0, 90, 90}, {100, 100, 90, 90}},
         {0, 2, 1, 3}},
        {"a tall widget beside a column: the column's first shares its row",
         {{0, 0, 100, 400}, {200, 0, 100, 100}, {200, 200, 100, 100}},
         {0, 1, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(FocusOrder::Reading(c.rects), c.order) << c.name;
}

TEST(FocusOrderTest, ArrowsGoToTheNearestInLineFirst) {
    // A 3 x 3 grid, 0 1 2 / 3 4 5 / 6 7 8, and a wide bar under it (9) and a small button far up
    // on the right, off every column (10).
    std::vector<RectF> rects;
    rects.reserve(11);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) rects.push_back({100.f + 300.f * col, 400.f + 300.f * row, 200, 200});
    }
    rects.push_back({100, 1300, 800, 150});
    rects.push_back({1000, 0, 60, 60});
    struct Case {
        size_t from;
        Dir dir;
        int to;
    };
    const Case cases[] = {
        {4, Dir::Up, 1},    {4, Dir::Down, 7},   {4, Dir::Left, 3},  {4, Dir::Right, 5},
        {0, Dir::Left, -1}, {6, Dir::Down, 9},   {8, Dir::Down, 9},  {9, Dir::Up, 7},
        {1, Dir::Up, 10},   {2, Dir::Right, 10}, {10, Dir::Down, 2}, {3, Dir::Up, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FocusOrder::Nearest(rects, c.from, c.dir), c.to) << "from " << c.from << " way " << int(c.dir);
    }
}

// A panel of buttons on a canvas, the focus and its ring, and keys fed frame by frame.
struct FocusScene : ui_test::UiScene {
    UiFocus* focus = nullptr;
    std::vector<std::string> clicks;

    FocusScene() {
        UiInput::Ensure(engine);
        focus = &UiFocus::Ensure(engine);
    }
    Button& AddButton(const std::string& name, GameObject* parent, RectF r) {
        GameObject& o = Add(name, parent, r.x, r.y, r.w, r.h);
        o.AddComponent<Image>();
        auto& b = o.AddComponent<Button>();
        b.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    void Key(engine::Key k, bool shift = false) {
        Frame([k, shift](Input& in) {
            if (shift) in.PressKey(Key::LeftShift);
            in.PressKey(k);
        });
        Frame([k, shift](Input& in) {
            in.ReleaseKey(k);
            if (shift) in.ReleaseKey(Key::LeftShift);
        });
    }
    std::string On() {
        GameObject* o = focus->FocusedObject();
        return o ? o->name() : "";
    }
    // The names the focus stands on, pressing the key n times.
    std::vector<std::string> Walk(engine::Key k, int n, bool shift = false) {
        std::vector<std::string> seen;
        for (int i = 0; i < n; ++i) {
            Key(k, shift);
            seen.push_back(On());
        }
        return seen;
    }
};

// A menu: a title bar with MUTE on the right, PLAY under it, then SHOP and GARAGE side by side.
struct Menu : FocusScene {
    Button* mute;
    Button* play;
    Button* shop;
    Button* garage;
    Menu() {
        mute = &AddButton("Mute", nullptr, {900, 50, 120, 120});
        play = &AddButton("Play", nullptr, {240, 1300, 600, 160});
        shop = &AddButton("Shop", nullptr, {60, 1500, 440, 140});
        garage = &AddButton("Garage", nullptr, {580, 1500, 440, 140});
        Frame();
    }
};

TEST(FocusTest, TabWalksWhatATapCouldPressInReadingOrderAndWraps) {
    Menu m;
    // The first key only shows the ring where the focus stands.
    EXPECT_EQ(m.Walk(Key::Tab, 5), (std::vector<std::string>{"Mute", "Play", "Shop", "Garage", "Mute"}));
    EXPECT_EQ(m.Walk(Key::Tab, 2, true), (std::vector<std::string>{"Garage", "Shop"}));

    // Hidden, greyed, left to its own key, or covered by a panel in front: never focused.
    struct Case {
        const char* name;
        std::function<void(Menu&)> make;
    };
    const Case cases[] = {
        {"hidden", [](Menu& s) { s.shop->gameObject().SetActive(false); }},
        {"greyed", [](Menu& s) { s.shop->interactable = false; }},
        {"its own key", [](Menu& s) { s.shop->takesFocus = false; }},
        {"behind a modal panel",
         [](Menu& s) {
             auto [front, canvas] = s.AddCanvas("Front", 5);
             GameObject& modal = s.Add("Question", front, 0, 0, 1080, 1920);
             modal.AddComponent<InputBlocker>();
             s.AddButton("Yes", &modal, {100, 1500, 300, 140});
             s.AddButton("No", &modal, {600, 1500, 300, 140});
         }},
        {"under a non-modal panel's picture",
         [](Menu& s) { s.Add("Card", nullptr, 0, 1480, 540, 200).AddComponent<Image>(); }},
    };
    for (const Case& c : cases) {
        Menu s;
        c.make(s);
        s.Frame();
        std::vector<std::string> seen = s.Walk(Key::Tab, 6);
        for (const std::string& name : seen) EXPECT_NE(name, "Shop") << c.name;
    }
}

TEST(FocusTest, ArrowsMoveToTheNeighbourThatWayAndOnInReadingOrderAtTheEdge) {
    Menu m;
    m.Key(Key::Down);  // shows the ring on Mute
    EXPECT_EQ(m.On(), "Mute");
    // Garage stands in Mute's column, Play off to its left.
    EXPECT_EQ(m.Walk(Key::Down, 1), (std::vector<std::string>{"Garage"}));
    EXPECT_EQ(m.Walk(Key::Left, 1), (std::vector<std::string>{"Shop"}));
    EXPECT_EQ(m.Walk(Key::Up, 2), (std::vector<std::string>{"Play", "Mute"}));
    // Nothing lies that way: on (or back) in reading order, wrapping.
    EXPECT_EQ(m.Walk(Key::Right, 1), (std::vector<std::string>{"Play"}));
    EXPECT_EQ(m.Walk(Key::Up, 2), (std::vector<std::string>{"Mute", "Garage"}));
    EXPECT_TRUE(m.clicks.empty()) << "moving presses nothing";
}

TEST(FocusTest, TheFocusStartsOnThePanelsMainActionAndFollowsThePanelInFront) {
    Menu m;
    MainAction::Mark(m.play->gameObject());
    m.Frame();
    EXPECT_EQ(m.On(), "Play");

    // A question opens in front: its main action takes the focus.
    auto [front, canvas] = m.AddCanvas("Front", 5);
    GameObject& question = m.Add("Question", front, 0, 0, 1080, 1920);
    question.AddComponent<InputBlocker>();
    m.AddButton("No", &question, {100, 1500, 300, 140});
    Button& yes = m.AddButton("Yes", &question, {600, 1500, 300, 140});
    MainAction::Mark(yes.gameObject());
    m.Key(Key::Tab);
    EXPECT_EQ(m.On(), "Yes");
    m.Key(Key::Tab);
    EXPECT_EQ(m.On(), "No") << "only the question's buttons: it wraps";

    // Closed: back to the menu's main action, not where the focus stood before.
    question.SetActive(false);
    m.Key(Key::Left);
    m.Key(Key::Left);
    m.Frame();
    question.SetActive(true);
    m.Frame();
    question.SetActive(false);
    m.Frame();
    EXPECT_EQ(m.On(), "Play");

    // Without a main action a panel starts on its first widget in reading order.
    m.play->GetComponent<MainAction>()->SetEnabled(false);
    m.play->gameObject().SetActive(false);
    m.Frame();
    EXPECT_EQ(m.On(), "Mute");

    // Two marked ones come to the front together: the higher priority first, wherever it stands.
    GameObject& end = m.Add("End", front, 0, 0, 1080, 1920);
    end.AddComponent<InputBlocker>();
    MainAction::Mark(m.AddButton("Continue", &end, {100, 1500, 300, 140}).gameObject());
    MainAction::Mark(m.AddButton("Next", &end, {600, 1500, 300, 140}).gameObject(), 1);
    m.Frame();
    EXPECT_EQ(m.On(), "Next");
}

TEST(FocusTest, ReturnAndSpacePressAsATapDoesAndTheRingShowsOnlyForKeys) {
    Menu m;
    MainAction::Mark(m.play->gameObject());
    m.Frame();
    EXPECT_FALSE(m.focus->ringShown()) << "a mouse player never sees it";
    m.Key(Key::Return);
    EXPECT_EQ(m.clicks, (std::vector<std::string>{"Play"}));
    EXPECT_TRUE(m.focus->ringShown());
    m.Key(Key::Tab);
    m.Key(Key::Space);
    EXPECT_EQ(m.clicks, (std::vector<std::string>{"Play", "Shop"}));

    // A tap hides the ring; the next move key shows it again where it stood, without moving.
    m.Frame([](Input& in) {
        in.PointerDown({5, 5});
        in.PointerUp({5, 5});
    });
    EXPECT_FALSE(m.focus->ringShown());
    m.Key(Key::Right);
    EXPECT_TRUE(m.focus->ringShown());
    EXPECT_EQ(m.On(), "Shop");

    // A key the game took in its own Update is not pressed again.
    struct Taker : Component {
        void Update() override { engine().input().TakeKeyDown(Key::Return); }
    };
    m.Add("Taker", nullptr, 0, 0, 1, 1).AddComponent<Taker>();
    m.Key(Key::Return);
    EXPECT_EQ(m.clicks.size(), 2u);
}

TEST(FocusTest, TheRingStandsRoundTheWidgetAndOnTheScreen) {
    const RectF inside = FocusRing::Around({100, 100, 200, 100});
    EXPECT_LT(inside.x + FocusRing::kBand, 100.f) << "the band lies outside the widget, off its text";
    EXPECT_GT(inside.x + inside.w - FocusRing::kBand, 300.f);
    const RectF whole = FocusRing::Around({0, 0, 1080, 1920});
    EXPECT_EQ(whole.x, 0.f);
    EXPECT_EQ(whole.y, 0.f);
    EXPECT_EQ(whole.w, 1080.f);
    EXPECT_EQ(whole.h, 1920.f);
}

TEST(FocusTest, AListScrollsToTheFocusedRowAndItsHiddenRowsCanBeReached) {
    FocusScene s;
    GameObject& viewObject = s.Add("List", nullptr, 0, 200, 1080, 600);
    auto& view = viewObject.AddComponent<ScrollView>();
    GameObject& content = s.Add("Content", &viewObject, 0, 0, 1080, 0);
    view.content = content.GetComponent<RectTransform>();
    view.SetContentHeight(10 * 200);
    for (int i = 0; i < 10; ++i) s.AddButton("Row" + std::to_string(i), &content, {40, 200.f * i, 1000, 180});
    s.Frame();
    std::vector<std::string> seen = s.Walk(Key::Down, 10);
    EXPECT_EQ(seen.back(), "Row9");
    const RectF row = s.focus->ringRect();
    EXPECT_GE(row.y, 200.f);
    EXPECT_LE(row.y + row.h, 800.f) << "scrolled into the view";
    EXPECT_GT(view.scrollPosition(), 0.f);
    s.Key(Key::Return);
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"Row9"}));
    s.Walk(Key::Up, 9);
    EXPECT_EQ(s.On(), "Row0");
    EXPECT_EQ(view.scrollPosition(), 0.f);
}

// A map drawn as one picture: one handler, a stop per region, a tap's point says which.
struct TwoRegions : Component, PointerHandler {
    Ref<GameObject> west, east;
    std::vector<Vec2> clicked;
    void OnPointerClick(Vec2 p) override { clicked.push_back(p); }
    std::vector<FocusStop> focusStops() const override {
        return {{{100, 900, 200, 200}, west}, {{700, 900, 200, 200}, east}};
    }
};

TEST(FocusTest, AHandlerWithSeveralStopsIsPressedAtTheFocusedOne) {
    FocusScene s;
    GameObject& map = s.Add("Map", nullptr, 0, 0, 1080, 1920);
    map.AddComponent<Image>();
    auto& regions = map.AddComponent<TwoRegions>();
    regions.west = s.Add("West", &map, 100, 900, 200, 200);
    regions.east = s.Add("East", &map, 700, 900, 200, 200);
    s.Frame();
    EXPECT_EQ(s.On(), "West");
    s.Key(Key::Right);
    s.Key(Key::Right);
    EXPECT_EQ(s.On(), "East");
    s.Key(Key::Return);
    ASSERT_EQ(regions.clicked.size(), 1u);
    EXPECT_EQ(regions.clicked[0].x, 800.f);
    EXPECT_EQ(regions.clicked[0].y, 1000.f);
}

// A focused slider takes Left and Right as steps of its value and ignores Return, which would tap
// the middle of its track; Up and Down still move the focus off it, and a slider without the ring
// leaves the arrows to the focus.
TEST(FocusTest, AFocusedSliderStepsWithLeftAndRightAndKeepsItsValueOnReturn) {
    FocusScene s;
    GameObject& o = s.Add("Volume", nullptr, 100, 500, 800, 40);
    auto& slider = o.AddComponent<Slider>();
    slider.SetValueWithoutNotify(40);
    s.AddButton("Close", nullptr, {100, 700, 800, 140});
    MainAction::Mark(o);
    s.Frame();
    s.Key(Key::Down);  // shows the ring on the slider
    ASSERT_EQ(s.On(), "Volume");
    const struct {
        Key key;
        int32_t value;
    } steps[] = {{Key::Right, 45}, {Key::Right, 50}, {Key::Left, 45}, {Key::Return, 45}, {Key::Space, 45}};
    for (const auto& step : steps) {
        s.Key(step.key);
        EXPECT_EQ(slider.value(), step.value);
        EXPECT_EQ(s.On(), "Volume");
    }
    slider.SetValueWithoutNotify(98);
    s.Key(Key::Right);
    EXPECT_EQ(slider.value(), 100) << "clamped at the end";
    s.Key(Key::Down);
    EXPECT_EQ(s.On(), "Close");
    s.Key(Key::Right);
    EXPECT_EQ(slider.value(), 100);
}

}  // namespace
