/*
 * Checks which widget a point on the canvas belongs to, and which button hears the click when that
 * point is tapped. Cases apply a change to a fresh scene, then either ask HitTest directly or send
 * a press and release through a frame and compare click counts. The rule they share is that the
 * topmost shown target takes the point: it may pass the tap up to its own button, but not on to
 * what lies beneath it.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputBlocker.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/UiInput.h"

using namespace engine;

namespace {

// Two overlapping buttons on a backdrop image: Back (0..400) under Front (200..600), both
// counting their clicks.
struct Overlap : ui_test::UiScene {
    Button* back = nullptr;
    Button* front = nullptr;
    Image* backdrop = nullptr;
    int backClicks = 0, frontClicks = 0;
    Overlap() {
        backdrop = &Add("Backdrop", nullptr, 0, 0, 1080, 1920).AddComponent<Image>();
        back = &MakeButton("Back", 0, &backClicks);
        front = &MakeButton("Front", 200, &frontClicks);
        UiInput::Ensure(engine);
    }
    // The listener holds a pointer to a counter inside Overlap, so the fixture must not be moved.
    // The label fills the button's whole rect, which makes it, not the button, the topmost target;
    // a click still has to reach the button above it in the tree.
    Button& MakeButton(const std::string& name, float x, int* counter) {
        GameObject& o = Add(name, nullptr, x, 100, 400, 200);
        o.AddComponent<Image>();
        auto& b = o.AddComponent<Button>();
        b.AddListener([counter] { ++*counter; });
        GameObject& text = Add(name + "Text", &o, 0, 0, 400, 200);
        text.AddComponent<Label>().text = name;
        return b;
    }
    // Press and release arrive in the same frame, so one call is one complete tap.
    void Tap(Vec2 p) {
        Frame([p](Input& in) {
            in.PointerDown(p);
            in.PointerUp(p);
        });
    }
};

constexpr Vec2 kOverlap{300, 200};   // under both buttons
constexpr Vec2 kBackOnly{100, 200};  // only the back button

TEST(HitTestTest, TopmostShownTargetWins) {
    struct Case {
        const char* name;
        std::function<void(Overlap&)> change;
        Vec2 point;
        const char* hitObject;  // nullptr: nothing
    };
    const Case cases[] = {
        {"later sibling lies on top (its label is the topmost target)", [](Overlap&) {}, kOverlap, "FrontText"},
        {"label not a target: its button",
         [](Overlap& o) { o.engine.Find("Front/FrontText")->GetComponent<Label>()->raycastTarget = false; }, kOverlap,
         "Front"},
        {"hidden front: back takes it", [](Overlap& o) { o.front->gameObject().SetActive(false); }, kOverlap,
         "BackText"},
        {"hidden parent hides a child that is a target",
         [](Overlap& o) {
             // FrontText stays active itself but now hangs under Back, which is hidden, so it must
             // not be hit. Front is hidden too, since its own image would otherwise take the point
             // and mask the result.
             o.engine.Find("Front/FrontText")->transform().SetParent(&o.back->transform(), true);
             o.back->gameObject().SetActive(false);
             o.front->gameObject().SetActive(false);
         },
         kOverlap, "Backdrop"},
        {"disabled widgets are not hit",
         [](Overlap& o) {
             // Disabling the label alone would leave Front to be hit, as the second case shows.
             for (auto* w : o.front->gameObject().GetComponentsInChildren<Widget>()) w->SetEnabled(false);
         },
         kOverlap, "BackText"},
        {"outside every widget", [](Overlap& o) { o.backdrop->gameObject().SetActive(false); }, Vec2{900, 1800},
         nullptr},
        {"reordering siblings changes what is on top", [](Overlap& o) { o.back->transform().SetAsLastSibling(); },
         kOverlap, "BackText"},
    };
    for (const Case& c : cases) {
        Overlap o;
        c.change(o);
        Widget* hit = HitTest(o.engine, c.point);
        if (!c.hitObject) {
            EXPECT_EQ(hit, nullptr) << c.name;
        } else {
            ASSERT_NE(hit, nullptr) << c.name;
            EXPECT_EQ(hit->gameObject().name(), c.hitObject) << c.name;
        }
    }
}

TEST(HitTestTest, TapsGoOnlyToTheTopmostHandler) {
    struct Case {
        const char* name;
        std::function<void(Overlap&)> change;
        Vec2 point;
        int back, front;
    };
    // back and front are the expected click counts. A swallowed tap gives 0 and 0: a button that
    // is not interactable, or a plain image on top, still takes the point and does not let it
    // through to Back.
    const Case cases[] = {
        {"overlap clicks the front button only", [](Overlap&) {}, kOverlap, 0, 1},
        {"back alone", [](Overlap&) {}, kBackOnly, 1, 0},
        {"non-interactable front swallows the tap", [](Overlap& o) { o.front->interactable = false; }, kOverlap, 0, 0},
        {"full-screen blocker swallows",
         [](Overlap& o) { o.Add("Blocker", nullptr, 0, 0, 1, 1).AddComponent<InputBlocker>(); }, kBackOnly, 0, 0},
        {"hidden blocker lets taps through",
         [](Overlap& o) {
             o.Add("Blocker", nullptr, 0, 0, 1, 1).AddComponent<InputBlocker>();
             o.engine.Find("Blocker")->SetActive(false);
         },
         kBackOnly, 1, 0},
        {"small blocker only over its rect",
         [](Overlap& o) {
             // This blocker spans x 500 to 600, clear of the tap at x 300; without fullScreen =
             // false its rect would not limit it.
             o.Add("Blocker", nullptr, 500, 0, 100, 1920).AddComponent<InputBlocker>().fullScreen = false;
         },
         kOverlap, 0, 1},
        {"blocker below the buttons does nothing",
         [](Overlap& o) {
             // First sibling puts it under Backdrop as well as the buttons, so even a full-screen
             // blocker stops nothing above it.
             o.Add("Blocker", nullptr, 0, 0, 1, 1).AddComponent<InputBlocker>().transform().SetAsFirstSibling();
         },
         kOverlap, 0, 1},
        {"a panel image on top swallows",
         [](Overlap& o) { o.Add("Panel", nullptr, 0, 0, 1080, 600).AddComponent<Image>(); }, kOverlap, 0, 0},
    };
    for (const Case& c : cases) {
        Overlap o;
        o.Frame();
        c.change(o);
        o.Tap(c.point);
        EXPECT_EQ(o.backClicks, c.back) << c.name;
        EXPECT_EQ(o.frontClicks, c.front) << c.name;
    }
}

TEST(HitTestTest, CanvasesAreSearchedFromTheTopmost) {
    struct Case {
        const char* name;
        int firstOrder, secondOrder;
        const char* want;
    };
    // The two images have the same rect, so the canvas order alone decides; with 2 and 2 the
    // canvas made second wins.
    const Case cases[] = {
        {"higher sorting order wins though made first", 5, 1, "InFirst"},
        {"higher sorting order wins when made later", 1, 5, "InSecond"},
        {"equal order: the later drawn wins", 2, 2, "InSecond"},
    };
    for (const Case& c : cases) {
        ui_test::UiScene s;
        auto [first, firstCanvas] = s.AddCanvas("First", c.firstOrder);
        auto [second, secondCanvas] = s.AddCanvas("Second", c.secondOrder);
        s.Add("InFirst", first, 0, 0, 500, 500).AddComponent<Image>();
        s.Add("InSecond", second, 0, 0, 500, 500).AddComponent<Image>();
        Widget* hit = HitTest(s.engine, {250, 250});
        ASSERT_NE(hit, nullptr) << c.name;
        EXPECT_EQ(hit->gameObject().name(), c.want) << c.name;
        // A hidden canvas takes nothing, whatever its order.
        (std::string(c.want) == "InFirst" ? first : second)->SetActive(false);
        hit = HitTest(s.engine, {250, 250});
        ASSERT_NE(hit, nullptr) << c.name;
        EXPECT_NE(hit->gameObject().name(), c.want) << c.name;
    }
}

TEST(HitTestTest, ScrolledContentIsHitOnlyInsideTheViewport) {
    ui_test::UiScene s;
    GameObject& view = s.Add("View", nullptr, 0, 400, 1080, 400);
    auto& scroll = view.AddComponent<ScrollView>();
    GameObject& content = s.engine.CreateGameObject("Content", &view);
    content.AddComponent<RectTransform>();
    scroll.SetContentHeight(1200);
    // The view covers y 400 to 800. Row starts at 400 + 500 = 900, so (540, 950) is over it but
    // hits nothing.
    s.Add("Row", &content, 0, 500, 1080, 100).AddComponent<Image>();  // below the viewport until scrolled

    Widget* hit = HitTest(s.engine, {540, 950});
    EXPECT_EQ(hit, nullptr) << "the row lies outside the viewport";
    hit = HitTest(s.engine, {540, 700});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject().name(), "View");

    // Scrolling by 300 lifts Row to y 600 to 700, which contains 650. The content is 800 taller
    // than the view, so 300 is within the scroll range.
    scroll.SetScrollPosition(300);
    hit = HitTest(s.engine, {540, 650});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject().name(), "Row");
}

}  // namespace
