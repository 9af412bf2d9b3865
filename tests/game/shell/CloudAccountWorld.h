#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "conquest/ConquestManager.h"
#include "core/Engine.h"
#include "data/ConquestTerritories.h"
#include "data/Storage.h"
#include "game/data/ContentPaths.h"
#include "platform/LocalAccount.h"
#include "shell/AccountPanel.h"
#include "shell/ConfirmPanel.h"
#include "shell/GoogleServicesManager.h"
#include "shell/Notifications.h"
#include "support/NoConquestLink.h"
#include "support/NoShellLink.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace cloud_test {

// The store's sound switch keeps what it was given; its notices go to the live Notifications.
class NoticesLink : public testing_support::NoShellLink {
public:
    void Notify(const std::string& text, float seconds) override {
        if (Notifications::instance) Notifications::instance->AddNotification(text, seconds);
    }
};

// The store finds the world's map owner and takes the world's territories for it.
class TerritoriesLink : public testing_support::NoConquestLink {
public:
    TerritoriesLink(ConquestManager& map, ConquestTerritories& territories) : map_(map), territories_(territories) {}
    engine::Ref<ConquestManager> FindMap() override { return map_; }
    ConquestTerritories* Territories(ConquestManager& /*map*/) override { return &territories_; }

private:
    engine::Ref<ConquestManager> map_;
    ConquestTerritories& territories_;
};

// Nine territories as text records; a read puts a record back at its index.
class Territories final : public ConquestTerritories {
public:
    std::vector<std::string> texts;
    Territories() {
        // Gives "100/50/2/USA/0" up to "108/50/2/USA/8", the last field being the index.
        for (int i = 0; i < 9; ++i) texts.push_back(std::to_string(100 + i) + "/50/2/USA/" + std::to_string(i));
    }
    int32_t TerritoryCount() const override { return static_cast<int32_t>(texts.size()); }
    std::string SerializeTerritory(int32_t i) const override { return texts.at(static_cast<size_t>(i)); }
    void DeserialzieTerritory(const std::string& x) override {
        // For "999/1/3/YOU/4" the part after the last slash is 4, so the whole text replaces
        // texts[4]. A last field that is no number, or an index past the end, throws.
        const size_t last = x.rfind('/');
        texts.at(std::stoul(x.substr(last + 1))) = x;
    }
};

// The run's long-lived services as the menu scene makes them: the account service over the local
// account of the engine's data folder, the store (with a conquest map) that signs in from it, the
// notices (kept in their queue: no view), and the account panel with its four buttons and the
// question it asks before a save or a load.
class CloudAccountWorld : public ::testing::Test {
protected:
    engine::EngineOptions options = testing_support::QuietOptions("cloud");
    std::unique_ptr<engine::Engine> engine;
    GoogleServicesManager* services = nullptr;
    Storage* store = nullptr;
    Notifications* notices = nullptr;
    AccountPanel* panel = nullptr;
    ConfirmPanel* question = nullptr;
    Territories territories;
    std::vector<engine::LogEntry> logged;

    void SetUp() override {
        ASSERT_EQ(GoogleServicesManager::instance, nullptr) << "left over from an earlier test";
        ASSERT_EQ(Storage::instance, nullptr) << "left over from an earlier test";
    }
    // The engine must go before the members declared after it: territories, logged and listener_
    // would otherwise be destroyed first, while callbacks in the engine still point at the
    // fixture.
    void TearDown() override { Shutdown(); }

    void Shutdown() {
        listener_.Disconnect();
        engine.reset();
        services = nullptr;
        store = nullptr;
        notices = nullptr;
        panel = nullptr;
        question = nullptr;
    }

    // One run on the data folder; `prefs` may set keys before the store starts.
    void Boot(const std::function<void(engine::Prefs&)>& prefs = {}) {
        Shutdown();
        engine = std::make_unique<engine::Engine>(options);
        logged.clear();
        listener_ = engine->log().Subscribe([this](const engine::LogEntry& e) { logged.push_back(e); });
        if (prefs) prefs(engine->prefs());
        engine->Build([&] {
            services = &engine->CreateGameObject("GoogleServicesManager").AddComponent<GoogleServicesManager>();
            services->clock = [] { return std::time_t{1800000000}; };
        });
        engine->Build([&] {
            notices = &engine->CreateGameObject("Notifications").AddComponent<Notifications>();
            notices->notifyAboutErrors = true;
            engine::GameObject& o = engine->CreateGameObject("Storage");
            store = &o.AddComponent<Storage>();
            store->LoadCatalogue(data_test::RealCatalogue(), engine->templates());
            store->cloudSave = GoogleServicesManager::instance;
            store->shellLink = o.AddComponent<NoticesLink>();
            store->CQMNG = &engine->CreateGameObject("Map").AddComponent<ConquestManager>();
            store->conquestLink = o.AddComponent<TerritoriesLink>(*store->CQMNG, territories);

            engine::GameObject& p = engine->CreateGameObject("Account");
            panel = &p.AddComponent<AccountPanel>();
            panel->LogInBtn = &engine->CreateGameObject("LogIn", &p).AddComponent<engine::Button>();
            panel->LogOutBtn = &engine->CreateGameObject("LogOut", &p).AddComponent<engine::Button>();
            panel->SaveBtn = &engine->CreateGameObject("Save", &p).AddComponent<engine::Button>();
            panel->LoadBtn = &engine->CreateGameObject("Load", &p).AddComponent<engine::Button>();

            engine::GameObject& q = engine->CreateGameObject("Confirm", &p);
            question = &q.AddComponent<ConfirmPanel>();
            question->title = &engine->CreateGameObject("Title", &q).AddComponent<engine::Label>();
            question->question = &engine->CreateGameObject("Question", &q).AddComponent<engine::Label>();
            question->yesButton = &engine->CreateGameObject("Yes", &q).AddComponent<engine::Button>();
            question->noButton = &engine->CreateGameObject("No", &q).AddComponent<engine::Button>();
            q.SetActive(false);
            panel->question = question;
        });
        engine->RunFrame(0.01f);
    }

    // Which of sign in, sign out, save and load can be pressed.
    std::vector<bool> Pressable() const {
        return {panel->LogInBtn->interactable, panel->LogOutBtn->interactable, panel->SaveBtn->interactable,
                panel->LoadBtn->interactable};
    }
    std::vector<std::string> Notices() const {
        std::vector<std::string> out;
        for (const Notification& n : notices->notifications) out.push_back(n.message);
        return out;
    }
    std::vector<std::string> Logged(engine::LogType type) const {
        std::vector<std::string> out;
        for (const auto& e : logged) {
            if (e.type == type) out.push_back(e.text);
        }
        return out;
    }
    // Follows options.dataDir, not the running engine: after changing the folder, call Boot before
    // using the slot.
    std::filesystem::path SlotFile() const { return options.dataDir / "account" / "Kestrava.slot"; }
    // A missing file gives an empty string, which a JSON parse then rejects by throwing.
    std::string SlotBytes() const {
        std::ifstream in(SlotFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A slot of ours holding this text.
    void WriteSlot(const std::string& data, double played = 10) {
        std::filesystem::create_directories(SlotFile().parent_path());
        // Replaces any earlier slot. The temporary stream closes at the end of the statement, so
        // the text is in the file before a test loads it.
        std::ofstream(SlotFile(), std::ios::binary)
            << engine::SlotFile::Format({"Kestrava", "Saved at: x", played, data});
    }

private:
    engine::Connection listener_;
};

}  // namespace cloud_test
