// The slider: a press anywhere in a finger's height around its thin track sets the value under the
// finger, the value follows the held finger past either end (clamped), and the fill and knob show it.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/UiInput.h"

namespace {

using engine::Vec2;

struct SliderScene : ui_test::UiScene {
    engine::Slider* slider = nullptr;
    engine::Image* fill = nullptr;
    engine::RectTransform* knob = nullptr;
    std::vector<int32_t> changes;

    SliderScene() {
        engine.Build([&] {
            engine::UiInput::Ensure(engine);
            // 800 across from x 100; 20 tall around y 510.
            engine::GameObject& o = Add("Volume", nullptr, 100, 500, 800, 20);
            slider = &o.AddComponent<engine::Slider>();
            fill = &Add("Fill", &o, 0, 0, 800, 20).AddComponent<engine::Image>();
            knob = Add("Knob", &o, 0, 0, 60, 60).GetComponent<engine::RectTransform>();
            slider->fill = *fill;
            slider->knob = *knob;
            slider->onValueChanged = [this](int32_t v) { changes.push_back(v); };
        });
        Frame();
    }
    float KnobCentre() const { return knob->rect().x + knob->rect().w / 2; }
};

TEST(SliderTest, APressInAFingersHeightAroundTheTrackSetsTheValueUnderIt) {
    struct Case {
        const char* name;
        Vec2 at;
        int32_t value;  // -1: the press misses
    };
    const Case cases[] = {
        {"on the track, a quarter across", {300, 510}, 25},
        {"above the thin track, within a finger's height", {700, 460}, 75},
        {"below it, within a finger's height", {500, 565}, 50},
        {"at the left end", {100, 510}, 0},
        {"at the right end", {899.5f, 510}, 100},
        {"too far above", {500, 440}, -1},
        {"past the right end", {910, 510}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SliderScene s;
        s.slider->SetValueWithoutNotify(10);
        s.Frame([&](engine::Input& in) { in.PointerDown(c.at); });
        s.Frame([&](engine::Input& in) { in.PointerUp(c.at); });
        if (c.value < 0) {
            EXPECT_EQ(s.slider->value(), 10);
            EXPECT_TRUE(s.changes.empty());
            continue;
        }
        EXPECT_EQ(s.slider->value(), c.value);
        EXPECT_EQ(s.changes, std::vector<int32_t>{c.value}) << "one change, told once";
        EXPECT_FLOAT_EQ(s.fill->fillAmount, static_cast<float>(c.value) / 100.f);
        EXPECT_NEAR(s.KnobCentre(), 100 + 8.f * static_cast<float>(c.value), 0.01f);
    }
}

TEST(SliderTest, TheValueFollowsTheHeldFingerClampedAtTheEndsUntilItLetsGoOrTheSliderHides) {
    SliderScene s;
    s.Frame([](engine::Input& in) { in.PointerDown({500, 510}); });
    EXPECT_TRUE(s.slider->dragging());
    // The finger may wander off the track while held.
    for (float x : {600.f, 1000.f, 40.f, 180.f}) s.Frame([x](engine::Input& in) { in.PointerMove({x, 700}); });
    EXPECT_EQ(s.changes, (std::vector<int32_t>{50, 63, 100, 0, 10}));
    s.Frame([](engine::Input& in) { in.PointerUp({180, 700}); });
    EXPECT_FALSE(s.slider->dragging());
    s.Frame([](engine::Input& in) { in.PointerMove({700, 510}); });
    EXPECT_EQ(s.slider->value(), 10) << "let go: no longer follows";

    // Hidden while held, it lets go.
    s.Frame([](engine::Input& in) { in.PointerDown({300, 510}); });
    s.slider->gameObject().SetActive(false);
    s.slider->gameObject().SetActive(true);
    s.Frame([](engine::Input& in) { in.PointerMove({800, 510}); });
    EXPECT_EQ(s.slider->value(), 25);

    // A value given from elsewhere is shown but not told back.
    s.changes.clear();
    s.slider->SetValueWithoutNotify(140);
    EXPECT_EQ(s.slider->value(), 100);
    EXPECT_TRUE(s.changes.empty());
}

}  // namespace
