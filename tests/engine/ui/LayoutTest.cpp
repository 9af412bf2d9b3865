/*
 * Checks where RectTransforms end up and how text is split into lines and links. The first two
 * tests build objects in a scene and read rect() right after changing fields, with no frame in
 * between, so it must follow the current fields of the object and its parents. The text tests need
 * no scene: they run a table of inputs through Build or Parse and turn the resulting offsets into
 * values that can be compared.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "render/Camera.h"
#include "ui/RectTransform.h"
#include "ui/TextLayout.h"
#include "ui/TextMarkup.h"

using namespace engine;

namespace {

void ExpectRect(RectF got, RectF want, const std::string& what) {
    EXPECT_FLOAT_EQ(got.x, want.x) << what;
    EXPECT_FLOAT_EQ(got.y, want.y) << what;
    EXPECT_FLOAT_EQ(got.w, want.w) << what;
    EXPECT_FLOAT_EQ(got.h, want.h) << what;
}

// The size is the parent's span between the anchors plus sizeDelta. The place is the pivot's point
// within that span, plus the offset, less the pivot's share of the size. In the inset case the
// width is 400 - 40 = 360 and x is 100 + 200 - 180 = 120; in the bottom centre case y is 200 + 600
// + 30 - 40 = 790.
TEST(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectInItsParent) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        RectF want;
    };
    // Parent: x 100, y 200, 400 x 600.
    const Case cases[] = {
        {"stretch fills", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200, 400, 600}},
        {"stretch with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {120, 230, 360, 540}},
        {"centre anchor centre pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {250, 475, 100, 50}},
        {"top-left, pivot top-left, offset", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {110, 220, 50, 60}},
        {"bottom-right corner, pivot bottom-right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {50, 60}, {440, 720, 50, 60}},
        {"bottom centre, pivot bottom, y down positive",
         {0.5f, 1},
         {0.5f, 1},
         {0.5f, 1},
         {0, 30},
         {80, 40},
         {260, 790, 80, 40}},
        {"top stretch strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 120}, {100, 200, 400, 120}},
        {"right half", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {300, 200, 200, 600}},
    };
    ui_test::UiScene s;
    GameObject& parent = s.Add("Parent", nullptr, 100, 200, 400, 600);
    auto& rt = s.engine.CreateGameObject("Child", &parent).AddComponent<RectTransform>();
    for (const Case& c : cases) {
        // One child serves all the cases, so each case sets all five fields and nothing carries
        // over.
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.position;
        rt.sizeDelta = c.size;
        ExpectRect(rt.rect(), c.want, c.name);
    }
}

TEST(RectTransformTest, HelpersAndNestingFollowParentsUpToTheCanvas) {
    ui_test::UiScene s;
    GameObject& panel = s.Add("Panel", nullptr, 0, 0, 0, 0);
    panel.GetComponent<RectTransform>()->Stretch(48);
    ExpectRect(panel.GetComponent<RectTransform>()->rect(), {48, 48, 984, 1824}, "stretch by safe margin");

    GameObject& box = s.Add("Box", &panel, 24, 48, 200, 100);
    ExpectRect(box.GetComponent<RectTransform>()->rect(), {72, 96, 200, 100}, "set rect inside a stretched parent");

    auto& inner = s.engine.CreateGameObject("Inner", &box).AddComponent<RectTransform>();
    // Left, top, right, bottom: in the box of 200 x 100 at 72, 96 this leaves 160 x 40 at 82, 116.
    inner.Stretch({10, 20, 30, 40});
    ExpectRect(inner.rect(), {82, 116, 160, 40}, "uneven margins");
    // The anchor serves as the pivot too. The box's bottom centre is 172, 196, so x is 172 - 30 =
    // 142 and y is 196 - 8 - 20 = 168.
    inner.Place({0.5f, 1}, {0, -8}, {60, 20});
    ExpectRect(inner.rect(), {142, 168, 60, 20}, "placed on the bottom edge");

    // Moving the panel moves everything under it.
    panel.GetComponent<RectTransform>()->anchoredPosition.x += 100;
    ExpectRect(inner.rect(), {242, 168, 60, 20}, "after moving the grandparent");

    // A world canvas lays its children out in its own box around its world position.
    auto& camObj = s.engine.CreateGameObject("Camera");
    camObj.AddComponent<Camera>();
    auto [worldObj, world] = s.AddCanvas("Bar", 0);
    world->worldSpace = true;
    world->worldSize = {200, 40};
    worldObj->transform().SetPosition({1, 2, 0});
    // The wanted rect is built from the camera's own answer, so the check does not depend on how
    // the camera is set up.
    const Vec2 at = Camera::main(s.engine).WorldToCanvas({1, 2});
    ExpectRect(world->canvasRect(), {at.x - 100, at.y - 20, 200, 40}, "world canvas");
    // A new RectTransform with no field set is expected to cover its parent's whole rect.
    auto& fill = s.engine.CreateGameObject("Fill", worldObj).AddComponent<RectTransform>();
    ExpectRect(fill.rect(), world->canvasRect(), "child of a world canvas");
}

TEST(TextLayoutTest, BreaksOnlyBetweenWords) {
    // Every byte 10 units wide: widths are easy to read off.
    const TextLayout::Measure measure = [](std::string_view s) { return 10.f * static_cast<float>(s.size()); };
    struct Case {
        const char* text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one two three", 1000, true, {"one two three"}},
        {"one two three", 70, true, {"one two", "three"}},
        {"one two three", 69, true, {"one", "two", "three"}},
        // A word wider than the box keeps its own line whole instead of being cut.
        {"a extraordinary b", 50, true, {"a", "extraordinary", "b"}},
        {"first\nsecond line", 1000, true, {"first", "second line"}},
        {"first\n\nthird", 1000, true, {"first", "", "third"}},
        // A carriage return before the line feed is part of the break, wrapped or not.
        {"first\r\nsecond", 1000, true, {"first", "second"}},
        {"first\r\nsecond", 1000, false, {"first", "second"}},
        {"one two\r\n\r\nthree", 70, true, {"one two", "", "three"}},
        {"no wrap at all here", 50, false, {"no wrap at all here"}},
        {"two  spaces", 50, true, {"two", "spaces"}},
        {"", 100, true, {""}},
    };
    for (const Case& c : cases) {
        // A line that fits exactly stays whole: "one two" is 7 bytes or 70 units, so it fits in 70
        // and breaks at 69. Spaces at a break belong to neither line, and empty text still gives
        // one empty line.
        const TextLayout layout = TextLayout::Build(c.text, c.width, c.wrap, 12, measure);
        std::vector<std::string> got;
        for (const auto& line : layout.lines)
            got.emplace_back(std::string_view(c.text).substr(line.begin, line.end - line.begin));
        EXPECT_EQ(got, c.lines) << '"' << c.text << "\" in " << c.width;
        // Blank lines count towards the height, so "first", a blank and "third" make 3 * 12 = 36.
        EXPECT_FLOAT_EQ(layout.height(), 12.f * static_cast<float>(c.lines.size())) << c.text;
    }
}

TEST(TextMarkupTest, LinkTagsAreShownWithoutTagsAndRemembered) {
    struct Case {
        const char* text;
        const char* plain;
        // Begin, end and id. The offsets are into the plain text, not the source, and the end is
        // one past the last byte: "our site" starts at 4 in "see our site!" and is 8 long, so it
        // ends at 12.
        std::vector<std::tuple<size_t, size_t, std::string>> links;
    };
    const Case cases[] = {
        {"plain text", "plain text", {}},
        {"see <link=https://a.b/c>our site</link>!", "see our site!", {{4, 12, "https://a.b/c"}}},
        {"<link=\"quoted id\">x</link>", "x", {{0, 1, "quoted id"}}},
        {"<link=a>1</link> and <link=b>2</link>", "1 and 2", {{0, 1, "a"}, {6, 7, "b"}}},
        {"open <link=a>to the end", "open to the end", {{5, 15, "a"}}},
        {"broken <link=a never closed", "broken <link=a never closed", {}},
        {"empty <link=a></link>.", "empty .", {}},
    };
    for (const Case& c : cases) {
        // A link left open runs to the end of the text, a tag without its closing bracket stays as
        // plain text, and a link around nothing is dropped.
        const TextMarkup m = TextMarkup::Parse(c.text);
        EXPECT_EQ(m.plain, c.plain) << c.text;
        std::vector<std::tuple<size_t, size_t, std::string>> got;
        for (const auto& l : m.links) got.emplace_back(l.begin, l.end, l.id);
        EXPECT_EQ(got, c.links) << c.text;
    }
}

}  // namespace
