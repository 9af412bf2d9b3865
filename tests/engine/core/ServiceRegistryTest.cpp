#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Engine.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

struct Counter {
    int uses = 0;
};

// Where the services below note their end: the test's own list, which outlives the engine.
struct Journal {
    std::vector<std::string>* out = nullptr;
};

// Made from its engine; notes its end in the journal, when one was made before it.
template <int N>
struct Noted {
    explicit Noted(Engine& e) : engine(e) {}
    ~Noted() {
        if (auto* out = engine.service<Journal>().out) out->push_back("service " + std::to_string(N));
    }
    Engine& engine;
};

// Talks to a service while its object goes with the engine.
class UsesService : public Component {
public:
    void OnDestroy() override {
        if (auto* out = engine().service<Journal>().out) out->push_back("object");
    }
};

TEST(ServiceRegistryTest, OneOfEachTypePerEngineMadeOnFirstUse) {
    Engine a{testing_support::QuietOptions("services-a")}, b{testing_support::QuietOptions("services-b")};
    Counter& counter = a.service<Counter>();
    ++counter.uses;
    EXPECT_EQ(&a.service<Counter>(), &counter);
    EXPECT_EQ(a.service<Counter>().uses, 1);
    EXPECT_NE(&b.service<Counter>(), &counter) << "each engine has its own";
    EXPECT_EQ(b.service<Counter>().uses, 0);
    EXPECT_EQ(&a.service<Noted<1>>().engine, &a) << "made from its own engine";
    EXPECT_EQ(&b.service<Noted<1>>().engine, &b);
    EXPECT_NE(static_cast<void*>(&a.service<Noted<2>>()), static_cast<void*>(&a.service<Noted<1>>())) << "one per type";
}

TEST(ServiceRegistryTest, ServicesGoWithTheirEngineAfterItsObjectsTheLastMadeFirst) {
    std::vector<std::string> gone;
    {
        Engine e{testing_support::QuietOptions("services-end")};
        e.service<Journal>().out = &gone;
        e.service<Noted<1>>();
        e.service<Noted<2>>();
        e.CreateGameObject("user").AddComponent<UsesService>();
        e.RunFrames(1);
        EXPECT_TRUE(gone.empty());
    }
    EXPECT_EQ(gone, (std::vector<std::string>{"object", "service 2", "service 1"}));
}

}  // namespace
