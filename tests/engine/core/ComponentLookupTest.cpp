#include <gtest/gtest.h>

#include "core/Engine.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};
struct Sealed final : Component {};
// An interface a component may carry besides Component.
struct Tappable {
    virtual ~Tappable() = default;
};
struct Button : Component, Tappable {};

// Lookups remember per pair of classes what dynamic_cast said; asking twice, on several objects
// and through bases and side interfaces must still give the first matching component.
TEST(ComponentLookup, FindsTheFirstComponentOfTheClassOrOfASubclass) {
    Engine e{testing_support::QuietOptions("lookup")};
    GameObject& mixed = e.CreateGameObject("mixed");
    auto& other = mixed.AddComponent<Other>();
    auto& derived = mixed.AddComponent<Derived>();
    auto& base = mixed.AddComponent<Base>();
    auto& button = mixed.AddComponent<Button>();
    GameObject& plain = e.CreateGameObject("plain");
    auto& plainBase = plain.AddComponent<Base>();

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(mixed.GetComponent<Base>(), &derived) << "a subclass counts, in component order";
        EXPECT_EQ(mixed.GetComponent<Derived>(), &derived);
        EXPECT_EQ(mixed.GetComponent<Other>(), &other);
        EXPECT_EQ(mixed.GetComponent<Sealed>(), nullptr);
        EXPECT_EQ(mixed.GetComponent<Tappable>(), static_cast<Tappable*>(&button));
        EXPECT_EQ(mixed.GetComponent<Component>(), &other);
        EXPECT_EQ(mixed.GetComponents<Base>(), (std::vector<Base*>{&derived, &base}));
        EXPECT_EQ(plain.GetComponent<Derived>(), nullptr) << "a base is not its subclass";
        EXPECT_EQ(plain.GetComponent<Base>(), &plainBase);
        EXPECT_EQ(plain.GetComponent<Tappable>(), nullptr);
    }
    e.Destroy(&derived);
    EXPECT_EQ(mixed.GetComponent<Base>(), &base) << "one asked to go is passed over";
}

}  // namespace
