#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ContentPaths.h"
#include "FakeConquestManager.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/CloudSaveService.h"
#include "data/ShellLink.h"
#include "data/Storage.h"
#include "platform/Prefs.h"
#include "support/NoConquestLink.h"
#include "support/NoShellLink.h"
#include "support/TestEngine.h"

namespace profile_test {

// The account's cloud slot as a test drives it: signed in or not, every open recorded, reads
// delivered by hand.
class FakeCloud : public CloudSaveService {
public:
    bool signedIn = false;
    int signIns = 0;
    std::vector<bool> opened;  // true: a write

    bool IsUserLoggedIn() const override { return signedIn; }
    void LogInToGooglePlayServices() override { ++signIns; }
    void OpenSave(bool saving) override { opened.push_back(saving); }

    // A read completes with this text.
    void Deliver(std::string text) {
        dataReaded = std::move(text);
        OnSaveLoadedToString.Invoke();
    }
};

// The sound switch and the notices, kept where the fixture reads them.
class FakeShell : public ShellLink {
public:
    using Notices = std::vector<std::pair<std::string, float>>;
    FakeShell(bool& muted, std::vector<bool>& muteCalls, Notices& notices, Notices& alerts)
        : muted_(muted), muteCalls_(muteCalls), notices_(notices), alerts_(alerts) {}
    bool IsMuted() const override { return muted_; }
    void SetMuted(bool m) override {
        muted_ = m;
        muteCalls_.push_back(m);
    }
    void Notify(const std::string& text, float seconds) override { notices_.emplace_back(text, seconds); }
    void Alert(const std::string& text, float seconds) override { alerts_.emplace_back(text, seconds); }

private:
    bool& muted_;
    std::vector<bool>& muteCalls_;
    Notices& notices_;
    Notices& alerts_;
};

// The fake map owner as the store finds it: it gives its territories and has nothing to load,
// update or show.
class FakeMapLink : public testing_support::NoConquestLink {
public:
    explicit FakeMapLink(ConquestManager& map) : map_(map) {}
    engine::Ref<ConquestManager> FindMap() override { return map_; }
    ConquestTerritories* Territories(ConquestManager& m) override { return &m; }

private:
    engine::Ref<ConquestManager> map_;
};

// One run of the game on a data folder of its own: the real catalogue (with its templates
// registered), the store, a fake cloud slot, a fake conquest map of nine territories, a fake
// sound switch and notices (or, with fakeShell off, the null shell link that only keeps the mute
// state it was given). Boot() again is the next run on the same folder.
class ProfileFixture : public ::testing::Test {
protected:
    std::filesystem::path dir = testing_support::FreshDataDir("profile");
    std::shared_ptr<const Catalogue> cat = data_test::RealCatalogue();
    std::unique_ptr<engine::Engine> engine;
    Storage* store = nullptr;
    FakeCloud* cloud = nullptr;
    ConquestManager* map = nullptr;

    std::vector<engine::LogEntry> logged;
    bool muted = false;
    std::vector<bool> muteCalls;
    std::vector<std::pair<std::string, float>> notices;
    std::vector<std::pair<std::string, float>> alerts;
    bool fakeShell = true;

    void SetUp() override { Boot(); }
    void TearDown() override {
        Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    void Shutdown() {
        logListener_.Disconnect();
        store = nullptr;
        cloud = nullptr;
        map = nullptr;
        engine.reset();
    }

    // A fresh run on the same folder; `beforeStart` may change the stored keys first.
    void Boot(const std::function<void(engine::Prefs&)>& beforeStart = {}) {
        Shutdown();
        engine::EngineOptions options;
        options.dataDir = dir;
        options.logToStderr = false;
        engine = std::make_unique<engine::Engine>(options);
        logged.clear();
        muted = false;
        muteCalls.clear();
        notices.clear();
        alerts.clear();
        logListener_ = engine->log().Subscribe([this](const engine::LogEntry& e) { logged.push_back(e); });
        for (const TankKind& k : cat->kinds) {
            for (const std::string* name : {&k.prefabUP, &k.prefabDown, &k.model, &k.dead}) {
                engine->templates().Register(*name, [](engine::GameObject&) {});
            }
        }
        if (beforeStart) beforeStart(engine->prefs());
        engine->Build([&] {
            engine::GameObject& object = engine->CreateGameObject("Storage");
            store = &object.AddComponent<Storage>();
            store->LoadCatalogue(cat, engine->templates());
            cloud = &object.AddComponent<FakeCloud>();
            store->cloudSave = cloud;
            if (fakeShell) {
                store->shellLink = object.AddComponent<FakeShell>(muted, muteCalls, notices, alerts);
            } else {
                store->shellLink = object.AddComponent<testing_support::NoShellLink>();
            }
            map = &engine->CreateGameObject("Map").AddComponent<ConquestManager>();
            for (int i = 0; i < 9; ++i)
                map->texts.push_back(std::to_string(1000 + i) + "/100/2/USA/" + std::to_string(i));
            store->CQMNG = map;
            store->conquestLink = object.AddComponent<FakeMapLink>(*map);
        });
        engine->RunFrame(0.01f);  // the store starts and loads the profile
    }

    // A garage tank of a catalogue kind, its own record.
    std::shared_ptr<Tank> Own(const std::string& kind) {
        const TankKind* k = cat->FindKind(kind);
        EXPECT_NE(k, nullptr) << kind;
        auto tank = Catalogue::MakeTank(*k, engine->templates());
        store->PlayerOwnedTanks.push_back(tank);
        return tank;
    }

    // The preferences file as a next run would read it.
    engine::Prefs OnDisk() {
        static engine::Log quiet;
        quiet.SetEchoToStderr(false);
        return engine::Prefs(quiet, dir / engine::Prefs::kFileName);
    }

    std::vector<std::string> Texts(engine::LogType type) const {
        std::vector<std::string> out;
        for (const auto& e : logged) {
            if (e.type == type) out.push_back(e.text);
        }
        return out;
    }
    std::vector<std::string> Warnings() const { return Texts(engine::LogType::Warning); }
    std::vector<std::string> Errors() const { return Texts(engine::LogType::Error); }

private:
    engine::Connection logListener_;
};

inline std::vector<int32_t> Costs(const Tank::CostList& list) {
    return list ? *list : std::vector<int32_t>{};
}

// Every saved field of two records, one by one.
inline void ExpectSameSavedFields(const Tank& a, const Tank& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.tier, b.tier);
    EXPECT_EQ(a.country, b.country);
    EXPECT_EQ(a.Damage, b.Damage);
    EXPECT_EQ(a.Precision, b.Precision);
    EXPECT_EQ(a.Armor, b.Armor);
    EXPECT_EQ(a.Penetration, b.Penetration);
    EXPECT_EQ(a.ReloadTime, b.ReloadTime);
    EXPECT_EQ(a.Health, b.Health);
    EXPECT_EQ(a.perk1, b.perk1);
    EXPECT_EQ(a.perk2, b.perk2);
    EXPECT_EQ(a.passiveperk, b.passiveperk);
    EXPECT_EQ(a.Price, b.Price);
    EXPECT_EQ(a.RewardForDestroy, b.RewardForDestroy);
    EXPECT_EQ(a.h_upgrade_level, b.h_upgrade_level);
    EXPECT_EQ(a.d_upgrade_level, b.d_upgrade_level);
    EXPECT_EQ(a.p_upgrade_level, b.p_upgrade_level);
    EXPECT_EQ(a.a_upgrade_level, b.a_upgrade_level);
    EXPECT_EQ(a.r_upgrade_level, b.r_upgrade_level);
    EXPECT_EQ(a.aim_upgrade_level, b.aim_upgrade_level);
    EXPECT_EQ(a.IsPremium, b.IsPremium);
    EXPECT_EQ(Costs(a.h_upgrade_cost), Costs(b.h_upgrade_cost));
}

inline void ExpectSameCostLists(const Tank& a, const Tank& b) {
    EXPECT_EQ(Costs(a.h_upgrade_cost), Costs(b.h_upgrade_cost));
    EXPECT_EQ(Costs(a.d_upgrade_cost), Costs(b.d_upgrade_cost));
    EXPECT_EQ(Costs(a.p_upgrade_cost), Costs(b.p_upgrade_cost));
    EXPECT_EQ(Costs(a.a_upgrade_cost), Costs(b.a_upgrade_cost));
    EXPECT_EQ(Costs(a.r_upgrade_cost), Costs(b.r_upgrade_cost));
    EXPECT_EQ(Costs(a.aim_upgrade_cost), Costs(b.aim_upgrade_cost));
}

}  // namespace profile_test
