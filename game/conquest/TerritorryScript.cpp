/*
 * Runs the attacks on one territory and keeps its labels and flag in step with health, power and
 * owner. A player's attack changes the numbers and removes the lost tanks at once, then leaves the
 * rest pending: DisplayResult waits and calls ShowResult, which captures, clamps, reports and
 * saves. FinishAttack takes the same path without the wait, and resultPending_ keeps the two from
 * settling one attack twice. A computer's attack goes through in a single call with no report.
 * Between attacks UpdateStatus restores health and power, held back once by the Attacked flag.
 */
#include "conquest/TerritorryScript.h"

#include <algorithm>
#include <array>
#include <limits>

#include "conquest/AttackBands.h"
#include "conquest/CQResultPanel.h"
#include "conquest/CQTank.h"
#include "conquest/CQTerritoryPanel.h"
#include "conquest/ConquestManager.h"
#include "conquest/ConquestZoomManager.h"
#include "conquest/SkirmishScenes.h"
#include "conquest/TerritoryLook.h"
#include "core/Engine.h"
#include "data/CatalogueTerritory.h"
#include "data/Storage.h"
#include "data/TankStrength.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace {

// Health and power change by whole bands; a sum that would leave 32 bits stops at the edge.
int32_t Minus(int32_t value, int32_t loss) {
    // Widened before the subtraction, since the 32-bit difference could overflow, which is
    // undefined for signed integers. A result below 0 is kept: health 20 less 30 gives -10, and
    // the callers settle that later.
    const int64_t v = static_cast<int64_t>(value) - loss;
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Health + Damage + Armor + Penetration over the first `count` tanks; placeholders add 0.
int64_t Strength(const TankList& team, size_t count) {
    int64_t s = 0;
    for (size_t k = 0; k < team.size() && k < count; ++k) {
        if (const Tank* t = team[k].get()) s += TankStrength::Of(*t);
    }
    return s;
}

}  // namespace

void TerritorryScript::SetInitial(const CatalogueTerritory& entry) {
    tname = entry.tname;
    owner = entry.owner;
    // A capture tells who holds the territory by comparing owner with motherowner, so both start
    // as the same name.
    motherowner = entry.owner;
    tier = entry.tier;
    health = entry.health;
    power = entry.power;
    maxpower = entry.maxpower;
}

void TerritorryScript::DisplayInfos() {
    const TerritoryLook look{healthhigh, healthmedium, healthlow};
    if (engine::Label* h = HEALTHtext.get()) h->color = look.HealthColor(health, h->color);
    if (engine::Label* p = POWERtext.get()) {
        p->text = std::string(TerritoryLook::PowerClass(power));
        p->color = look.PowerColor(power);
    }
}

void TerritorryScript::ShowHealth() {
    if (engine::Label* h = HEALTHtext.get()) h->text = std::to_string(health) + "%";
}

void TerritorryScript::Initailize(const engine::Template* _def, const FlagPicture& _flag) {
    def = _def;
    DisplayInfos();
    ShowHealth();
    FlagSpirte = _flag;
    if (engine::Image* f = Flag.get()) FlagSpirte.ApplyTo(*f);
}

void TerritorryScript::InitalizePanel() {
    if (CQTerritoryPanel* panel = territoryPanel.get()) panel->InitalizePanel(health, power, tier, owner, *this);
}

// Counts the whole list, while the attack itself counts the first three slots; the two agree for a
// team of up to three.
int32_t TerritorryScript::ExpectedDamage(const TankList& Assingned) const {
    return AttackBands::ExpectedDamage(Strength(Assingned, Assingned.size()), AttackBands::PowerUnit(power));
}

const engine::Template* TerritorryScript::ChooseAttackerModel(const Tank& tank) const {
    const ConquestManager* map = CM.get();
    return map ? map->Model(tank.country, tank.tier) : nullptr;
}

void TerritorryScript::AttackTerritory(const TankList& Assingned, bool player_) {
    // The blocker keeps a second attack from starting while one waits; should one start all the
    // same, the first is settled before it.
    FinishAttack();
    CHECK = Assingned;
    if (player_) Attacked = true;
    ConquestManager* map = CM.get();
    if (engine::GameObject* block = map ? map->UIBlock.get() : nullptr) block->SetActive(true);
    if (CQTerritoryPanel* panel = territoryPanel.get()) panel->Close();

    // Both are taken before any loss: the power unit, the reported losses and the before values
    // must come from the territory as it stood.
    const int32_t H0 = health;
    const int32_t P0 = power;
    const engine::Template* model = !CHECK.empty() && CHECK[0] ? ChooseAttackerModel(*CHECK[0]) : nullptr;
    const AttackBands::Outcome o =
        AttackBands::Player(Strength(CHECK, 3), AttackBands::PowerUnit(P0), engine().random());
    // Health may reach 0 or less here and stays so through the wait; ShowResult turns it into a
    // capture.
    health = Minus(health, o.healthLoss);
    power = Minus(power, o.powerLoss);

    DisplayScene(o.scene, model);
    FocusSkirmish();

    // Gone for good, and from the start: the very records of the team, first slot first.
    pendingLost_.clear();
    if (Storage* store = Storage::instance) {
        // An empty slot uses up one of the losses without costing a tank: with 2 lost and slot 0
        // empty, the tank in slot 1 goes alone.
        for (int32_t j = 0; j < o.lost && static_cast<size_t>(j) < CHECK.size(); ++j) {
            const Tank* lost = CHECK[static_cast<size_t>(j)].get();
            if (!lost) continue;
            pendingLost_.push_back(lost->name);
            store->RemoveTank(lost);
        }
    }
    resultPending_ = true;
    pendingLoses_ = o.lost;
    pendingPlost_ = Minus(P0, power);
    pendingHplost_ = Minus(H0, health);
    pendingPowerBefore_ = P0;
    pendingHealthBefore_ = H0;
    resultRoutine_ = StartCoroutine(DisplayResult(pendingLoses_, pendingPlost_, pendingHplost_));
}

engine::Routine TerritorryScript::DisplayResult(int32_t _loses, int32_t _plost, int32_t _hplost) {
    co_await engine::WaitForSeconds{kResultDelay};
    ShowResult(_loses, _plost, _hplost);
}

void TerritorryScript::FinishAttack() {
    if (!resultPending_) return;
    // Without this the waiting routine would still wake and settle the same attack a second time.
    StopCoroutine(resultRoutine_);
    ShowResult(pendingLoses_, pendingPlost_, pendingHplost_);
}

void TerritorryScript::ShowResult(int32_t _loses, int32_t _plost, int32_t _hplost) {
    // Cleared first, so a FinishAttack reached from the calls below returns at once.
    resultPending_ = false;
    if (ConquestManager* map = CM.get()) map->PlayerATTACKED();
    CQResultPanel::Attack report;
    report.loses = _loses;
    report.plost = _plost;
    report.hplost = _hplost;
    report.lost = pendingLost_;
    report.powerBefore = pendingPowerBefore_;
    report.healthBefore = pendingHealthBefore_;
    // As the attack left it, before a capture resets it: the numbers add up with the losses.
    report.powerAfter = std::max(power, 0);
    report.healthAfter = std::max(health, 0);
    report.captured = health <= 0;
    if (health <= 0) GetCaptured();
    if (power < 0) power = 0;
    ConquestManager* map = CM.get();
    if (engine::GameObject* block = map ? map->UIBlock.get() : nullptr) block->SetActive(false);
    if (CQResultPanel* result = map ? map->ResultPanel.get() : nullptr) result->InitalizePanel(report);
    DisplayInfos();
    ShowHealth();
    if (map) {
        map->UpdateData();
        // The computer turn saved before the capture and the clamp; the map is kept as settled,
        // never with a territory at 0 % or below under its old owner.
        map->SaveConquest();
    }
}

void TerritorryScript::FocusSkirmish() {
    ConquestManager* map = CM.get();
    ConquestZoomManager* zoom = map ? map->zoom.get() : nullptr;
    if (!zoom) return;
    zoom->Focus({d1.get(), d2.get(), d3.get(), f1.get(), f2.get(), f3.get()});
}

void TerritorryScript::AttackTerritory(int32_t _power, const engine::Template* _att) {
    Attacked = true;
    // The unit is read from power before the loss is taken from it, as in the player's attack. The
    // outcome's count of lost tanks is not used: a computer nation brings a number, not tanks.
    const AttackBands::Outcome o = AttackBands::Computer(_power, AttackBands::PowerUnit(power), engine().random());
    health = Minus(health, o.healthLoss);
    power = Minus(power, o.powerLoss);
    DisplayScene(o.scene, _att);
    if (health <= 0) GetCaptured();
    if (power < 0) power = 0;
}

void TerritorryScript::GetCaptured() {
    // A territory swaps between two holders: from its mother nation it goes to YOU, and from any
    // other owner back to the mother nation. The lines below read the new owner.
    owner = owner == motherowner ? std::string("YOU") : motherowner;
    if (Storage* store = Storage::instance) store->career.TerritoryCaptured(owner == "YOU");
    power = kCapturedPower;
    health = kCapturedHealth;
    DisplayInfos();
    ShowHealth();
    const ConquestManager* map = CM.get();
    if (const FlagPicture* flag = map ? map->FlagOf(owner) : nullptr) {
        FlagSpirte = *flag;
        if (engine::Image* f = Flag.get()) FlagSpirte.ApplyTo(*f);
    }
}

void TerritorryScript::UpdateStatus() {
    if (!Attacked) {
        // 99 + 2 would be 101, so the sum is held at 100; a value above 99 is left alone.
        if (health <= 99) health = std::min(health + 2, 100);
        if (power < maxpower) {
            const int32_t step = AttackBands::PowerUnit(maxpower);
            // Two units per turn, up to maxpower: were the unit 5000, power 93000 of 100000 would
            // reach 103000 and be held at 100000.
            power = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(power) + 2 * int64_t{step}, maxpower));
        }
    }
    Attacked = false;
}

void TerritorryScript::DisplayScene(int32_t scene, const engine::Template* attacker) {
    using S = SkirmishScenes;
    // The order must follow the Tank enum, D1 to A3, because k indexes the points, the spawned
    // models, the kill flags and the targets alike.
    const std::array<engine::GameObject*, S::kTanks> points{d1.get(), d2.get(), d3.get(), f1.get(), f2.get(), f3.get()};
    std::array<engine::GameObject*, S::kTanks> spawned{};
    for (size_t k = 0; k < S::kTanks; ++k) {
        const engine::Template* model = k < S::A1 ? def : attacker;
        if (model && points[k]) spawned[k] = &Instantiate(*model, points[k]);
    }
    const S::Scene& table = S::Of(scene);
    // A second pass, since a tank needs its opponent to exist: D1 in slot 0 aims at A3 in slot 5,
    // spawned last. A target that was not spawned is handed over as null.
    for (size_t k = 0; k < S::kTanks; ++k) {
        CQTank* tank = spawned[k] ? spawned[k]->GetComponent<CQTank>() : nullptr;
        if (!tank) continue;
        tank->Initialize(spawned[S::kTargets[k]], 1, table.kills[k], points[k]);
    }
}
