/*
 * Builds a working contract and siege menu on top of a battle world, so that tests can click
 * through it without loading the real scene. The constructor fills the store first and then
 * creates the panels in one Build call, in an order that matters: later builders link to the play
 * menu, regions and grid made before them. Clicks travel from a button's listener to a method of
 * its panel, which finds its neighbours through the links set here. Tests reach the buttons with
 * At and ButtonOf and read the outcome with Text, SlotText and Shown.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "data/Storage.h"
#include "game/battle/BattleWorld.h"
#include "menus/CSBs.h"
#include "menus/ConquestTankChooser.h"
#include "menus/ContractsMainMenu.h"
#include "menus/ContractsMenuScript.h"
#include "menus/PSBS.h"
#include "menus/PlayMenuScript.h"
#include "menus/PreparingSceneScript.h"
#include "menus/SiegePrepareScene.h"
#include "menus/TankCHoosePanel.h"
#include "menus/contractbuttonscript.h"
#include "shell/LoadingSellect.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/UiStyle.h"

namespace menus_test {

// The contract and siege road of the menu scene wired by hand, the way the scene wires it: the
// region menu, the level grid with 30 buttons, both preparation panels (slots, PLAY, CLEAR) with
// their choosers of 24 buttons, and a conquest-style chooser button. The store, the tank templates and a battle
// director to hand off to come from the battle tests' world. The ladder pays 1000 x Level and
// level L has 3 + L % 3 enemies; only level 1 is unlocked.
class MenusWorld {
public:
    // Must stay the first member: engine and store below are references into it and are
    // initialised in declaration order.
    battle_test::BattleWorld w;
    engine::Engine& engine = w.engine;
    Storage& store = *w.store;

    // These pointers do not own anything; the components belong to game objects of the engine.
    // They stay null until the Build call in the constructor has run.
    PlayMenuScript* playMenu = nullptr;
    ContractsMainMenu* regions = nullptr;
    ContractsMenuScript* grid = nullptr;
    // In ladder order: level button i shows the contract at list position i.
    std::vector<contractbuttonscript*> levelButtons;
    PreparingSceneScript* prep = nullptr;
    TankCHoosePanel* prepChooser = nullptr;
    SiegePrepareScene* siege = nullptr;
    TankCHoosePanel* siegeChooser = nullptr;
    // A chooser button as the conquest map holds it: no tcp, a conquest chooser instead.
    CSBs* conquestButton = nullptr;
    ConquestTankChooser* conquest = nullptr;

    // Button listeners capture this, so the world has to stay at one address for as long as its
    // buttons can be clicked.
    MenusWorld() {
        store.SummerLevelStats.resize(30);
        for (int i = 0; i < 30; ++i) {
            Contract& c = store.SummerLevelStats[size_t(i)];
            c.Level = i + 1;
            c.Reward = 1000 * (i + 1);
            // Level 1 gets 4 enemies, level 2 gets 5 and level 3 gets 3, then the pattern repeats.
            // Level 2 therefore holds E2-0 to E2-4 with health 500 to 540.
            for (int k = 0; k < 3 + (i + 1) % 3; ++k) {
                c.enemies.push_back(w.Record("E" + std::to_string(i + 1) + "-" + std::to_string(k), 500 + 10 * k));
            }
        }
        store.SummerLevelStats[0].unlocked = true;
        // better_aim is listed twice with different icons, so a test can tell which entry a lookup
        // by name takes. Dodge does the same among the active perks, with another perk in between.
        store.PassivePerks = {
            {"better_aim", "icon-aim"}, {"better_aim", "icon-aim-second"}, {"faster_reload", "icon-reload"}};
        store.ActivePerks = {{"Dodge", "icon-dodge-old"}, {"smoke", "icon-smoke"}, {"Dodge", "icon-dodge"}};

        engine.Build([&] {
            playMenu = &engine.CreateGameObject("PlayMenu").AddComponent<PlayMenuScript>();
            playMenu->gameObject().SetActive(false);
            BuildRegions();
            BuildGrid();
            BuildPreparation();
            BuildSiege();
            // Left active, unlike the two tank choosers of the preparation panels, which start
            // hidden.
            auto& cq = engine.CreateGameObject("ConquestChooser");
            conquest = &cq.AddComponent<ConquestTankChooser>();
            conquestButton = &ChooserButton(cq, "Button");
            conquestButton->tcpCQ = conquest;
        });
    }

    // n owned tanks "Tank 1".."Tank n" with health 100 x k, in garage order.
    TankList Own(int n) {
        // Each call replaces the garage instead of adding to it, and Own(0) empties it. The list
        // is returned by value, so later changes to the garage list do not alter what the test
        // holds.
        store.PlayerOwnedTanks.clear();
        for (int k = 1; k <= n; ++k) store.PlayerOwnedTanks.push_back(w.Record("Tank " + std::to_string(k), 100 * k));
        return store.PlayerOwnedTanks;
    }

    // Chooser button at grid position i (row i / 3, column i % 3).
    static CSBs& At(TankCHoosePanel& chooser, size_t i) {
        // Undoes the round-robin filling in Chooser: i = 7 gives column 1, row 2, which is
        // secondVertical[2]. Nothing checks the range, so i must stay below 24.
        const std::vector<engine::Ref<CSBs>>* columns[] = {&chooser.firstVertical, &chooser.secondVertical,
                                                           &chooser.thirdVertical};
        return *(*columns[i % 3])[i / 3];
    }
    // The component must sit on the same object as a Button, since the result is dereferenced
    // unchecked.
    static engine::Button& ButtonOf(const engine::Component& c) { return *c.GetComponent<engine::Button>(); }
    // A missing label gives a text of its own, so it cannot be mistaken for a label that is empty.
    static std::string Text(const engine::Ref<engine::Label>& l) { return l ? l->text : "<no label>"; }
    // Asks for the whole hierarchy, so a button in a hidden panel counts as hidden even if it is
    // active itself.
    static bool Shown(const engine::Component& c) { return c.gameObject().activeInHierarchy(); }
    std::string SlotText(const TeamPreparation& panel, size_t slot) const { return Text(panel.buttons[slot]->text); }

private:
    // The label sits on a child object that exists before the button is returned, so callers can
    // take label() at once.
    engine::Button& MakeButton(engine::GameObject& parent, const std::string& name) {
        auto& o = engine.CreateGameObject(name, &parent);
        auto& b = o.AddComponent<engine::Button>();
        engine.CreateGameObject("Text", &o).AddComponent<engine::Label>();
        return b;
    }

    // Not hidden at the end, so the region menu is the panel that is up when a test begins.
    void BuildRegions() {
        auto& o = engine.CreateGameObject("ContractsMain");
        regions = &o.AddComponent<ContractsMainMenu>();
        regions->playmenu = playMenu;
        MakeButton(o, "Summer").AddListener([this] { regions->Contracts1Button(); });
        MakeButton(o, "Back").AddListener([this] { regions->BackButton(); });
    }

    void BuildGrid() {
        auto& o = engine.CreateGameObject("Contracts");
        grid = &o.AddComponent<ContractsMenuScript>();
        // Grid and region menu point at each other, which is why BuildRegions has to run first.
        grid->contractsmenu = regions;
        regions->contracts_select = grid;
        std::vector<engine::Ref<contractbuttonscript>>* columns[] = {&grid->firstVertical, &grid->secondVertical,
                                                                     &grid->thirdVertical};
        // Levels are dealt across the columns row by row: level 5 has i = 4 and lands in
        // secondVertical[1]. levelButtons keeps the plain order beside them.
        for (int i = 0; i < 30; ++i) {
            engine::Button& b = MakeButton(o, "Level" + std::to_string(i + 1));
            auto& level = b.gameObject().AddComponent<contractbuttonscript>();
            level.cms = grid;
            level.text = b.label();
            level.mark = &AddLabel(b.gameObject(), "Mark");
            level.rewardText = &AddLabel(b.gameObject(), "Reward");
            // level is a reference to the component itself, so the capture stays valid after this
            // pass of the loop ends.
            b.AddListener([&level] { level.InitializePreparingScene(); });
            columns[i % 3]->emplace_back(&level);
            levelButtons.push_back(&level);
        }
        o.SetActive(false);
    }

    // Sets neither tcp nor tcpCQ: the caller must link the button to its chooser before it is
    // clicked.
    CSBs& ChooserButton(engine::GameObject& parent, const std::string& name) {
        engine::Button& b = MakeButton(parent, name);
        auto& csb = b.gameObject().AddComponent<CSBs>();
        csb.tank_name_text = b.label();
        csb.passive = &engine.CreateGameObject("Passive", &b.gameObject()).AddComponent<engine::Image>();
        csb.active1 = &engine.CreateGameObject("Active1", &b.gameObject()).AddComponent<engine::Image>();
        csb.active2 = &engine.CreateGameObject("Active2", &b.gameObject()).AddComponent<engine::Image>();
        // The tier, the three stat labels and the model position hang under Details, so switching
        // that one object off hides them together. The badge's two labels hang under Mark in the
        // same way.
        auto& details = engine.CreateGameObject("Details", &b.gameObject());
        csb.details = &details;
        csb.tier_text = &engine.CreateGameObject("Tier", &details).AddComponent<engine::Label>();
        csb.health_text = &engine.CreateGameObject("Health", &details).AddComponent<engine::Label>();
        csb.damage_text = &engine.CreateGameObject("Damage", &details).AddComponent<engine::Label>();
        csb.armor_text = &engine.CreateGameObject("Armor", &details).AddComponent<engine::Label>();
        csb.model_spawn_pos = &engine.CreateGameObject("Model", &details);
        auto& mark = engine.CreateGameObject("Mark", &b.gameObject());
        csb.mark_badge = &mark;
        csb.mark_text = &engine.CreateGameObject("Text", &mark).AddComponent<engine::Label>();
        csb.mark_reason = &engine.CreateGameObject("Reason", &mark).AddComponent<engine::Label>();
        b.AddListener([&csb] { csb.AssingToBattle(); });
        return csb;
    }

    // Returns a hidden chooser with 8 buttons in each column. The link back to its panel is left
    // to the caller, because contracts and siege use different fields for it.
    TankCHoosePanel& Chooser(const std::string& name) {
        auto& o = engine.CreateGameObject(name);
        auto& chooser = o.AddComponent<TankCHoosePanel>();
        std::vector<engine::Ref<CSBs>>* columns[] = {&chooser.firstVertical, &chooser.secondVertical,
                                                     &chooser.thirdVertical};
        for (int i = 0; i < 24; ++i) {
            CSBs& csb = ChooserButton(o, "Tank" + std::to_string(i));
            csb.tcp = &chooser;
            columns[i % 3]->emplace_back(&csb);
        }
        o.SetActive(false);
        return chooser;
    }

    // The slot buttons, the play button and the loader every preparation panel has.
    void BuildTeam(TeamPreparation& panel, TankCHoosePanel& chooser) {
        // Works on the shared base type, so it wires just what both panels have in common.
        engine::GameObject& o = panel.gameObject();
        panel.choosetankobj = &chooser;
        for (int i = 0; i < 3; ++i) {
            engine::Button& b = MakeButton(o, "Slot" + std::to_string(i));
            auto& slot = b.gameObject().AddComponent<PSBS>();
            slot.text = b.label();
            // Filled in slot order, because the listeners below pick their button by index: slot 0
            // opens InitializeChoosePanel1, slot 2 opens InitializeChoosePanel3.
            panel.buttons.emplace_back(&slot);
        }
        ButtonOf(*panel.buttons[0]).AddListener([&panel] { panel.InitializeChoosePanel1(); });
        ButtonOf(*panel.buttons[1]).AddListener([&panel] { panel.InitializeChoosePanel2(); });
        ButtonOf(*panel.buttons[2]).AddListener([&panel] { panel.InitializeChoosePanel3(); });
        // Gets no listener here; each builder attaches the StartGame of its own panel type
        // afterwards.
        panel.playbutton = &MakeButton(o, "Play");
        panel.clearbutton = &MakeButton(o, "Clear");
        panel.clearbutton->AddListener([&panel] { panel.ClearTeam(); });
    }

    engine::Label& AddLabel(engine::GameObject& parent, const std::string& name) {
        return engine.CreateGameObject(name, &parent).AddComponent<engine::Label>();
    }

    void BuildPreparation() {
        auto& o = engine.CreateGameObject("Prepare");
        prep = &o.AddComponent<PreparingSceneScript>();
        prepChooser = &Chooser("PrepareChooser");
        // The chooser needs the way back to the panel, while BuildTeam sets the link from panel to
        // chooser.
        prepChooser->preparingscene = prep;
        BuildTeam(*prep, *prepChooser);
        // Has to come after BuildTeam, which creates playbutton.
        prep->playbutton->AddListener([this] { prep->StartGame(); });
        prep->CMM = regions;
        prep->LevelName = &AddLabel(o, "Level");
        prep->rewarddisplay = &AddLabel(o, "Reward");
        prep->enemiesdisplay = &AddLabel(o, "Enemies");
        // Completes the road from level button through grid to this panel, so the grid must
        // already exist.
        grid->prepareScene = prep;
        o.SetActive(false);
    }

    void BuildSiege() {
        auto& o = engine.CreateGameObject("Siege");
        siege = &o.AddComponent<SiegePrepareScene>();
        siegeChooser = &Chooser("SiegeChooser");
        // The siege panel is linked through SPS and preparingscene stays unset, the reverse of the
        // contract chooser.
        siegeChooser->SPS = siege;
        BuildTeam(*siege, *siegeChooser);
        siege->playbutton->AddListener([this] { siege->StartGame(); });
        siege->PMS = playMenu;
        siege->easybutton = &MakeButton(o, "Easy");
        siege->mediumbutton = &MakeButton(o, "Medium");
        siege->hardbutton = &MakeButton(o, "Hard");
        siege->easybutton->AddListener([this] { siege->SetEasy(); });
        siege->mediumbutton->AddListener([this] { siege->SetMedium(); });
        siege->hardbutton->AddListener([this] { siege->SetHard(); });
        // The descriptions are bare objects without labels, so tests can check which one is shown
        // but not its wording; the best results below do carry text.
        siege->descriptionEasy = &engine.CreateGameObject("EasyText", &o);
        siege->descriptionMedium = &engine.CreateGameObject("MediumText", &o);
        siege->descriptionHard = &engine.CreateGameObject("HardText", &o);
        siege->bestEasy = &AddLabel(o, "BestEasy");
        siege->bestMedium = &AddLabel(o, "BestMedium");
        siege->bestHard = &AddLabel(o, "BestHard");
        // Hidden once everything is linked; the panel's buttons stay hidden with it until the
        // panel is opened.
        o.SetActive(false);
    }
};

}  // namespace menus_test
