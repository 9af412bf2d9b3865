/*
 * Builds a complete garage scene in an engine of its own and gives tests short ways to fill, open,
 * press and read it. The constructor first creates the store and runs a frame so that it starts,
 * then replaces its contents with known values, and only then builds the views, each one after
 * those it points to. All views begin inactive. A test usually calls Own, opens something with
 * Open or InitializeGarage, clicks through Press and reads the result through Shown, Text or
 * Models. The button listeners capture this or a component by reference, so the world has to stay
 * at one address while its buttons are used.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "data/Storage.h"
#include "garage/ActivePerkPanel.h"
#include "garage/GarageButtonScript.h"
#include "garage/GarageScript.h"
#include "garage/PassivePerkPanel.h"
#include "garage/PerkOffers.h"
#include "garage/PerkPicture.h"
#include "garage/TankPanelScript.h"
#include "garage/TankStats.h"
#include "garage/UpgradePanel.h"
#include "garage/garagetutscript.h"
#include "menus/PlayMenuScript.h"
#include "shell/ConfirmPanel.h"
#include "support/PerkIdPrint.h"
#include "support/StandAloneStore.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace garage_test {

// The garage of the menu scene wired by hand, the way the scene wires it: the garage with its 24
// slots and its tutorial, the tank panel with the question it asks before a sale, the upgrade
// panel and both perk panels with a picture per perk, each button calling what its view's button
// calls. The display model is a template
// that marks its copies; the refusal popup one that holds a label. 30 contracts, none won.
class GarageWorld {
public:
    // The colour the tank panel's name label is built with, kept here so that a test can compare
    // the label with it after the panel has been used.
    static constexpr engine::Color kAuthoredName = engine::Color::Hex(0x123456);

    // The objects and templates behind the pointers below are created through this engine, so
    // those pointers are good only while the world exists.
    engine::Engine engine{testing_support::QuietOptions("garage")};
    Storage* store = nullptr;
    const engine::Template* model = nullptr;
    const engine::Template* popup = nullptr;

    GarageScript* garage = nullptr;
    garagetutscript* tutorial = nullptr;
    PlayMenuScript* playMenu = nullptr;
    // In garage order: slot i is row i / 3, column i % 3.
    std::vector<GarageButtonScript*> slots;
    engine::Button* shopButton = nullptr;
    TankPanelScript* panel = nullptr;
    engine::Button* upgradeButton = nullptr;
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
    UpgradePanel* upgrades = nullptr;
    ActivePerkPanel* active = nullptr;
    PassivePerkPanel* passive = nullptr;
    engine::GameObject* popups = nullptr;
    ConfirmPanel* sellQuestion = nullptr;

    GarageWorld() {
        // The tag is what Models() counts by, so each display copy made from this template can be
        // recognised in its box.
        model = &engine.templates().Register("model", [](engine::GameObject& root) { root.SetTag("Model"); });
        // Popups() finds the copies by this tag. The label is created through the root's own
        // engine, as a child of the copy.
        popup = &engine.templates().Register("popup", [](engine::GameObject& root) {
            root.SetTag("Popup");
            root.engine().CreateGameObject("Text", &root).AddComponent<engine::Label>();
        });
        // The store gets a Build of its own because it has to go through a frame before its
        // contents are set; the views follow in a second Build.
        engine.Build([&] {
            store = &engine.CreateGameObject("Storage").AddComponent<Storage>();
            testing_support::LinkToNothing(*store);
        });
        engine.RunFrames(1);  // the store starts and loads the (empty) profile
        // From here on the values are written after the store's start, so that loading the profile
        // cannot replace them.
        store->Tutorial = false;
        store->PlayerMoney = 0;
        store->SummerLevelStats.resize(30);
        // Levels count from 1 and indexes from 0: index 0 is level 1 and index 29 is level 30.
        for (size_t i = 0; i < 30; ++i) store->SummerLevelStats[i].Level = static_cast<int32_t>(i + 1);
        store->SummerLevelStats[0].unlocked = true;
        // Emptied first, so that each perk of the table stands in its list once, whatever the
        // store put there at its start.
        store->PassivePerks.clear();
        store->ActivePerks.clear();
        for (const PerkTable::Entry& e : PerkTable::entries) {
            // The entry's kind picks the list, and the table's order is kept within both lists.
            auto& list = e.kind == PerkTable::Kind::Passive ? store->PassivePerks : store->ActivePerks;
            list.push_back({std::string(e.name), "icon-" + std::string(e.name)});
        }

        engine.Build([&] {
            playMenu = &engine.CreateGameObject("PlayMenu").AddComponent<PlayMenuScript>();
            playMenu->gameObject().SetActive(false);
            // The order matters: the garage takes the play menu, the tank panel takes the garage
            // and its slots, and the question, the upgrades and the perk panels take the tank
            // panel. A builder moved ahead of what it uses would store or dereference a null
            // pointer.
            BuildGarage();
            BuildTankPanel();
            BuildSellQuestion();
            BuildUpgrades();
            active = &BuildPerkPanel<ActivePerkPanel>("ActivePerks", PerkTable::Kind::Active);
            passive = &BuildPerkPanel<PassivePerkPanel>("PassivePerks", PerkTable::Kind::Passive);
            // These listeners are added last because the perk panels did not exist when
            // BuildTankPanel made the buttons. Both active perk buttons make the same call, with
            // nothing to tell which of them was pressed.
            auto& slot = *panel->PasPerkButt;
            slot.AddListener([this] { passive->Iniialize(); });
            panel->P1PerkButt->AddListener([this] { active->Iniialize(); });
            panel->P2PerkButt->AddListener([this] { active->Iniialize(); });
        });
    }

    // A tank with six cost lists of its own: stat s (in StatTable order) costs 1000 x (s + 1) x L
    // for the step from level L, so every list tells which one was read.
    std::shared_ptr<Tank> Record(const std::string& name, int32_t price = 5000) const {
        auto t = std::make_shared<Tank>();
        t->name = name;
        t->Health = 150;
        t->Damage = 100;
        t->Precision = 65;
        t->Armor = 40;
        t->ReloadTime = 4;
        t->Penetration = 75;
        t->perk1 = t->perk2 = t->passiveperk = "none";
        t->Price = price;
        // All records share the one tagged template; the name is what tells them apart.
        t->model = model;
        // Starts at 1, so that the first stat's costs are not all zero.
        int32_t s = 1;
        StatTable::ForEach([&](const auto& stat) {
            // A shared_ptr has no ->* operator, so the member pointer is applied to the raw
            // pointer.
            auto& list = *(t.get()->*stat.costs);
            list.clear();
            // Five entries, the index being the level the step starts from. The third stat has s =
            // 3 and gets 0, 3000, 6000, 9000, 12000.
            for (int32_t level = 0; level < 5; ++level) list.push_back(1000 * s * level);
            ++s;
        });
        return t;
    }

    // n owned tanks "Tank 1".."Tank n", in garage order.
    TankList Own(int n) {
        // Replaces the garage rather than adding to it. The records are new on each call, so tanks
        // kept from an earlier call are no longer the ones in the garage, even where the names are
        // equal.
        store->PlayerOwnedTanks.clear();
        for (int k = 1; k <= n; ++k) store->PlayerOwnedTanks.push_back(Record("Tank " + std::to_string(k)));
        // Returned by value: the caller's list keeps its length and order when the garage later
        // sells a tank.
        return store->PlayerOwnedTanks;
    }

    // Contracts up to index `index` unlocked: the ones before it won.
    void UnlockUpTo(size_t index) {
        // Also locks everything after the index, so a test can go back as well as forward. Index 4
        // leaves levels 1 to 5 unlocked; index 0 leaves only the first.
        for (size_t i = 0; i < store->SummerLevelStats.size(); ++i) store->SummerLevelStats[i].unlocked = i <= index;
    }

    // Opens the tank panel the way a filled garage slot does.
    void Open(size_t slot) {
        // Refills the slots first, so that they match the store as it is now, including tanks
        // changed since the last opening.
        garage->InitializeGarage();
        // The slot has to hold a tank, since an empty one does not lead to the panel. An index
        // past the last slot makes at() throw. ASSERT_TRUE can only be used in a function
        // returning void, which is why Open reports nothing to its caller.
        ASSERT_TRUE(Press(*slots.at(slot))) << "slot " << slot;
        ASSERT_TRUE(Shown(*panel));
    }

    // The component has to share its object with a button, as the slots, the perk pictures and the
    // tutorial do; the garage and the panels themselves do not. The result tells whether the click
    // was taken.
    static bool Press(const engine::Component& c) { return c.GetComponent<engine::Button>()->Click(); }
    static bool Pressable(const engine::Component& c) { return c.GetComponent<engine::Button>()->interactable; }
    // Asks about the hierarchy and not only the object itself: the tutorial is a child of the
    // garage and does not count as shown while the garage is closed.
    static bool Shown(const engine::Component& c) { return c.gameObject().activeInHierarchy(); }
    // An unset label gives a text of its own, so a comparison fails with a readable message
    // instead of following a null reference.
    static std::string Text(const engine::Ref<engine::Label>& l) { return l ? l->text : "<no label>"; }

    PerkPicture& Picture(const PerkPanel& p, PerkId perk) const {
        for (const auto& picture : p.pictures) {
            if (picture->perk == perk) return *picture;
        }
        // The failure is recorded but the test goes on, and a reference has to be returned, so the
        // first picture stands in. This needs a panel with at least one picture.
        ADD_FAILURE() << "no picture of " << perk;
        return *p.pictures.front();
    }

    // The display models currently in a box: copies not on their way out.
    static int Models(const engine::GameObject& box) {
        int n = 0;
        for (engine::Transform* child : box.transform().children()) {
            const engine::GameObject& o = child->gameObject();
            // An old copy can remain a child of the box until a frame has run, so the tag alone
            // would count it beside its replacement.
            if (o.tag() == "Model" && o.activeSelf() && !o.destroyRequested()) ++n;
        }
        return n;
    }
    std::vector<engine::GameObject*> Popups() { return engine.FindGameObjectsWithTag("Popup"); }

    // SELL, then YES on the question it asks; false when either button did not react.
    bool SellAndSayYes() {
        // Each step runs only if the one before it worked: YES is not clicked unless the question
        // is really on screen, and a question that did not appear also gives false.
        return panel->sellbutton->Click() && Shown(*sellQuestion) && sellQuestion->yesButton->Click();
    }

private:
    engine::Button& MakeButton(engine::GameObject& parent, const std::string& name) {
        auto& o = engine.CreateGameObject(name, &parent);
        auto& b = o.AddComponent<engine::Button>();
        // The label is made together with the button because BuildGarage and BuildUpgrades take
        // b.label() for the tank's name and the upgrade's cost.
        engine.CreateGameObject("Text", &o).AddComponent<engine::Label>();
        return b;
    }
    engine::Label& AddLabel(engine::GameObject& parent, const std::string& name) {
        return engine.CreateGameObject(name, &parent).AddComponent<engine::Label>();
    }
    engine::Image& AddImage(engine::GameObject& parent, const std::string& name) {
        return engine.CreateGameObject(name, &parent).AddComponent<engine::Image>();
    }

    void BuildGarage() {
        auto& o = engine.CreateGameObject("Garage");
        garage = &o.AddComponent<GarageScript>();
        garage->play = playMenu;
        garage->money = &AddLabel(o, "Money");
        garage->tankcount = &AddLabel(o, "Count");
        shopButton = &MakeButton(o, "Shop");
        shopButton->AddListener([this] { garage->ShopButton(); });
        garage->shopbutton = shopButton;
        MakeButton(o, "Play").AddListener([this] { garage->PlayButton(); });

        auto& tut = engine.CreateGameObject("Tutorial", &o);
        tutorial = &tut.AddComponent<garagetutscript>();
        // The button sits on the tutorial's own object, so Press on the tutorial moves it one
        // step.
        tut.AddComponent<engine::Button>().AddListener([this] { tutorial->Initialize(); });
        tutorial->main = &AddLabel(tut, "Main");
        // A text that no step sets, so a test can see that opening the tutorial leaves the label
        // as it was built.
        tutorial->main->text = "authored";
        tutorial->first = &engine.CreateGameObject("First", &tut);
        tutorial->second = &engine.CreateGameObject("Second", &tut);
        tutorial->first->SetActive(false);
        tutorial->second->SetActive(false);
        tut.SetActive(false);
        garage->garagetutorial = tutorial;

        // The garage keeps its slots by column while tests count them by row; this array links the
        // two orders.
        std::vector<engine::Ref<GarageButtonScript>>* columns[] = {&garage->firstVertical, &garage->secondVertical,
                                                                   &garage->thirdVertical};
        for (int i = 0; i < GarageScript::kSlots; ++i) {
            engine::Button& b = MakeButton(o, "Slot" + std::to_string(i));
            // The name slot ends with each pass of the loop, but the component it refers to
            // belongs to the engine. The listener's reference capture is bound to that component,
            // so it still works after the loop.
            auto& slot = b.gameObject().AddComponent<GarageButtonScript>();
            slot.tank_name_text = b.label();
            slot.tank_buy_text = &AddLabel(b.gameObject(), "Buy");
            // The box that receives the display copies; Models() counts its children.
            slot.model_spawn_pos = &engine.CreateGameObject("Model", &b.gameObject());
            slot.garage = garage;
            b.AddListener([&slot] { slot.MakeAction(); });
            // Slots are made row by row, so each column receives its own from top to bottom: slot
            // 7 goes to column 7 % 3 = 1 and becomes entry 2 there, the third row.
            columns[i % 3]->emplace_back(&slot);
            slots.push_back(&slot);
        }
        // Switched off only after all children are in place; InitializeGarage is what brings the
        // garage up in a test.
        o.SetActive(false);
    }

    void BuildTankPanel() {
        auto& o = engine.CreateGameObject("TankPanel");
        panel = &o.AddComponent<TankPanelScript>();
        panel->GS = garage;
        panel->tank_name = &AddLabel(o, "Name");
        panel->tank_name->color = kAuthoredName;
        panel->HP_text = &AddLabel(o, "HP");
        panel->Armor_text = &AddLabel(o, "Armor");
        panel->DMG_text = &AddLabel(o, "DMG");
        panel->AIM_text = &AddLabel(o, "AIM");
        panel->PEN_text = &AddLabel(o, "PEN");
        panel->R_text = &AddLabel(o, "R");
        panel->model_spawn_pos = &engine.CreateGameObject("Model", &o);
        // The three perk buttons get no listener here; the constructor adds them once the perk
        // panels exist.
        panel->PasPerkButt = &MakeButton(o, "Passive");
        panel->P1PerkButt = &MakeButton(o, "Perk1");
        panel->P2PerkButt = &MakeButton(o, "Perk2");
        panel->ob1 = &AddImage(o, "Ob1");
        panel->ob2 = &AddImage(o, "Ob2");
        panel->ob3 = &AddImage(o, "Ob3");
        panel->sell_price = &AddLabel(o, "SellPrice");
        panel->sellbutton = &MakeButton(o, "Sell");
        panel->sellbutton->AddListener([this] { panel->SellTank(); });
        panel->mpp = popup;
        popups = &engine.CreateGameObject("Popups", &o);
        panel->mpps = popups;
        left = &MakeButton(o, "Left");
        left->AddListener([this] { panel->ChangeTank("left"); });
        right = &MakeButton(o, "Right");
        right->AddListener([this] { panel->ChangeTank("right"); });
        // BuildUpgrades adds this button's listener, because the panel it opens is not built yet.
        upgradeButton = &MakeButton(o, "Upgrade");
        // The slots were made before the panel and are given it only now; without this a filled
        // slot would have no panel to open.
        for (GarageButtonScript* slot : slots) slot->TankPanel = panel;
        o.SetActive(false);
    }

    void BuildSellQuestion() {
        auto& o = engine.CreateGameObject("SellQuestion");
        sellQuestion = &o.AddComponent<ConfirmPanel>();
        sellQuestion->title = &AddLabel(o, "Title");
        sellQuestion->question = &AddLabel(o, "Question");
        sellQuestion->noButton = &MakeButton(o, "No");
        sellQuestion->noButton->AddListener([this] { sellQuestion->No(); });
        sellQuestion->yesButton = &MakeButton(o, "Yes");
        sellQuestion->yesButton->AddListener([this] { sellQuestion->Yes(); });
        // The question is an object beside the panel, not a child of it, so this pointer is the
        // panel's only link to it.
        panel->sellQuestion = sellQuestion;
        o.SetActive(false);
    }

    void BuildUpgrades() {
        auto& o = engine.CreateGameObject("Upgrades");
        upgrades = &o.AddComponent<UpgradePanel>();
        upgrades->tankpanel = panel;
        upgrades->GS = garage;
        upgradeButton->AddListener([this] { upgrades->Iniialize(); });
        // Must follow the order of kTracks and be as long: entry i is tied to the button of track
        // i. If only one of the two were reordered, a button would show one stat's cost and
        // upgrade another.
        void (UpgradePanel::*steps[])() = {&UpgradePanel::UpgradeHealth,      &UpgradePanel::UpgradeArmor,
                                           &UpgradePanel::UpgradeDamage,      &UpgradePanel::UpgradeAim,
                                           &UpgradePanel::UpgradePenetration, &UpgradePanel::UpgradeReload};
        size_t i = 0;
        for (const UpgradePanel::Track& t : UpgradePanel::kTracks) {
            engine::Button& b = MakeButton(o, "Upgrade" + std::to_string(i));
            // The step is copied into the listener because the array is a local that is gone by
            // the time of a click. Button "Upgrade1" thus calls UpgradeArmor.
            b.AddListener([this, step = steps[i]] { (upgrades->*step)(); });
            // A track names its fields by member pointers, so one loop can fill the button, cost
            // and bar of each stat.
            upgrades->*t.button = &b;
            upgrades->*t.cost = b.label();
            auto& bar = engine.CreateGameObject("Bar" + std::to_string(i), &o).AddComponent<TankStats>();
            // The two sprites differ in name and colour, so a test can tell a filled segment from
            // an empty one.
            bar.Sprite_Filled = {"filled", engine::Color::Hex(0x6FCF52)};
            bar.Sprite_Empty = {"empty", engine::Color::Hex(0x3C4A3E)};
            for (int s = 0; s < 5; ++s) bar.fills.emplace_back(&AddImage(bar.gameObject(), "Segment"));
            upgrades->*t.bar = &bar;
            // Previews and notes are indexed by the track's position, unlike the fields reached
            // through the track itself.
            upgrades->previews[i] = &AddLabel(o, "Preview" + std::to_string(i));
            upgrades->notes[i] = &AddLabel(o, "Note" + std::to_string(i));
            ++i;
        }
        o.SetActive(false);
    }

    // One builder serves both perk panels, which need the same field names and the calls Buy, Sell
    // and Select. The kind decides which perks get a picture and has to fit the panel type passed
    // with it.
    template <class Panel>
    Panel& BuildPerkPanel(const std::string& name, PerkTable::Kind kind) {
        auto& o = engine.CreateGameObject(name);
        Panel& p = o.AddComponent<Panel>();
        p.tankpanel = panel;
        p.GS = garage;
        p.PerkDesc = &AddLabel(o, "Desc");
        p.cost_dipslay = &AddLabel(o, "Cost");
        p.BuyButton = &MakeButton(o, "Buy");
        // Captures the panel itself, which belongs to the engine and outlives this call; the
        // caller keeps the address of the same object.
        p.BuyButton->AddListener([&p] { p.Buy(); });
        p.SellButton = &MakeButton(o, "Sell");
        p.SellButton->AddListener([&p] { p.Sell(); });
        for (PerkId id : PerkOffers::OfKind(kind)) {
            engine::Button& b = MakeButton(o, std::string(PerkTable::Name(id)));
            auto& picture = b.gameObject().AddComponent<PerkPicture>();
            picture.perk = id;
            picture.lockMark = &engine.CreateGameObject("Lock", &b.gameObject());
            picture.ownedMark = &engine.CreateGameObject("Owned", &b.gameObject());
            picture.selectedMark = &engine.CreateGameObject("Selected", &b.gameObject());
            // The id is copied, since the loop variable changes with each picture; the panel is
            // captured by reference.
            b.AddListener([&p, id] { p.Select(id); });
            p.pictures.emplace_back(&picture);
        }
        o.SetActive(false);
        return p;
    }
};

}  // namespace garage_test
