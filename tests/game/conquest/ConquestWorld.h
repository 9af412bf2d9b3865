/*
 * Builds the conquest part of the menu scene in a quiet test engine and gives tests short calls to
 * set it up, press its buttons and read what came of it. The constructor registers the spawnable
 * templates, wires the map and panels inside one engine build, ties the store to the map, then
 * runs a frame so start-up code has run before the test begins. From there a test sets
 * territories, teams and random draws, clicks or calls into the panels, runs game time, and counts
 * tagged objects or reads labels. The raw pointers are views of objects the engine holds, so they
 * are usable only while the world lives.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "conquest/CQAttackPanel.h"
#include "conquest/CQBullet.h"
#include "conquest/CQDead.h"
#include "conquest/CQDefensePanel.h"
#include "conquest/CQResultPanel.h"
#include "conquest/CQTank.h"
#include "conquest/CQTankChooseScript.h"
#include "conquest/CQTerritoryPanel.h"
#include "conquest/ConquestManager.h"
#include "conquest/TerritorryScript.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/CloudSaveService.h"
#include "data/ConquestLink.h"
#include "data/Storage.h"
#include "menus/CSBs.h"
#include "menus/PSBS.h"
#include "physics/Collider2D.h"
#include "physics/Rigidbody2D.h"
#include "platform/Prefs.h"
#include "render/ParticleEmitter.h"
#include "render/Sprite.h"
#include "support/NoShellLink.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace conquest_test {

// The account's cloud slot: signed in, writes kept, reads delivered by hand.
class FakeCloud : public CloudSaveService {
public:
    // Login checks pass from the start, so a test needs no sign-in step before it uses the slot.
    bool IsUserLoggedIn() const override { return true; }
    void LogInToGooglePlayServices() override {}
    // Does nothing for a save or a load alike: no reply comes on its own, and a pending read waits
    // until the test calls Deliver.
    void OpenSave(bool /*saving*/) override {}
    void Deliver(std::string text) {
        // The text is stored before the event fires, so a listener that reads dataReaded sees the
        // new text and not the previous one.
        dataReaded = std::move(text);
        OnSaveLoadedToString.Invoke();
    }
};

// The store's link to the world's map, answering as the menu scene's link does.
class WorldMapLink : public ConquestLink {
public:
    // Takes a reference, so the map must already exist; that is why the constructor of the world
    // adds this link only after BuildMap.
    explicit WorldMapLink(ConquestManager& map) : map_(map) {}
    engine::Ref<ConquestManager> FindMap() override { return map_; }
    // This and the calls below act on the manager passed in, not on map_, which serves FindMap
    // alone.
    void LoadCQInfos(ConquestManager& m) override { m.LoadCQInfos(); }
    void UpdateData(ConquestManager& m) override { m.UpdateData(); }
    // The manager is itself the territories interface, so this is only a pointer conversion and
    // hands over no ownership.
    ConquestTerritories* Territories(ConquestManager& m) override { return &m; }
    void SaveConquest(ConquestManager& m) override { m.SaveConquest(); }
    void LoadCQ(ConquestManager& m) override { m.LoadCQ(); }
    void Close(ConquestManager& m) override { m.Close(); }

private:
    engine::Ref<ConquestManager> map_;
};

// The authored conquest map in the source tree; CTest sets KESTRAVA_SOURCE_DIR.
inline std::shared_ptr<const Catalogue> RealCatalogue() {
    // Loaded once per process on the first call and then shared by every world; it is const, so
    // one test cannot alter the map for the next.
    static const auto loaded = [] {
        // Without the variable the path starts at the working directory, so a run by hand must
        // start from the source root.
        const char* root = std::getenv("KESTRAVA_SOURCE_DIR");
        return std::make_shared<const Catalogue>(
            Catalogue::Load(std::filesystem::path(root ? root : ".") / "content" / "catalogue"));
    }();
    return loaded;
}

// The conquest map of the menu scene wired by hand, the way the scene wires it: the map owner
// with the nine authored territories (labels, flag, six skirmish points each), the territory,
// attack, defence and result panels, both choosers with 24 chooser buttons, a popup template,
// the store linked to the map (as the menu scene links it) with a cloud slot, and twelve skirmish models (tagged with
// their template's name) that fire shells and leave wrecks. 30 contracts.
class ConquestWorld {
public:
    // Declared first, so it is ready before the other members and the constructor body, and is
    // destroyed after them.
    engine::Engine engine{testing_support::QuietOptions("conquest")};
    std::shared_ptr<const Catalogue> cat = RealCatalogue();
    Storage* store = nullptr;
    FakeCloud* cloud = nullptr;
    ConquestManager* map = nullptr;
    // Filled in catalogue order by BuildMap: t[i], map->territories[i] and cat->territories[i] are
    // the same territory.
    std::vector<TerritorryScript*> t;
    engine::GameObject* block = nullptr;
    engine::Label* money = nullptr;
    CQResultPanel* result = nullptr;
    CQTerritoryPanel* panel = nullptr;
    CQAttackPanel* attack = nullptr;
    CQDefensePanel* defence = nullptr;
    CQTankChooseScript* attackChooser = nullptr;
    CQTankChooseScript* defenceChooser = nullptr;
    engine::GameObject* popups = nullptr;
    // These templates are registered before the scene is built, because the tank models take
    // shell, wreck and flash from here when their builder runs.
    const engine::Template* shell = nullptr;
    const engine::Template* wreck = nullptr;
    const engine::Template* flash = nullptr;
    const engine::Template* popup = nullptr;

    ConquestWorld() {
        shell = &engine.templates().Register("shell", [](engine::GameObject& root) {
            root.SetTag("Shell");
            root.AddComponent<CQBullet>();
            auto& c = root.AddComponent<engine::Collider2D>();
            c.shape = engine::Collider2D::Shape::Circle;
            c.radius = 1;
            c.isTrigger = true;
            root.AddComponent<engine::Rigidbody2D>().bodyType = engine::Rigidbody2D::BodyType::Dynamic;
        });
        wreck = &engine.templates().Register("wreck", [](engine::GameObject& root) {
            root.SetTag("Wreck");
            auto& e = root.engine();
            auto& dead = root.AddComponent<CQDead>();
            dead.hulls = &e.CreateGameObject("hull", &root).AddComponent<engine::Sprite>();
            dead.turrets = &e.CreateGameObject("turret", &root).AddComponent<engine::Sprite>();
            dead.ps = &e.CreateGameObject("fire", &root).AddComponent<engine::ParticleEmitter>();
            dead.ps2 = &e.CreateGameObject("smoke", &root).AddComponent<engine::ParticleEmitter>();
        });
        // A bare object with a tag is enough, since CountTagged looks at nothing else.
        flash = &engine.templates().Register("flash", [](engine::GameObject& root) { root.SetTag("Flash"); });
        popup = &engine.templates().Register("popup", [](engine::GameObject& root) {
            root.SetTag("Popup");
            root.engine().CreateGameObject("Text", &root).AddComponent<engine::Label>();
        });

        // The order inside matters: BuildMap creates the map and fills t, BuildPanels walks t to
        // hand out the territory panel, and the store's link dereferences map. Any other order
        // would meet a null pointer or an empty list.
        engine.Build([&] {
            auto& s = engine.CreateGameObject("Storage");
            cloud = &s.AddComponent<FakeCloud>();
            store = &s.AddComponent<Storage>();
            store->cloudSave = cloud;
            store->SummerLevelStats.resize(30);
            // Levels count from 1 while the index counts from 0: entry 0 gets Level 1 and entry 29
            // gets Level 30.
            for (size_t i = 0; i < 30; ++i) store->SummerLevelStats[i].Level = static_cast<int32_t>(i + 1);
            store->SummerLevelStats[0].unlocked = true;
            BuildMap();
            BuildPanels();
            // Set before the first frame, so the store already has its map and both links when it
            // starts.
            store->CQMNG = map;
            store->conquestLink = s.AddComponent<WorldMapLink>(*map);
            store->shellLink = s.AddComponent<testing_support::NoShellLink>();
        });
        engine.RunFrames(1);  // the store starts: the map loads, the (empty) profile too
        // Cleared after that frame, so the profile load cannot overwrite it.
        store->Tutorial = false;
    }

    // A tank record with a battle template (so it is no placeholder) and the four stats that
    // make a team's strength.
    std::shared_ptr<Tank> Record(const std::string& name, int32_t health, int32_t damage = 0, int32_t armor = 0,
                                 int32_t penetration = 0, const std::string& country = "USA", int32_t tier = 1) const {
        // Each call makes a new object, so two records with equal names are still different tanks.
        auto tank = std::make_shared<Tank>();
        tank->name = name;
        tank->Health = health;
        tank->Damage = damage;
        tank->Armor = armor;
        tank->Penetration = penetration;
        tank->country = country;
        tank->tier = tier;
        tank->prefabUP = shell;  // any template marks a real tank
        return tank;
    }

    // n owned tanks "Tank 1".."Tank n" of strength 100 x k each, in garage order.
    TankList Own(int n) {
        // Replaces the garage and does not add to it; Own(3) leaves healths 100, 200 and 300, and
        // Own(0) leaves it empty. The other stats stay 0, so health alone carries the strength.
        // The caller gets a copy of the list, which later garage changes do not resize.
        store->PlayerOwnedTanks.clear();
        for (int k = 1; k <= n; ++k) store->PlayerOwnedTanks.push_back(Record("Tank " + std::to_string(k), 100 * k));
        return store->PlayerOwnedTanks;
    }

    // A team of three whose strengths add up to s (the first tank carries the rest).
    TankList Team(int32_t s, const std::string& country = "USA", int32_t tier = 1) const {
        // Team(300) gives healths 298, 1 and 1. Use s of at least 3 to keep the first tank's
        // health positive. Country and tier reach only that first tank; the other two stay USA,
        // tier 1.
        return {Record("A", s - 2, 0, 0, 0, country, tier), Record("B", 1), Record("C", 1)};
    }

    // Territory i with these values, held by its mother nation unless owner says otherwise.
    TerritorryScript& Set(size_t i, int32_t power, int32_t health, const std::string& owner = "") {
        // at() throws on an index past the last territory, so a wrong number fails at once.
        TerritorryScript& territory = *t.at(i);
        territory.power = power;
        territory.health = health;
        // An empty owner leaves the current one in place, so a second Set on a territory keeps the
        // owner given by an earlier one. Only the fields change here; no label is refreshed.
        if (!owner.empty()) territory.owner = owner;
        return territory;
    }

    // Fixes the outcome of chance by handing the listed draws to the engine's random source; call
    // it before the action that draws.
    engine::ScriptedRandomSource& Script(std::deque<double> values) {
        return engine.random().Script(std::move(values));
    }

    // Runs frames for this many seconds of game time.
    void Run(float seconds) { engine.RunFor(seconds); }

    // Objects under a point whose tag is `tag` (spawned models are tagged with their template).
    static size_t CountTagged(const engine::Ref<engine::GameObject>& point, const std::string& tag) {
        size_t n = 0;
        // A point that is not set counts as having no objects.
        if (!point) return 0;
        for (engine::Transform* child : point->transform().children()) {
            // An object already marked for removal can still hang in the tree, so it is skipped
            // and the count is right without another frame. Only direct children are looked at.
            if (child->gameObject().CompareTag(tag) && !child->gameObject().destroyRequested()) ++n;
        }
        return n;
    }
    // Returns the first direct child that has a tank, or null if there is none. Unlike CountTagged
    // it needs a point that is set, and it also returns a tank already marked for removal.
    static CQTank* TankAt(const engine::Ref<engine::GameObject>& point) {
        for (engine::Transform* child : point->transform().children()) {
            if (auto* tank = child->gameObject().GetComponent<CQTank>()) return tank;
        }
        return nullptr;
    }

    // Works for any component that shares its object with a Button, such as a chooser's CSBs or an
    // attack slot's PSBS; the Button must be there.
    static bool Press(const engine::Component& c) { return c.GetComponent<engine::Button>()->Click(); }
    static bool Pressable(const engine::Component& c) { return c.GetComponent<engine::Button>()->interactable; }
    static bool Pressable(const engine::Ref<engine::Button>& b) { return b->interactable; }
    // Asks about the whole chain of parents, so a label in a hidden panel counts as not shown.
    static bool Shown(const engine::Component& c) { return c.gameObject().activeInHierarchy(); }
    // A missing label gives a visible marker, so a comparison fails with a readable message
    // instead of a crash.
    static std::string Text(const engine::Ref<engine::Label>& l) { return l ? l->text : "<no label>"; }

    // Chooser button at grid position i (row i / 3, column i % 3).
    static CSBs& At(CQTankChooseScript& chooser, size_t i) {
        // Undoes the layout made by BuildChooser, so the two must change together. Index 7 is
        // column 7 % 3 = 1 and row 7 / 3 = 2, which is secondVertical[2]. The index must be below
        // 24, as nothing checks it.
        const std::vector<engine::Ref<CSBs>>* columns[] = {&chooser.firstVertical, &chooser.secondVertical,
                                                           &chooser.thirdVertical};
        return *(*columns[i % 3])[i / 3];
    }

    // Searches the scene by tag, so popups are found wherever they hang and not only under the
    // popups object.
    std::vector<engine::GameObject*> Popups() { return engine.FindGameObjectsWithTag("Popup"); }

private:
    const engine::Template& RegisterModel(const std::string& name) {
        // The name is captured by value because the builder may outlive this call. Capturing this
        // ties the template to the world's address and lets it read shell, flash and wreck when it
        // runs.
        return engine.templates().Register(name, [this, name](engine::GameObject& root) {
            root.SetTag(name);
            auto& e = root.engine();
            auto& tank = root.AddComponent<CQTank>();
            auto& hull = e.CreateGameObject("hull", &root);
            auto& turret = e.CreateGameObject("turret", &root);
            // A child of the turret, so the firing point turns with it.
            auto& muzzle = e.CreateGameObject("firepoint", &turret);
            // Ahead of the hull's box, so the shell starts outside its own tank.
            muzzle.transform().localPosition = {0, 8, 0};
            tank.turret = turret;
            tank.firepoint = muzzle;
            tank.hulls = &hull.AddComponent<engine::Sprite>();
            tank.turrets = &turret.AddComponent<engine::Sprite>();
            tank.bullet = shell;
            tank.shootParticle = flash;
            tank.deadPreafb = wreck;
            auto& c = root.AddComponent<engine::Collider2D>();
            // The box reaches 6 from the centre; a shell of radius 1 starting at 8 reaches back to
            // 7, which leaves a gap of 1. A larger box or shell needs the muzzle moved too.
            c.size = {12, 12};
            c.isTrigger = true;
            root.AddComponent<engine::Rigidbody2D>().bodyType = engine::Rigidbody2D::BodyType::Kinematic;
        });
    }

    engine::Label& LabelUnder(engine::GameObject& parent, const std::string& name) {
        return engine.CreateGameObject(name, &parent).AddComponent<engine::Label>();
    }
    engine::Button& ButtonUnder(engine::GameObject& parent, const std::string& name) {
        auto& o = engine.CreateGameObject(name, &parent);
        auto& b = o.AddComponent<engine::Button>();
        // The label sits on a child, not on the button's own object; BuildChooser and BuildPanels
        // fetch it afterwards through label().
        engine.CreateGameObject("Text", &o).AddComponent<engine::Label>();
        return b;
    }
    engine::GameObject& Point(engine::GameObject& parent, const std::string& name, engine::Vec2 at) {
        auto& o = engine.CreateGameObject(name, &parent);
        // The position is relative to the parent, so skirmish points are offsets from their
        // territory: with the territory at (10, 20), a point at (3, 0) lies at (13, 20) on the
        // map.
        o.transform().localPosition = {at.x, at.y, 0};
        return o;
    }

    void BuildMap() {
        auto& root = engine.CreateGameObject("ConquestMap");
        map = &root.AddComponent<ConquestManager>();
        // Each name also becomes the tag of the spawned model, so a test can count models by
        // nation and tier with CountTagged.
        map->USAT1 = &RegisterModel("USAT1");
        map->USAT2 = &RegisterModel("USAT2");
        map->USAT3 = &RegisterModel("USAT3");
        map->USAT4 = &RegisterModel("USAT4");
        map->USSR1 = &RegisterModel("USSR1");
        map->USSR2 = &RegisterModel("USSR2");
        map->USSR3 = &RegisterModel("USSR3");
        map->USSR4 = &RegisterModel("USSR4");
        map->GERMANY1 = &RegisterModel("GERMANY1");
        map->GERMANY2 = &RegisterModel("GERMANY2");
        map->GERMANY3 = &RegisterModel("GERMANY3");
        map->GERMANY4 = &RegisterModel("GERMANY4");
        // The four names differ, so a test can tell from a flag's sprite who holds a territory.
        map->USA.sprite = "flag-usa";
        map->USSR.sprite = "flag-ussr";
        map->GERMANY.sprite = "flag-germany";
        map->YOU.sprite = "flag-you";
        block = &engine.CreateGameObject("UIBlock");
        block->SetActive(false);
        map->UIBlock = block;
        money = &LabelUnder(root, "Money");
        map->Moni = money;
        auto& r = engine.CreateGameObject("Result");
        result = &r.AddComponent<CQResultPanel>();
        result->Damage = &LabelUnder(r, "Damage");
        result->HPDamage = &LabelUnder(r, "HPDamage");
        result->TanksLost = &LabelUnder(r, "TanksLost");
        result->PowerChange = &LabelUnder(r, "PowerChange");
        result->HealthChange = &LabelUnder(r, "HealthChange");
        result->LostNames = &LabelUnder(r, "LostNames");
        // Hidden only after its labels are wired, so Shown(*result) is false until something opens
        // the panel.
        r.SetActive(false);
        map->ResultPanel = result;
        for (size_t i = 0; i < cat->territories.size(); ++i) {
            const CatalogueTerritory& entry = cat->territories[i];
            auto& o = Point(root, "Territory" + std::to_string(i), entry.position);
            auto& territory = o.AddComponent<TerritorryScript>();
            // Starting values come from the catalogue entry; tests that need others overwrite them
            // with Set.
            territory.SetInitial(entry);
            territory.CM = map;
            territory.HEALTHtext = &LabelUnder(o, "Health");
            territory.POWERtext = &LabelUnder(o, "Power");
            territory.Flag = &engine.CreateGameObject("Flag", &o).AddComponent<engine::Image>();
            territory.f1 = Point(o, "f1", entry.f1);
            territory.f2 = Point(o, "f2", entry.f2);
            territory.f3 = Point(o, "f3", entry.f3);
            territory.d1 = Point(o, "d1", entry.d1);
            territory.d2 = Point(o, "d2", entry.d2);
            territory.d3 = Point(o, "d3", entry.d3);
            // Both lists grow in the same pass, which keeps their indexes equal.
            map->territories.push_back(territory);
            t.push_back(&territory);
        }
    }

    CQTankChooseScript& BuildChooser(const std::string& name, bool adding) {
        auto& o = engine.CreateGameObject(name);
        auto& chooser = o.AddComponent<CQTankChooseScript>();
        // Apart from the object's name, this flag is the only thing set differently for the two
        // choosers.
        chooser.DefenseAdding = adding;
        std::vector<engine::Ref<CSBs>>* columns[] = {&chooser.firstVertical, &chooser.secondVertical,
                                                     &chooser.thirdVertical};
        // Buttons are dealt out across the columns in turn, 8 to each: 0, 1 and 2 form the top
        // row, and 3 starts the second.
        for (size_t i = 0; i < 24; ++i) {
            auto& b = ButtonUnder(o, "Button" + std::to_string(i));
            auto& csbs = b.gameObject().AddComponent<CSBs>();
            csbs.tank_name_text = b.label();
            csbs.tcpCQ = chooser;
            // The listener holds a reference to the component on its own button's object, so a
            // press acts on that button's entry.
            b.AddListener([&csbs] { csbs.AssingToBattle(); });
            columns[i % 3]->push_back(csbs);
        }
        o.SetActive(false);
        return chooser;
    }

    void BuildPanels() {
        auto& p = engine.CreateGameObject("TerritoryPanel");
        panel = &p.AddComponent<CQTerritoryPanel>();
        panel->TierTEXT = &LabelUnder(p, "Tier");
        panel->NameText = &LabelUnder(p, "Name");
        panel->PowerTEXT = &LabelUnder(p, "Power");
        panel->HealthTEXT = &LabelUnder(p, "Health");
        panel->OwnerTEXT = &LabelUnder(p, "Owner");
        panel->ATTACK = &ButtonUnder(p, "Attack");
        panel->DEFEND = &ButtonUnder(p, "Defend");
        // Listeners read the panel pointer when clicked, not when added, so the world must stay at
        // its address while buttons can be pressed.
        panel->ATTACK->AddListener([this] { panel->Attack(); });
        panel->DEFEND->AddListener([this] { panel->Defense(); });
        panel->flag = &engine.CreateGameObject("Flag", &p).AddComponent<engine::Image>();
        panel->mpp = popup;
        popups = &engine.CreateGameObject("Popups");
        panel->poppos = popups;

        auto& a = engine.CreateGameObject("AttackPanel");
        attack = &a.AddComponent<CQAttackPanel>();
        for (size_t k = 0; k < 3; ++k) {
            auto& b = ButtonUnder(a, "Slot" + std::to_string(k));
            // Put on the button's own object, so the listeners below and Press can get from the
            // slot to its Button.
            auto& slot = b.gameObject().AddComponent<PSBS>();
            slot.text = b.label();
            attack->buttons.push_back(slot);
        }
        // Each slot calls its own opening method, so buttons[0] pairs with InitializeChoosePanel1
        // and so on; reordering the slots breaks the match.
        attack->buttons[0]->GetComponent<engine::Button>()->AddListener([this] { attack->InitializeChoosePanel1(); });
        attack->buttons[1]->GetComponent<engine::Button>()->AddListener([this] { attack->InitializeChoosePanel2(); });
        attack->buttons[2]->GetComponent<engine::Button>()->AddListener([this] { attack->InitializeChoosePanel3(); });
        attack->playbutton = &ButtonUnder(a, "Play");
        attack->playbutton->AddListener([this] { attack->StartAttack(); });
        attack->expectedval = &LabelUnder(a, "Expected");

        auto& d = engine.CreateGameObject("DefencePanel");
        defence = &d.AddComponent<CQDefensePanel>();
        defence->Health = &LabelUnder(d, "Health");
        defence->Power = &LabelUnder(d, "Power");
        defence->Repairczost = &LabelUnder(d, "Price");
        defence->repair = &ButtonUnder(d, "Repair");
        defence->repair->AddListener([this] { defence->Repair(); });
        defence->AddTankButt = &ButtonUnder(d, "AddTank");
        defence->AddTankButt->AddListener([this] { defence->InitializeChoosePanel1(); });

        attackChooser = &BuildChooser("AttackChooser", false);
        defenceChooser = &BuildChooser("DefenceChooser", true);
        // Either chooser gets both panels, whichever one opens it, so this runs only after attack
        // and defence exist.
        for (CQTankChooseScript* c : {attackChooser, defenceChooser}) {
            c->cqap = attack;
            c->cqdp = defence;
        }
        attack->choosetankobj = attackChooser;
        defence->choosetankobj = defenceChooser;
        // The same chooser as choosetankobj just above, held a second time; keep both pointing at
        // one object.
        defence->CQTCS = defenceChooser;
        panel->CQAP = attack;
        panel->CQDP = defence;
        // All territories share one panel, so it shows one territory at a time.
        for (TerritorryScript* territory : t) territory->territoryPanel = panel;
        // Hiding comes last, once everything is wired, so a test starts with just the map open;
        // the choosers were hidden as they were built.
        for (engine::GameObject* hidden : {&p, &a, &d}) hidden->SetActive(false);
    }
};

}  // namespace conquest_test
