#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "battle/shotmenu/ShootMenuScript.h"
#include "battle/tutorial/TutorialScript.h"
#include "game/battle/BattleWorld.h"
#include "shell/LoadingSellect.h"
#include "ui/Label.h"

namespace battle_test {

// The tutorial battle: a fresh profile's Tutorial flag, three player tanks handed over, enemies and
// player reinforcements drawn from the tutorial pools, the tutorial overlay with its three text
// places, dimming areas and pictures (all hidden, as the scene builds them), and a shot menu that
// tells the overlay about its first opening. Every tank reloads for a long time, so turns come only
// when a test asks for one. The battle starts in the next frame.
class TutorialWorld {
public:
    enum Piece { Gray, GrayUp, GrayDown, TankPicture, CritsPicture, ShootPicture, kPieces };

    BattleWorld world;
    TutorialScript* script = nullptr;
    ShootMenuScript* menu = nullptr;
    engine::GameObject* autoplayButton = nullptr;
    std::array<engine::GameObject*, kPieces> pieces{};

    TutorialWorld() {
        // A menu scene to head back to: the loading scene, as far as the battle can tell.
        world.engine.scenes().Register(LoadingSellect::kLoadingScene, [](engine::Scene&) {});
        world.store->Tutorial = true;
        for (int i = 0; i < 3; ++i) world.store->PlayerTanks.push_back(world.Record("p", 720, 90, 65, 75, 1000));
        world.Build();
        // The pools' own stats never reach the battle: their templates' stats do.
        world.gm->TutorialEnemies = {world.Record("enemy", 10, 1, 1, 1, 1)};
        world.gm->TutorialHelp = {world.Record("help", 10, 1, 1, 1, 1)};
        world.engine.Build([&] {
            engine::Engine& e = world.engine;
            engine::GameObject& root = e.CreateGameObject("Tutorial");
            script = &root.AddComponent<TutorialScript>();
            script->text1 = e.CreateGameObject("text1", &root).AddComponent<engine::Label>();
            script->text2 = e.CreateGameObject("text2", &root).AddComponent<engine::Label>();
            script->text3 = e.CreateGameObject("text3", &root).AddComponent<engine::Label>();
            const char* names[kPieces] = {"GrayArea",    "GrayAreaUP",          "GrayAreaDOWN",
                                          "TankExplain", "CriticalHitsExplain", "ShootExplain"};
            for (int i = 0; i < kPieces; ++i) {
                pieces[size_t(i)] = &e.CreateGameObject(names[i], &root);
                pieces[size_t(i)]->SetActive(false);
            }
            script->GrayArea = *pieces[Gray];
            script->GrayAreaUP = *pieces[GrayUp];
            script->GrayAreaDOWN = *pieces[GrayDown];
            script->TankExplain = *pieces[TankPicture];
            script->CriticalHitsExplain = *pieces[CritsPicture];
            script->ShootExplain = *pieces[ShootPicture];
            root.SetActive(false);
            world.gm->tutorial = script;

            menu = &e.CreateGameObject("ShootMenu").AddComponent<ShootMenuScript>();
            menu->tutorialino = root;
            autoplayButton = &e.CreateGameObject("AutoPlay");
            world.gm->autoplaybutt = *autoplayButton;
        });
    }

    bool OverlayShown() const { return script->gameObject().activeSelf(); }
    float TimeScale() { return world.engine.time().timeScale(); }
    // A tap on the overlay; the frame is left to the caller, since closing the last phase leaves
    // the scene at the end of it.
    void Tap() { script->Close(); }

    // The pieces shown now, as a string of their names, for readable failures.
    std::string PiecesShown() const {
        static const char* names[kPieces] = {"Gray", "GrayUp", "GrayDown", "Tank", "Crits", "Shoot"};
        std::string s;
        for (int i = 0; i < kPieces; ++i) {
            if (pieces[size_t(i)]->activeSelf()) s += std::string(s.empty() ? "" : " ") + names[i];
        }
        return s;
    }
    std::array<std::string, 3> Texts() const { return {script->text1->text, script->text2->text, script->text3->text}; }

    // --- The overlay's triggers, each the way the battle raises it ---

    // A player tank finishes reloading: the first player turn.
    void FirstPlayerTurn() {
        TankScript& t = world.Player(0);
        t._ReloadTime = 0.01f;
        ASSERT_TRUE(world.RunUntil([&] { return world.gm->ReadyTank && world.gm->PlayerTurn; }, 1));
    }
    // The player taps a computer tank: the shot menu opens.
    void OpenShotMenu() {
        TankScript& target = world.Enemy(0);
        menu->InializeMenu(target.Armor, target, PerkId::None, PerkId::None, 0, 0);
    }
    void KillEnemy() { Kill(world.Enemy(0)); }
    void KillPlayer() { Kill(world.Player(0)); }
    // Destroys player tanks until one is left (reinforcements then arrive).
    void DownToOnePlayerTank() {
        const size_t kills = world.gm->PlayerTanks.size() - 1;
        for (size_t i = 0; i < kills; ++i) Kill(world.Player(0));
    }
    void EndGame() { world.gm->EndGame(true); }

    void Kill(TankScript& t) {
        t.DecraseHP(100000);
        world.engine.RunFrames(2);  // the wreck goes, reinforcements start
    }
};

}  // namespace battle_test
