/*
 * Runs the battle as a cycle of turns: TimeStop halts the clock for the tank in ReadyTank, a shot
 * or perk is requested, and GameResume releases that tank and starts the clock again. A player's
 * turn shows the target buttons and waits, while computer turns and autoplay go through AiTurn,
 * which draws a target and an action at random. ReadyTank has to be set before TimeStop, because
 * AiTurn and the shot methods fire nothing without it. EndGame sets GameEnded, after which
 * TimeStop no longer opens a turn.
 */
#include "battle/director/GameManager.h"

#include <algorithm>

#include "battle/director/BattleEndPanel.h"
#include "battle/director/ShotRules.h"
#include "battle/director/TankSelectionBase.h"
#include "battle/director/TutorialOverlay.h"
#include "battle/tank/TankScript.h"
#include "core/Engine.h"
#include "core/Template.h"
#include "data/BattleSettlement.h"
#include "data/Storage.h"
#include "shell/LoadingSellect.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

GameManager::~GameManager() {
    // The comparison keeps a removed duplicate from clearing the pointer that belongs to the live
    // director.
    if (BattleDirector::instance == this) BattleDirector::instance = nullptr;
}

void GameManager::Awake() {
    // A duplicate stops here, before it can replace the instance the tanks talk to.
    if (!ClaimInstance()) return;
    BattleDirector::instance = this;
    engine().time().SetVSync(false);
    engine().time().SetTargetFrameRate(targetFPS);
}

void GameManager::OnDestroy() {
    ReleaseInstance();
    if (BattleDirector::instance == this) BattleDirector::instance = nullptr;
}

void GameManager::Update() {
    if (engine().time().targetFrameRate() != targetFPS) engine().time().SetTargetFrameRate(targetFPS);
}

bool GameManager::TutorialBattle() const {
    return Storage::instance && Storage::instance->Tutorial;
}

void GameManager::Start() {
    Storage* st = Storage::instance;
    // Outside the tutorial the three phases count as already triggered, so the checks on these
    // flags in TimeStop and TankDestroy never start one.
    if (!TutorialBattle()) t1 = t2 = t3 = true;
    difficulty = st ? st->actualelevel : 0;
    // Has to precede the spawns, because DrawTank reads and raises MaxPower. Level -1 first draws
    // enemies of power 0 to 50, and level -2 those of 0 to 100.
    MaxPower = difficulty == -1 ? 50 : difficulty == -2 ? 100 : 200;
    if (TutorialBattle()) difficulty = 0;
    for (int i = 0; i < 3; ++i) SpawnTank(true, false);
    for (int i = 0; i < 3; ++i) SpawnTank(false, false);
    if (TutorialBattle()) {
        if (tutorial) tutorial->Initialize();
        Show(autoplaybutt, false);
    }
    initialized = true;
    if (st) st->ClearKills();
}

// --- Turn clock ---

void GameManager::TimeStop(bool _pturn) {
    if (GameEnded) return;
    PlayerTurn = _pturn;
    TimeRunning = false;
    if (_pturn && !autoplay) {
        ShowTargetButtons();
        if (!t1 && TutorialBattle()) {
            if (tutorial) tutorial->Initialize();
            t1 = true;
        }
        return;  // the player's request comes through the shot menu
    }
    AiTurn();
}

// Plays the ready tank's turn for either side; with autoplay on, that includes the player's, and
// PlayerTurn decides which list is shot at.
void GameManager::AiTurn() {
    TankScript* a = ReadyTank.get();
    if (!a) return;
    engine::Random& random = engine().random();
    for (;;) {
        if (PlayerTurn) {
            CloseSelectMenus();
            Show(shootpanel, false);
        }
        auto& opposing = Living(PlayerTurn ? AITanks : PlayerTanks);
        if (opposing.empty()) {
            // Nobody to shoot at (only the tutorial gets here): the tank passes its turn.
            GameResume();
            return;
        }
        engine::Ref<TankScript> target =
            opposing[static_cast<size_t>(random.Range(0, static_cast<int>(opposing.size())))];
        const uint8_t w1 = AiCalculatingPerk(a->perk1, a->perk1cooldown, *a);
        const uint8_t w2 = AiCalculatingPerk(a->perk2, a->perk2cooldown, *a);
        // The upper bound is exclusive, as in the index draw above. 0 to 40 is a safe shot, 41 to
        // 60 a precise one, and the rest goes to the perks by weight. With both weights at 80 the
        // draw runs from 0 to 219: 61 to 140 picks perk1 and 141 to 219 perk2. With both at 0 it
        // ends at 59, so no perk is picked.
        const int b = random.Range(0, w1 + 60 + w2);
        const int32_t armor = target ? target->Armor : 0;
        if (b <= 40) {
            if (!target) continue;
            SafeShoot(armor, target);
        } else if (b <= 60) {
            if (!target) continue;
            PreciseShoot(armor, target);
        } else {
            PerkRequest(b <= w1 + 60 && w1 != 0 ? a->perk1 : a->perk2, armor, target);
        }
        return;
    }
}

void GameManager::GameResume() {
    TankScript* ready = ReadyTank.get();
    // A repeated call finds no ready tank and changes nothing, so a turn is counted once.
    if (!ready) return;
    ready->DecrasePerksCooldown();
    ready->ResetReload();
    ready->HullRendererOff();
    ReadyTank.reset();
    TimeRunning = true;
    PlayerTurn = false;
    shooted = false;
    ++turnNumber;
}

// Resets the turn as GameResume does but leaves the tank itself alone, since TankDestroy has
// already asked for its removal.
void GameManager::EndTurnOfLostTank() {
    if (PlayerTurn) {
        CloseSelectMenus();
        Show(shootpanel, false);
    }
    ReadyTank.reset();
    TimeRunning = true;
    PlayerTurn = false;
    shooted = false;
    ++turnNumber;
}

std::vector<engine::Ref<TankScript>>& GameManager::Living(std::vector<engine::Ref<TankScript>>& list) {
    // Prunes the member list in place and returns that same list, so a loop over the result must
    // not prune it again through another call.
    std::erase_if(list, [](const engine::Ref<TankScript>& t) { return !t || t->destroyRequested(); });
    return list;
}

// --- Shots ---

void GameManager::SafeShoot(int32_t _Tarmor, engine::Ref<TankScript> _Tgo) {
    CloseSelectMenus();
    TankScript* a = ReadyTank.get();
    if (!a) return;
    // Result and damage are settled before the tank carries the shot out; TakeShoot only receives
    // them.
    const ShotRules::Outcome o = ShotRules::SafeShot(engine().random(), *a, _Tgo.get(), _Tarmor);
    a->TakeShoot(o.result, o.damage, _Tgo, true, "none");
}

void GameManager::PreciseShoot(int32_t _Tarmor, engine::Ref<TankScript> _Tgo) {
    CloseSelectMenus();
    TankScript* a = ReadyTank.get();
    if (!a) return;
    const ShotRules::Outcome o = ShotRules::PreciseShot(engine().random(), *a, _Tgo.get(), _Tarmor);
    a->TakeShoot(o.result, o.damage, _Tgo, true, "none");
}

// --- Autoplay ---

void GameManager::AutoPlay(bool value) {
    if (autoplay == value) return;
    autoplay = value;
    // Switching on in the middle of a waiting player's turn re-enters TimeStop, which now goes on
    // to AiTurn. Without this the tank would keep waiting for the shot menu. Switching off needs
    // no such step.
    if (value && ReadyTank && PlayerTurn && !shooted) TimeStop(true);
}

void GameManager::SetAutoplay() {
    if (!autoplay) {
        AutoPlay(true);
    } else {
        autoplay = false;
    }
}

// --- Target buttons ---

void GameManager::ShowTargetButtons() {
    for (auto& t : Living(AITanks)) {
        Show(t->TankSelectButton, true);
        if (auto* sel = t->gameObject().GetComponentInChildren<TankSelectionBase>(true))
            Show(sel->TankSelectButton, true);
    }
}

void GameManager::CloseOtherSelection() {
    for (auto& t : Living(AITanks)) {
        auto* sel = t->gameObject().GetComponentInChildren<TankSelectionBase>(true);
        if (sel && sel->IsSelected()) sel->Deselect();
    }
}

void GameManager::CloseSelectMenus() {
    CloseOtherSelection();
    for (auto& t : Living(AITanks)) {
        Show(t->TankSelectButton, false);
        if (auto* sel = t->gameObject().GetComponentInChildren<TankSelectionBase>(true)) sel->HideButton();
    }
}

// --- End ---

void GameManager::EndGame(bool win) {
    if (TutorialBattle()) {
        // Only the career reads the tutorial's outcome; its last phase comes either way.
        if (win && Storage::instance) Storage::instance->WinBattle();
        if (tutorial) tutorial->Initialize();
        return;
    }
    // Shells still in flight may empty the other side afterwards; the first outcome stands.
    if (GameEnded) return;
    GameEnded = true;
    Storage* st = Storage::instance;
    // Earnings and kills are read before WinBattle runs, so nothing it changes in storage can
    // alter what the panel shows.
    const int32_t e1 = st ? st->earned : 0;
    const int32_t kills = st ? st->destroyed : 0;
    if (win) {
        // The contract's listed reward; whether it is still due (and shown) the settlement decides.
        int32_t e2 = 0;
        if (st) {
            e2 = BattleSettlement::ContractReward(*st);
            st->WinBattle();
        }
        if (endbattlepanel) endbattlepanel->Initializepanel(BattleOutcome::ContractCompleted, kills, e1, e2);
    } else if (difficulty < 0) {
        // TankDestroy does not end a siege for lack of enemies, so a siege it ends arrives here,
        // with the player's side empty.
        if (endbattlepanel) endbattlepanel->Initializepanel(BattleOutcome::SiegeEnded, kills, e1, -1);
    } else {
        if (endbattlepanel) endbattlepanel->Initializepanel(BattleOutcome::ContractFailed, kills, e1, 0);
    }
}

void GameManager::BackButton() {
    if (Storage::instance) Storage::instance->EndBattle(false);
    LoadingSellect::Go(engine(), SceneId::Menu);
}
