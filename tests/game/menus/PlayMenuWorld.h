#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Backend.h"
#include "core/Engine.h"
#include "data/CloudSaveService.h"
#include "data/CloudText.h"
#include "data/Storage.h"
#include "game/data/ContentPaths.h"
#include "menus/ContractsMainMenu.h"
#include "menus/ContractsMenuScript.h"
#include "menus/MainMenuScript.h"
#include "menus/PlayMenuScript.h"
#include "menus/PreparingSceneScript.h"
#include "menus/SiegePrepareScene.h"
#include "menus/TankCHoosePanel.h"
#include "menus/TutorialPlayMenu.h"
#include "menus/TutorialPlayMenu2.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "shell/AndroidMenuManager.h"
#include "shell/LoadingSellect.h"
#include "support/StandAloneStore.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace play_menu_test {

// A signed-in account that counts the cloud copies written to it.
class CountingCloud final : public CloudSaveService {
public:
    int writes = 0;
    bool IsUserLoggedIn() const override { return true; }
    void LogInToGooglePlayServices() override {}
    void OpenSave(bool saving) override {
        if (saving) ++writes;
    }
};

// Feeds a test's keys at the point of the frame where the platform's events arrive.
class KeyFeed final : public engine::Backend {
public:
    std::function<void(engine::Input&)> next;
    void PollEvents(engine::Engine& e) override {
        if (!next) return;
        auto feed = std::move(next);
        next = nullptr;
        feed(e.input());
    }
    void Render(engine::Engine&) override {}
};

// The menu scene's panels wired the way the scene wires them, without their looks: the main and
// play menus, the first-run panels inside the play menu, the contract region menu, level grid and
// preparation panel, the siege panel, each panel with its owned-tank chooser, the main menu's
// credits and account panels, the background scenery and the back key. A store with the authored
// catalogue lives above them.
class PlayMenuWorld : public ::testing::Test {
protected:
    PlayMenuWorld() {
        auto backend = std::make_unique<KeyFeed>();
        keys = backend.get();
        engine.SetBackend(std::move(backend));
        // The tutorial battle and the loading scene are only addressed here, never built.
        engine.scenes().Register("Menu", [](engine::Scene&) {});
        engine.scenes().Register(LoadingSellect::kLoadingScene, [](engine::Scene&) {});
    }

    void SetUp() override {
        ASSERT_EQ(Storage::instance, nullptr) << "a store leaked from an earlier test";
        LoadingSellect::sceneIndex = 0;
        LoadingSellect::loadFromName = false;
        LoadingSellect::delay = 0;
        engine.Build([&] {
            engine::GameObject& o = engine.CreateGameObject("Storage");
            store = &o.AddComponent<Storage>();
            store->LoadCatalogue(data_test::RealCatalogue(), engine.templates());
            cloud = &o.AddComponent<CountingCloud>();
            store->cloudSave = cloud;
            testing_support::LinkToNothing(*store);
        });
        engine.RunFrames(1);
    }

    // Whether the profile has been written since the start or the last ForgetWrites.
    bool ProfileWritten() { return engine.prefs().GetInt("money", kForgotten) == store->PlayerMoney; }
    void ForgetWrites() { engine.prefs().SetInt("money", kForgotten); }
    // Cloud copies asked for: written, or refused for want of the conquest map, which the cloud
    // copy must carry and which this world does not have.
    int CloudCopies() const { return cloud->writes + refusedCopies; }

    // The panels of a menu scene that starts now, after the profile has started (a battle may
    // have been settled meanwhile); one frame lets them start.
    void StartMenuScene() {
        engine.Build([&] {
            background = &Object("Background");
            mainMenu = &Object("MainMenu").AddComponent<MainMenuScript>();
            version = &Object("Version", &mainMenu->gameObject()).AddComponent<engine::Label>();
            credits = &Object("Credits", &mainMenu->gameObject(), false);
            account = &Object("Account", &mainMenu->gameObject(), false);
            confirmSave = &Object("ConfirmSave", account, false);

            playMenu = &Object("PlayMenu", nullptr, false).AddComponent<PlayMenuScript>();
            BuildGameModes();
            BuildNationChoice();
            BuildModeExplanation();
            backKey = &Object("BackKey").AddComponent<AndroidMenuManager>();
        });
        mainMenu->PlayButoonScene = playMenu->gameObject();
        mainMenu->pms = playMenu;
        mainMenu->contracts = grid;
        mainMenu->version = version;
        mainMenu->backenv = background;
        playMenu->main_menu = mainMenu->gameObject();
        playMenu->levels = regions->gameObject();
        playMenu->siege = siegePanel->gameObject();
        regions->playmenu = playMenu;
        siegePanel->PMS = playMenu;
        playMenu->backenv = background;
        playMenu->tutorialObject = nations->gameObject();
        playMenu->tutorialObjectSecond = explanation->gameObject();
        backKey->Mmenu = mainMenu->gameObject();
        backKey->Credits = credits;
        backKey->AccPanel = account;
        backKey->ConfirmSave = confirmSave;
        backKey->BackgroundEnv = background;
        backKey->PlayMenu = playMenu->gameObject();
        backKey->ContractsMenu = grid->gameObject();
        backKey->ContractsMenuMain = regions->gameObject();
        backKey->PrepareScene = prepare->gameObject();
        backKey->PrepareScene_tcpanel = prepareChooser->gameObject();
        backKey->SiegePrepareScene = siegePanel->gameObject();
        backKey->SiegePrepareScene_tcpanel = siegeChooser->gameObject();
        engine.RunFrames(1);
    }

    // A conquest map with two interface objects and the two cameras, the menu camera on.
    void AddConquest() {
        engine.Build([&] {
            conquestMap = &Object("ConquestMap", nullptr, false);
            for (const char* name : {"ConquestScreen", "ConquestTutorialHint"}) {
                conquestUi.push_back(&Object(name, nullptr, false));
            }
            conquestCamera = &Object("ConquestCamera", nullptr, false);
            menuCamera = &Object("MenuCamera");
        });
        playMenu->CQMap = conquestMap;
        for (engine::GameObject* o : conquestUi) playMenu->CQUI.emplace_back(o);
        playMenu->CQCamera = conquestCamera;
        playMenu->MAINCamera = menuCamera;
    }

    void Frame(std::function<void(engine::Input&)> feed = {}) {
        keys->next = std::move(feed);
        engine.RunFrame(engine.options().frameTime);
    }
    // The back key goes down and comes up within one frame, as a tap of the phone's key does.
    void Back() {
        Frame([](engine::Input& in) {
            in.PressKey(engine::Key::Escape);
            in.ReleaseKey(engine::Key::Escape);
        });
    }

    static bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    // The menu scene's panels that are shown, in a fixed order.
    std::vector<std::string> ShownPanels() const {
        std::vector<std::string> out;
        for (const engine::GameObject* o :
             {&mainMenu->gameObject(), credits, account, confirmSave, &playMenu->gameObject(), &nations->gameObject(),
              secondStage, &explanation->gameObject(), &regions->gameObject(), &grid->gameObject(),
              &prepare->gameObject(), &prepareChooser->gameObject(), &siegePanel->gameObject(),
              &siegeChooser->gameObject(), background}) {
            if (Shown(o)) out.push_back(o->name());
        }
        return out;
    }
    static bool Interactable(const engine::Button* b) { return b->interactable; }

    static constexpr int32_t kForgotten = -424242;

    engine::Engine engine{testing_support::QuietOptions("menus")};
    KeyFeed* keys = nullptr;
    Storage* store = nullptr;
    CountingCloud* cloud = nullptr;
    int refusedCopies = 0;
    engine::Connection refusals = engine.log().Subscribe([this](const engine::LogEntry& e) {
        if (e.type == engine::LogType::Error && e.text.starts_with(CloudText::kValidationFailed)) ++refusedCopies;
    });

    engine::GameObject* background = nullptr;
    MainMenuScript* mainMenu = nullptr;
    engine::Label* version = nullptr;
    engine::GameObject* credits = nullptr;
    engine::GameObject* account = nullptr;
    engine::GameObject* confirmSave = nullptr;
    PlayMenuScript* playMenu = nullptr;
    ContractsMainMenu* regions = nullptr;
    ContractsMenuScript* grid = nullptr;
    PreparingSceneScript* prepare = nullptr;
    TankCHoosePanel* prepareChooser = nullptr;
    SiegePrepareScene* siegePanel = nullptr;
    TankCHoosePanel* siegeChooser = nullptr;
    AndroidMenuManager* backKey = nullptr;

    TutorialPlayMenu* nations = nullptr;
    engine::Label* nationsMain = nullptr;
    engine::Label* countryName = nullptr;
    engine::Label* description = nullptr;
    engine::Button* germany = nullptr;
    engine::Button* ussr = nullptr;
    engine::Button* usa = nullptr;
    engine::Button* choose = nullptr;
    engine::GameObject* secondStage = nullptr;

    TutorialPlayMenu2* explanation = nullptr;
    engine::Label* page = nullptr;
    engine::Label* page2 = nullptr;

    engine::GameObject* conquestMap = nullptr;
    std::vector<engine::GameObject*> conquestUi;
    engine::GameObject* conquestCamera = nullptr;
    engine::GameObject* menuCamera = nullptr;

private:
    engine::GameObject& Object(const std::string& name, engine::GameObject* parent = nullptr, bool shown = true) {
        engine::GameObject& o = engine.CreateGameObject(name, parent);
        o.SetActive(shown);
        return o;
    }
    engine::Label& Text(const std::string& name, engine::GameObject& parent) {
        return Object(name, &parent).AddComponent<engine::Label>();
    }
    engine::Button& Button(const std::string& name, engine::GameObject& parent) {
        return Object(name, &parent).AddComponent<engine::Button>();
    }
    // Linked the way the scene links them: region menu -> level grid -> preparation panel.
    void BuildGameModes() {
        regions = &Object("Regions", nullptr, false).AddComponent<ContractsMainMenu>();
        grid = &Object("LevelGrid", nullptr, false).AddComponent<ContractsMenuScript>();
        prepare = &Object("Prepare", nullptr, false).AddComponent<PreparingSceneScript>();
        prepareChooser = &Object("PrepareChooser", nullptr, false).AddComponent<TankCHoosePanel>();
        siegePanel = &Object("Siege", nullptr, false).AddComponent<SiegePrepareScene>();
        siegeChooser = &Object("SiegeChooser", nullptr, false).AddComponent<TankCHoosePanel>();
        regions->contracts_select = grid;
        grid->contractsmenu = regions;
        grid->prepareScene = prepare;
        prepare->CMM = regions;
        prepare->choosetankobj = prepareChooser;
        prepareChooser->preparingscene = prepare;
        siegePanel->choosetankobj = siegeChooser;
        siegeChooser->SPS = siegePanel;
    }
    void BuildNationChoice() {
        engine::GameObject& panel = Object("NationChoice", &playMenu->gameObject(), false);
        nations = &panel.AddComponent<TutorialPlayMenu>();
        nationsMain = &Text("Main", panel);
        nationsMain->text = "Choose your nation";
        countryName = &Text("CountryName", panel);
        description = &Text("Description", panel);
        germany = &Button("Germany", panel);
        ussr = &Button("USSR", panel);
        usa = &Button("USA", panel);
        choose = &Button("Choose", panel);
        secondStage = &Object("SecondStage", &panel, false);
        nations->main = nationsMain;
        nations->Countryname = countryName;
        nations->description = description;
        nations->GERMANY = germany;
        nations->USSR = ussr;
        nations->USA = usa;
        nations->ChooseButon = choose;
        nations->secondstage = secondStage;
    }
    void BuildModeExplanation() {
        engine::GameObject& panel = Object("ModeExplanation", &playMenu->gameObject(), false);
        explanation = &panel.AddComponent<TutorialPlayMenu2>();
        page = &Text("Main", panel);
        page2 = &Text("Main2", panel);
        explanation->main = page;
        explanation->main2 = page2;
        explanation->pms = playMenu;
    }
};

}  // namespace play_menu_test
