/*
 * Compares what a transform reports about the world, bit for bit, with what a newly made chain
 * with the same local fields reports. The table test applies a list of changes to a three-level
 * chain, reads the leaf twice, then builds the copy and reads that; a difference means a kept
 * value missed a change. The copy has to be made after the change, since it takes the fields as
 * they are at that moment. A second test checks actual positions and directions at simple angles.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Equal to the bit: a kept sine or cosine must give exactly what working it out again gives.
::testing::AssertionResult SameBits(const char* what, float kept, float fresh) {
    // Comparing the bit patterns is stricter than ==: 0.0 and -0.0 count as different, while a NaN
    // equals a NaN with the same bits.
    if (std::bit_cast<uint32_t>(kept) == std::bit_cast<uint32_t>(fresh)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": " << kept << " where a fresh chain gives " << fresh;
}

// Everything a transform tells about the world, read in one go.
struct Reading {
    // Two readings can be compared index by index because Of adds its values in a fixed order; the
    // names serve the failure message.
    std::vector<std::pair<std::string, float>> values;

    static Reading Of(const Transform& t) {
        Reading r;
        auto add = [&](const std::string& name, float v) { r.values.emplace_back(name, v); };
        auto add3 = [&](const std::string& name, Vec3 v) {
            add(name + ".x", v.x);
            add(name + ".y", v.y);
            add(name + ".z", v.z);
        };
        add3("position", t.position());
        add("rotation", t.rotation());
        add3("lossyScale", t.lossyScale());
        add("up.x", t.up().x);
        add("up.y", t.up().y);
        add("right.x", t.right().x);
        add("right.y", t.right().y);
        add3("TransformPoint", t.TransformPoint({0.3f, -1.7f, 0.5f}));
        add3("InverseTransformPoint", t.InverseTransformPoint({2.5f, 4.25f, -1}));
        return r;
    }
};

void ExpectSame(const Reading& kept, const Reading& fresh) {
    ASSERT_EQ(kept.values.size(), fresh.values.size());
    for (size_t i = 0; i < kept.values.size(); ++i) {
        EXPECT_TRUE(SameBits(kept.values[i].first.c_str(), kept.values[i].second, fresh.values[i].second));
    }
}

struct Fields {
    Vec3 position;
    float rotation;
    Vec3 scale;
};

Fields FieldsOf(const Transform& t) {
    return {t.localPosition, t.localRotation, t.localScale};
}

class TransformTest : public ::testing::Test {
protected:
    Engine engine{testing_support::QuietOptions("transform")};

    GameObject& Make(const char* name, GameObject* parent, Fields f) {
        GameObject& o = engine.CreateGameObject(name, parent);
        o.transform().localPosition = f.position;
        o.transform().localRotation = f.rotation;
        o.transform().localScale = f.scale;
        return o;
    }

    // A chain never read before, with the fields the given one has now, root first.
    const Transform& FreshCopy(const Transform& t) {
        // Walks from the transform up to its root, putting each ancestor in front, so the copies
        // are made root first and each finds its parent ready. The chain holds at least the
        // transform itself, so parent is not null at the end.
        std::vector<const Transform*> chain;
        for (const Transform* at = &t; at; at = at->parent()) chain.insert(chain.begin(), at);
        GameObject* parent = nullptr;
        for (const Transform* at : chain) parent = &Make("copy", parent, FieldsOf(*at));
        return parent->transform();
    }
};

// A child reads its world placement from its own fields and every ancestor's; the fields are public
// and are written straight between reads, so whatever it keeps must follow each write, to the bit.
TEST_F(TransformTest, AChildFollowsEveryChangeOfItsOwnFieldsAndItsAncestors) {
    GameObject& root = Make("root", nullptr, {{1.5f, -2, 0}, 30, {1, 1, 1}});
    GameObject& mid = Make("mid", &root, {{0.25f, 3, 1}, 250, {2, 0.5f, 1}});
    GameObject& leaf = Make("leaf", &mid, {{-1, 0.75f, 0}, -17.5f, {1, 1, 1}});
    GameObject& other = Make("other", nullptr, {{-4, 1, 0}, 200, {0.5f, 0.5f, 1}});
    Transform& r = root.transform();
    Transform& m = mid.transform();
    Transform& l = leaf.transform();

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on one another: each starts from the state the last one left, so moving or
    // dropping one changes what the later ones test. The nextafter steps change a rotation by the
    // smallest amount a float allows, -17.5 to about -17.499998, which a comparison with a
    // tolerance would miss.
    const Step steps[] = {
        {"nothing changed", [] {}},
        {"own rotation, one step of a float", [&] { l.localRotation = std::nextafter(l.localRotation, 1000.f); }},
        {"own position",
         [&] {
             l.localPosition = {2, -0.5f, 0};
         }},
        {"own scale",
         [&] {
             l.localScale = {3, 3, 1};
         }},
        {"parent rotation", [&] { m.localRotation = 95; }},
        {"parent rotation to none", [&] { m.localRotation = 0; }},
        {"parent rotation back", [&] { m.localRotation = 95; }},
        {"parent position", [&] { m.localPosition.x += 0.125f; }},
        {"parent scale, mirrored",
         [&] {
             // The mirror stays on this transform until the last step, so the world setters and
             // the return to this parent below also work through a negative scale.
             m.localScale = {-1, 2, 1};
         }},
        {"root rotation", [&] { r.localRotation = -60; }},
        {"root rotation, one step of a float", [&] { r.localRotation = std::nextafter(r.localRotation, 0.f); }},
        {"root position",
         [&] {
             r.localPosition = {-3, 7, 2};
         }},
        {"root scale",
         [&] {
             r.localScale = {0.5f, 0.5f, 1};
         }},
        {"world rotation set", [&] { l.SetRotation(12); }},
        {"world position set",
         [&] {
             // Where the leaf lands is not checked against (1, 1, 0); the loop only asks that its
             // reads agree with a copy of the local fields it ends up with.
             l.SetPosition({1, 1, 0});
         }},
        {"moved to another parent, local fields kept", [&] { l.SetParent(&other.transform(), false); }},
        {"the old parent turns: no longer an ancestor", [&] { m.localRotation = 180; }},
        {"the new parent turns", [&] { other.transform().localRotation = 33; }},
        {"moved back, world placement kept", [&] { l.SetParent(&m, true); }},
        {"made a root", [&] { l.SetParent(nullptr, true); }},
        {"turned as a root", [&] { l.localRotation = 271; }},
        {"back under the chain", [&] { l.SetParent(&m, false); }},
        {"every field at once",
         [&] {
             r.localRotation = 45;
             m.localRotation = 10;
             l.localRotation = 5;
             m.localScale = {1, 1, 1};
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Read twice: the second read comes from whatever the first one kept.
        const Reading first = Reading::Of(l);
        const Reading again = Reading::Of(l);
        const Reading fresh = Reading::Of(FreshCopy(l));
        ExpectSame(first, fresh);
        ExpectSame(again, fresh);
        // The middle transform is checked too, including while the leaf hangs elsewhere and only
        // the middle one turns.
        ExpectSame(Reading::Of(m), Reading::Of(FreshCopy(m)));
    }
}

// The parent's turn is worked out again when it changes between two reads of one child's world
// position, and with it the child's direction.
TEST_F(TransformTest, ATurnWrittenStraightToTheParentIsSeenByTheNextRead) {
    GameObject& parent = Make("parent", nullptr, {{0, 0, 0}, 90, {1, 1, 1}});
    GameObject& child = Make("child", &parent, {{1, 0, 0}, 0, {1, 1, 1}});
    const Transform& c = child.transform();
    // The child sits one unit along x, so a quarter turn takes it to (0, 1) and its up from (0, 1)
    // to (-1, 0); the tolerance is for the float cosine of 90 degrees, which is not exactly zero.
    EXPECT_NEAR(c.position().x, 0, 1e-6f);
    EXPECT_NEAR(c.position().y, 1, 1e-6f);
    EXPECT_NEAR(c.up().x, -1, 1e-6f);
    parent.transform().localRotation = 180;
    EXPECT_NEAR(c.position().x, -1, 1e-6f);
    EXPECT_NEAR(c.position().y, 0, 1e-6f);
    EXPECT_NEAR(c.up().y, -1, 1e-6f);
    parent.transform().localRotation = 0;
    // At zero degrees sine and cosine are exactly 0 and 1, so no tolerance is needed.
    EXPECT_EQ(c.position(), Vec3(1, 0, 0));
    EXPECT_EQ(c.up(), (Vec2{0, 1}));
    EXPECT_EQ(c.right(), (Vec2{1, 0}));
}

}  // namespace
