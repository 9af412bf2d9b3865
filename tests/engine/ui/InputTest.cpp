/*
 * Feeds scripted pointer and wheel events through whole engine frames and checks what buttons, an
 * input-blocking panel and a scroll view make of them. A scene builds its widgets in its
 * constructor, ensures a UiInput and runs a frame without input before the test starts. The test
 * then hands Frame a function, which the scripted backend runs once while the engine polls events,
 * and reads counters and widget state after the frame. Events fed by one function share a frame,
 * so the tables can tell a tap within one frame from a press held over several.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiTestSupport.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputBlocker.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/UiInput.h"
#include "ui/UiStyle.h"

using namespace engine;

namespace {

struct OneButton : ui_test::UiScene {
    Button* button = nullptr;
    Image* image = nullptr;
    Label* label = nullptr;
    int clicks = 0;
    OneButton() {
        GameObject& o = Add("Play", nullptr, 100, 100, 400, 160);
        image = &o.AddComponent<Image>();
        button = &o.AddComponent<Button>();
        // The listener captures this, so the scene has to stay where it was built: a copy's button
        // would count into the old object.
        button->AddListener([this] { ++clicks; });
        label = &Add("Text", &o, 0, 0, 400, 160).AddComponent<Label>();
        label->text = "PLAY";
        UiInput::Ensure(engine);
        Frame();
    }
};

// The middle of the Play button, which covers x 100 to 500 and y 100 to 260: 100 + 400 / 2 = 300
// and 100 + 160 / 2 = 180. kOff lies beyond both ranges.
constexpr Vec2 kOn{300, 180};
constexpr Vec2 kOff{900, 1500};

TEST(UiInputTest, PressAndReleaseOverTheSameButtonClickOnce) {
    using Feed = std::function<void(Input&)>;
    struct Case {
        const char* name;
        std::vector<Feed> frames;
        int clicks;
    };
    // An empty function: the backend tests it before calling, so the frame runs with no new
    // events.
    const Feed none = {};
    const Feed downOn = [](Input& in) { in.PointerDown(kOn); };
    const Feed upOn = [](Input& in) { in.PointerUp(kOn); };
    const Feed upOff = [](Input& in) { in.PointerUp(kOff); };
    const Feed downOff = [](Input& in) { in.PointerDown(kOff); };
    // Both events arrive in one poll, so a click must not depend on the press having been seen in
    // an earlier frame.
    const Feed tapOn = [](Input& in) {
        in.PointerDown(kOn);
        in.PointerUp(kOn);
    };
    // Each entry in frames is one engine frame. The empty frames after a tap would reveal a click
    // that came late or twice. Sliding off and back still counts as one click, as press and
    // release are both over the button.
    const Case cases[] = {
        {"down and up in one frame", {tapOn, none, none}, 1},
        {"held for frames, then released", {downOn, none, none, none, upOn, none}, 1},
        {"held and never released", {downOn, none, none, none, none}, 0},
        {"released elsewhere", {downOn, none, upOff}, 0},
        {"pressed elsewhere, released over it", {downOff, none, upOn}, 0},
        {"two taps", {tapOn, none, tapOn}, 2},
        {"slid off and back before release",
         {downOn, [](Input& in) { in.PointerMove(kOff); }, [](Input& in) { in.PointerMove(kOn); }, upOn},
         1},
    };
    for (const Case& c : cases) {
        OneButton s;
        for (const Feed& f : c.frames) s.Frame(f);
        EXPECT_EQ(s.clicks, c.clicks) << c.name;
    }
}

TEST(UiInputTest, ButtonShowsPressedAndDisabledLooks) {
    OneButton s;
    EXPECT_EQ(s.image->color, UiStyle::kPrimary);
    EXPECT_EQ(s.label->color, UiStyle::kText);

    s.Frame([](Input& in) { in.PointerDown(kOn); });
    EXPECT_TRUE(s.button->pressed());
    EXPECT_EQ(s.image->color, UiStyle::kPrimaryPressed);
    s.Frame([](Input& in) { in.PointerUp(kOn); });
    EXPECT_FALSE(s.button->pressed());
    EXPECT_EQ(s.image->color, UiStyle::kPrimary);
    EXPECT_EQ(s.clicks, 1);

    s.button->interactable = false;
    // The disabled look is read after a frame has run, not straight after the flag is set.
    s.Frame();
    EXPECT_EQ(s.image->color, UiStyle::kDisabled);
    EXPECT_EQ(s.label->color, UiStyle::kDisabledText);
    // A disabled button neither looks pressed nor clicks, by tap or by code.
    s.Frame([](Input& in) { in.PointerDown(kOn); });
    EXPECT_FALSE(s.button->pressed());
    EXPECT_EQ(s.image->color, UiStyle::kDisabled);
    s.Frame([](Input& in) { in.PointerUp(kOn); });
    EXPECT_FALSE(s.button->Click());
    EXPECT_EQ(s.clicks, 1);

    s.button->interactable = true;
    s.button->gameObject().SetActive(false);
    EXPECT_FALSE(s.button->Click()) << "a hidden button does not click";
    s.button->gameObject().SetActive(true);
    // No frame runs between showing the button and clicking it by code, so Click has to go by the
    // present state. It returns true and takes clicks from 1 to 2.
    EXPECT_TRUE(s.button->Click());
    EXPECT_EQ(s.clicks, 2);
}

TEST(UiInputTest, ListenersMayChangeTheButtonWhileClicked) {
    OneButton s;
    int later = 0;
    // Runs after the scene's own listener, in the same click. The lines after RemoveAllListeners
    // still read this function's captures, so the button has to keep a running listener alive
    // until it returns, even once it is off the list.
    s.button->AddListener([&] {
        s.button->RemoveAllListeners();
        s.button->AddListener([&] { ++later; });
        s.button->gameObject().SetActive(false);
    });
    s.Frame([](Input& in) {
        in.PointerDown(kOn);
        in.PointerUp(kOn);
    });
    EXPECT_EQ(s.clicks, 1);
    EXPECT_EQ(later, 0) << "a listener added during the click waits for the next one";
    s.button->gameObject().SetActive(true);
    // Only the inner listener is left by now, so this click raises later to 1. The button had to
    // be shown again first, as a hidden one refuses to click.
    EXPECT_TRUE(s.button->Click());
    EXPECT_EQ(later, 1);
}

// A panel over a button: its CLOSE lies right over SELL beneath, and hides the panel when clicked.
struct PanelOverButton : ui_test::UiScene {
    GameObject* panel = nullptr;
    int sold = 0;
    int closed = 0;
    int stepped = 0;
    PanelOverButton() {
        GameObject& sell = Add("Sell", nullptr, 100, 100, 400, 160);
        sell.AddComponent<Image>();
        sell.AddComponent<Button>().AddListener([this] { ++sold; });
        // Covers the whole 1080 x 1920 canvas from 0, 0, so offsets inside the panel equal canvas
        // positions: Close at 100, 100 has the very rectangle of Sell.
        panel = &Add("Panel", nullptr, 0, 0, 1080, 1920);
        panel->AddComponent<InputBlocker>();
        GameObject& close = Add("Close", panel, 100, 100, 400, 160);
        close.AddComponent<Image>();
        close.AddComponent<Button>().AddListener([this] {
            ++closed;
            // Hides the panel in the middle of input handling. From here on Sell is uncovered,
            // though events of the same frame may still be waiting.
            panel->SetActive(false);
        });
        // A button that leaves its panel open, tapped again and again.
        GameObject& step = Add("Step", panel, 100, 600, 400, 160);
        step.AddComponent<Image>();
        step.AddComponent<Button>().AddListener([this] { ++stepped; });
        UiInput::Ensure(engine);
        Frame();
    }
};

TEST(UiInputTest, TheTapThatHidesAPanelIsNotAlsoTakenByTheButtonBeneath) {
    using Feed = std::function<void(Input&)>;
    // The middle of both Close and Sell, so only the panel's state decides which one a tap may
    // reach. kStep is the middle of Step: 600 + 160 / 2 = 680.
    constexpr Vec2 kClose{300, 180};
    constexpr Vec2 kStep{300, 680};
    auto down = [](Vec2 p) -> Feed { return [p](Input& in) { in.PointerDown(p); }; };
    auto up = [](Vec2 p) -> Feed { return [p](Input& in) { in.PointerUp(p); }; };
    // The finger comes up and goes down again before the frame runs: the second press was made
    // on the panel as it was still shown.
    auto upAndDown = [](Vec2 p) -> Feed {
        return [p](Input& in) {
            in.PointerUp(p);
            in.PointerDown(p);
        };
    };
    auto tap = [](Vec2 p) -> Feed {
        return [p](Input& in) {
            in.PointerDown(p);
            in.PointerUp(p);
        };
    };
    const Feed none = {};
    struct Case {
        const char* name;
        std::vector<Feed> frames;
        int closed, sold, stepped;
    };
    // In the second case the release in frame two closes the panel, and the press that follows it
    // in that frame must not begin on Sell, so the release in frame four sells nothing. The third
    // case shows that such a press is not simply dropped: Step stays in place, so the release in
    // frame two and the one in frame three each count, giving 2.
    const Case cases[] = {
        {"one tap in one frame", {tap(kClose), none, none}, 1, 0, 0},
        {"pressed again in the frame the release closed it",
         {down(kClose), upAndDown(kClose), none, up(kClose)},
         1,
         0,
         0},
        {"a quick second tap on a button that stays", {down(kStep), upAndDown(kStep), up(kStep)}, 0, 0, 2},
        // Once the panel is gone from the screen, a new tap takes what it uncovered.
        {"a tap in a later frame", {tap(kClose), none, tap(kClose)}, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelOverButton s;
        for (const Feed& f : c.frames) s.Frame(f);
        EXPECT_EQ(s.closed, c.closed);
        EXPECT_EQ(s.sold, c.sold);
        EXPECT_EQ(s.stepped, c.stepped);
    }
}

// A 400-unit viewport over 1200 units of content holding a button row.
struct Scroller : ui_test::UiScene {
    ScrollView* scroll = nullptr;
    int clicks = 0;
    Scroller() {
        GameObject& view = Add("View", nullptr, 0, 400, 1080, 400);
        scroll = &view.AddComponent<ScrollView>();
        // Made without Add, so it gets a RectTransform but no rectangle of its own here; the
        // height is told to the scroll view instead.
        GameObject& content = engine.CreateGameObject("Content", &view);
        content.AddComponent<RectTransform>();
        scroll->SetContentHeight(1200);
        // At scroll position 0 the row fills the top half of the viewport, canvas y 400 to 600, so
        // a press at y 500 lands on its button.
        GameObject& row = Add("Row", &content, 0, 0, 1080, 200);
        row.AddComponent<Image>();
        row.AddComponent<Button>().AddListener([this] { ++clicks; });
        UiInput::Ensure(engine);
        Frame();
    }
};

TEST(UiInputTest, DraggingScrollsClampedAndIsNoClick) {
    Scroller s;
    s.Frame([](Input& in) { in.PointerDown({540, 500}); });
    // The finger goes from y 500 to 400, and the content follows it up by 100.
    s.Frame([](Input& in) { in.PointerMove({540, 400}); });
    EXPECT_FLOAT_EQ(s.scroll->scrollPosition(), 100);
    // The finger is now 2500 above where it pressed, but the position stops at 1200 - 400 = 800.
    s.Frame([](Input& in) { in.PointerMove({540, -2000}); });
    EXPECT_FLOAT_EQ(s.scroll->scrollPosition(), 800) << "clamped to content minus viewport";
    s.Frame([](Input& in) { in.PointerUp({540, -2000}); });
    EXPECT_EQ(s.clicks, 0);

    // Wheel: up shows what is above; clamped at the top.
    s.Frame([](Input& in) {
        // The move puts the pointer inside the view, y 400 to 800, in the same frame as the wheel
        // turn, so the wheel has to be judged by the new place.
        in.PointerMove({540, 600});
        in.Scroll(2);
    });
    EXPECT_FLOAT_EQ(s.scroll->scrollPosition(), 800 - 2 * s.scroll->wheelStep);
    s.Frame([](Input& in) { in.Scroll(100); });
    EXPECT_FLOAT_EQ(s.scroll->scrollPosition(), 0);
    // The wheel away from the view scrolls nothing.
    s.Frame([](Input& in) {
        // Below the view's bottom edge at 800. Turning by -1 would scroll away from the top, so a
        // position still at 0 is not just the clamp at work.
        in.PointerMove({540, 1500});
        in.Scroll(-1);
    });
    EXPECT_FLOAT_EQ(s.scroll->scrollPosition(), 0);

    // A small wobble under the threshold is still a tap.
    s.Frame([](Input& in) { in.PointerDown({540, 500}); });
    // The release itself carries the 10 units of movement; no PointerMove comes before it.
    s.Frame([](Input& in) { in.PointerUp({540, 510}); });
    EXPECT_EQ(s.clicks, 1);
    EXPECT_FLOAT_EQ(s.scroll->scrollPosition(), 0);

    // Content that shrinks pulls the position back within range.
    s.scroll->SetScrollPosition(800);
    // The range is now 600 - 400 = 200, so the position of 800 has to come down to 200 by the end
    // of the next frame.
    s.scroll->SetContentHeight(600);
    s.Frame();
    EXPECT_FLOAT_EQ(s.scroll->scrollPosition(), 200);
}

TEST(UiInputTest, OnlyOneUiInputActs) {
    OneButton s;
    // A second one (a scene that brings its own) must not double the clicks.
    s.engine.CreateGameObject("Another").AddComponent<UiInput>();
    s.Frame([](Input& in) {
        in.PointerDown(kOn);
        in.PointerUp(kOn);
    });
    EXPECT_EQ(s.clicks, 1);
    // Ensure must hand back the one already there and not add another.
    EXPECT_EQ(&UiInput::Ensure(s.engine), s.engine.FindObjectOfType<UiInput>());
}

TEST(UiInputTest, AnotherTakesOverWhenTheActingOneIsHiddenOrGone) {
    struct Case {
        const char* name;
        std::function<void(Engine&, GameObject& first)> leave;
        // False when first is destroyed: the reference then dangles and must not be used again.
        bool firstComesBack;
    };
    const Case cases[] = {
        {"hidden, then shown again", [](Engine&, GameObject& first) { first.SetActive(false); }, true},
        {"destroyed", [](Engine& e, GameObject& first) { e.Destroy(&first); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OneButton s;
        GameObject& first = UiInput::Ensure(s.engine).gameObject();
        UiInput& second = s.engine.CreateGameObject("Another").AddComponent<UiInput>();
        auto tap = [&] {
            s.Frame([](Input& in) {
                in.PointerDown(kOn);
                in.PointerUp(kOn);
            });
        };
        c.leave(s.engine, first);
        // Gives the waiting UiInput one frame to take over before the tap.
        s.Frame();
        tap();
        EXPECT_EQ(s.clicks, 1) << "the waiting one acts";
        EXPECT_EQ(&UiInput::Ensure(s.engine), &second);
        if (c.firstComesBack) {
            // Tapped without a frame in between. If both acted now, clicks would jump from 1 to 3.
            first.SetActive(true);
            tap();
            EXPECT_EQ(s.clicks, 2) << "still only one acts";
        }
    }
}

}  // namespace
