#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/tank/BattleDirector.h"
#include "core/Ref.h"
#include "data/PerkId.h"
#include "data/Position.h"
#include "data/SingleInstance.h"
#include "data/Tank.h"
#include "data/TemplateStats.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

class BattleEndPanel;
class Storage;
class TankScript;
class TutorialOverlay;

// Runs one battle: spawns both teams onto their slots, keeps the living tanks, runs the turn clock,
// plays the computer's turns, computes the shots, brings reserves and ends the battle.
class GameManager : public BattleDirector, public SingleInstance<GameManager> {
public:
    // The director's own slot; BattleDirector::instance is the same object as the tanks see it.
    using SingleInstance<GameManager>::instance;

    ~GameManager() override;

    int32_t targetFPS = 60;
    std::vector<Position> TransformsUP;
    std::vector<Position> TransformsDOWN;
    engine::Ref<BattleEndPanel> endbattlepanel;
    // Copy of the hand-off level; below 0 a siege.
    int32_t difficulty = 0;
    // Top of the siege power window.
    int32_t MaxPower = 100;
    engine::Ref<engine::GameObject> shootpanel;
    // Tutorial phases already triggered: first player turn, first kill, reinforcements.
    bool t1 = false;
    bool t2 = false;
    bool t3 = false;
    bool autoplay = false;
    bool initialized = false;
    TankList TutorialEnemies;
    TankList TutorialHelp;
    engine::Ref<TutorialOverlay> tutorial;
    int32_t remaining = 5;
    engine::Ref<engine::GameObject> autoplaybutt;
    std::string autoplay_text;

    // --- Turn clock ---
    void TimeStop(bool _pturn) override;
    void GameResume() override;

    // --- Shots ---
    void SafeShoot(int32_t _Tarmor, engine::Ref<TankScript> _Tgo);
    void PreciseShoot(int32_t _Tarmor, engine::Ref<TankScript> _Tgo);
    void PerkRequest(PerkId perk, int32_t _Tarmor, engine::Ref<TankScript> _Tgo);
    uint8_t AiCalculatingPerk(PerkId _p1, uint8_t p1time, const TankScript& attacker) const;

    // --- Teams ---
    void SpawnTank(bool _pcontrolled, bool _reinforcment);
    std::shared_ptr<Tank> DrawTank();
    void TankDestroy(TankScript& tank, bool _pcontrolled) override;
    void EndGame(bool win);
    void BackButton();

    // --- Autoplay ---
    bool AutoPlay() const { return autoplay; }
    void AutoPlay(bool value);
    void SetAutoplay();

    // --- Target buttons ---
    void CloseSelectMenus();
    void CloseOtherSelection();

    // The stats a battle template's tank starts with, read from a dormant copy of it.
    TemplateStats TemplateDefaults(const engine::Template* t);

    // Becomes the instance or removes a duplicate; frame rate pinned.
    void Awake() override;
    // Spawns both teams.
    void Start() override;
    // Re-applies the frame rate when something changed it.
    void Update() override;
    // Clears instance when the live director goes.
    void OnDestroy() override;

private:
    bool TutorialBattle() const;
    // The opposing list without entries whose tank is gone.
    std::vector<engine::Ref<TankScript>>& Living(std::vector<engine::Ref<TankScript>>& list);
    void AiTurn();
    void EndTurnOfLostTank();
    std::shared_ptr<Tank> TutorialRecord(const TankList& pool);
    void WriteStats(TankScript& t, const Tank& record);
    void ShowTargetButtons();
    // No living tank of the side, and none of it spawned and still on its way to start.
    bool SideEmpty(bool player);

    // Tanks spawned but not yet started (they join their list at start).
    std::vector<engine::Ref<TankScript>> arriving_;
    std::map<const engine::Template*, TemplateStats> defaultsCache_;
};
