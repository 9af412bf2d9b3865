#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conquest/ConquestManager.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/Storage.h"
#include "garage/GarageScript.h"
#include "garage/TankStats.h"
#include "shell/ConfirmPanel.h"
#include "shop/FiltersScript.h"
#include "shop/ShopButtonScript.h"
#include "shop/ShopScript.h"
#include "support/NoConquestLink.h"
#include "support/NoShellLink.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"
#include "ui/ScrollView.h"

namespace shop_test {

// The store finds the map owner `map` points at (none until the world has built it) and records
// what it asks of it.
class RecordingMapLink : public testing_support::NoConquestLink {
public:
    RecordingMapLink(ConquestManager*& map, std::vector<std::string>& calls) : map_(map), calls_(calls) {}
    engine::Ref<ConquestManager> FindMap() override { return map_; }
    void LoadCQInfos(ConquestManager& /*map*/) override { calls_.push_back("load"); }
    void UpdateData(ConquestManager& /*map*/) override { calls_.push_back("update"); }

private:
    ConquestManager*& map_;
    std::vector<std::string>& calls_;
};

// The shop wired by hand the way the menu scene wires it: the panel with its labels, buy button,
// six ten-segment bars and one marked object per preview key; the conquest map owner the store
// finds; a hidden garage; a catalogue whose kinds give the battle templates' stats. The store's
// stat bounds are set by each test.
class ShopWorld {
public:
    // Filled tells segments apart by colour alone, so these two must stay different.
    static constexpr engine::Color kFilled = engine::Color::Hex(0x6FCF52);
    static constexpr engine::Color kEmpty = engine::Color::Hex(0x3C4A3E);

    engine::Engine engine{testing_support::QuietOptions("shop")};
    std::shared_ptr<Catalogue> catalogue = std::make_shared<Catalogue>();
    Storage* store = nullptr;
    ConquestManager* map = nullptr;
    ShopScript* shop = nullptr;
    GarageScript* garage = nullptr;
    const engine::Template* popup = nullptr;
    // What the store asked of the conquest map owner, in order.
    std::vector<std::string> conquestCalls;

    ShopWorld() {
        popup = &engine.templates().Register("popup", [](engine::GameObject& root) {
            root.SetTag("Popup");
            root.engine().CreateGameObject("Text", &root).AddComponent<engine::Label>();
        });
        engine.Build([&] {
            store = &engine.CreateGameObject("Storage").AddComponent<Storage>();
            store->conquestLink = store->gameObject().AddComponent<RecordingMapLink>(map, conquestCalls);
            store->shellLink = store->gameObject().AddComponent<testing_support::NoShellLink>();
        });
        engine.RunFrames(1);  // the store starts and loads the (empty) profile
        store->Tutorial = false;
        store->PlayerMoney = 0;
        store->catalogue = catalogue;

        engine.Build([&] {
            map = &engine.CreateGameObject("Conquest").AddComponent<ConquestManager>();
            garage = &engine.CreateGameObject("Garage").AddComponent<GarageScript>();
            garage->gameObject().SetActive(false);
            BuildShop();
        });
    }

    // A catalogue kind and its record: the kind's stats are the battle template's, the record's
    // own stats deliberately differ from them.
    std::shared_ptr<Tank> Record(const std::string& name, const std::string& country, int32_t tier, int32_t price,
                                 TemplateStats stats = {}) {
        TankKind kind;
        kind.name = name;
        kind.country = country;
        kind.tier = tier;
        kind.stats = stats;
        kind.prefabUP = name + "_up";
        catalogue->kinds.push_back(kind);
        auto t = std::make_shared<Tank>();
        t->name = name;
        t->country = country;
        t->tier = tier;
        t->Price = price;
        // Low marker values: a test that gives the template another health can tell whether the
        // record was refreshed from it.
        t->Health = 1;
        t->Damage = 1;
        t->prefabUP = &engine.templates().Register(kind.prefabUP, [](engine::GameObject&) {});
        // Only the health track gets distinct costs, 0, 100, 200, 300 and 400. The sevens in the
        // others make it visible when the health costs are written over them.
        for (int32_t k = 0; k < 5; ++k) {
            t->h_upgrade_cost->push_back(100 * k);
            t->d_upgrade_cost->push_back(7);
            t->p_upgrade_cost->push_back(7);
            t->a_upgrade_cost->push_back(7);
            t->r_upgrade_cost->push_back(7);
            t->aim_upgrade_cost->push_back(7);
        }
        return t;
    }

    // A started entry selling the record.
    ShopButtonScript& Entry(std::shared_ptr<Tank> record, bool setVar = false) {
        ShopButtonScript* entry = nullptr;
        engine.Build([&] {
            auto& o = engine.CreateGameObject("Entry " + record->name);
            entry = &o.AddComponent<ShopButtonScript>();
            entry->ss = *shop;
            entry->gs = *garage;
            entry->tank = std::move(record);
            entry->SetVarAutmically = setVar;
            entry->button_text_price = &engine.CreateGameObject("Price", &o).AddComponent<engine::Label>();
            entry->tank_name_text = &engine.CreateGameObject("Name", &o).AddComponent<engine::Label>();
            entry->tier_text = &engine.CreateGameObject("Tier", &o).AddComponent<engine::Label>();
            entry->lock_mark = &engine.CreateGameObject("Lock", &o);
            entry->owned_text = &engine.CreateGameObject("Owned", &o).AddComponent<engine::Label>();
            shop->entries.emplace_back(entry);
        });
        engine.RunFrames(1);
        return *entry;
    }

    // The question a buy asks first, answered by its two buttons; without it a buy goes at once.
    ConfirmPanel& AddBuyQuestion() {
        ConfirmPanel* question = nullptr;
        engine.Build([&] {
            auto& o = engine.CreateGameObject("BuyQuestion");
            question = &o.AddComponent<ConfirmPanel>();
            question->title = &AddLabel(o, "Title");
            question->question = &AddLabel(o, "Question");
            question->noButton = &engine.CreateGameObject("No", &o).AddComponent<engine::Button>();
            question->noButton->AddListener([question] { question->No(); });
            question->yesButton = &engine.CreateGameObject("Yes", &o).AddComponent<engine::Button>();
            question->yesButton->AddListener([question] { question->Yes(); });
            o.SetActive(false);
        });
        shop->buyQuestion = *question;
        return *question;
    }

    // Opens the shop and lets its first start pass.
    void Open() {
        shop->InializeShop();
        engine.RunFrames(1);
    }
    // Selects the record the way its entry's press does.
    void Select(std::shared_ptr<Tank> record) { Entry(std::move(record)).SendInfo(); }

    bool Buyable() const { return shop->Buy_button->interactable; }
    bool Press(engine::Button& b) { return b.Click(); }
    // A label that was never wired gives a text no test expects, so the check fails instead of
    // reading through an empty reference.
    static std::string Text(const engine::Ref<engine::Label>& l) { return l ? l->text : "<no label>"; }
    // The filled segments of a bar, checking they come first.
    static int Filled(const engine::Ref<TankStats>& bar) {
        int n = 0;
        bool emptySeen = false;
        for (const auto& segment : bar->fills) {
            const bool filled = segment->color == kFilled;
            EXPECT_FALSE(filled && emptySeen) << "a filled segment after an empty one";
            emptySeen = emptySeen || !filled;
            n += filled ? 1 : 0;
        }
        return n;
    }
    // The texts of the popups alive now.
    std::vector<std::string> Popups() {
        std::vector<std::string> texts;
        for (engine::GameObject* o : engine.FindGameObjectsWithTag("Popup")) {
            // An object already marked for destruction can still be found by its tag, so it is
            // left out.
            if (!o->destroyRequested()) texts.push_back(o->GetComponentInChildren<engine::Label>(true)->text);
        }
        return texts;
    }
    // Indexes of the preview models shown.
    std::vector<size_t> ShownModels() const {
        std::vector<size_t> shown;
        for (size_t k = 0; k < shop->models.size(); ++k) {
            if (shop->models[k]->activeSelf()) shown.push_back(k);
        }
        return shown;
    }
    // The five whole-number stats share one pair of bounds; reload has its own, in seconds with
    // fractions.
    void SetBounds(int32_t low, int32_t high, float reloadLow, float reloadHigh) {
        store->hpmin = store->armormin = store->dmgmin = store->precmin = store->penmin = low;
        store->hpmax = store->armormax = store->dmgmax = store->precmax = store->penmax = high;
        store->reloadmin = reloadLow;
        store->reloadmax = reloadHigh;
    }

private:
    engine::Label& AddLabel(engine::GameObject& parent, const std::string& name) {
        return engine.CreateGameObject(name, &parent).AddComponent<engine::Label>();
    }

    void BuildShop() {
        auto& o = engine.CreateGameObject("Shop");
        shop = &o.AddComponent<ShopScript>();
        shop->affordableColor = engine::Color::Hex(0xFFFFFF);
        shop->tooDearColor = engine::Color::Hex(0xFF0000);
        shop->price_Text = &AddLabel(o, "Price");
        shop->tank_name = &AddLabel(o, "Name");
        shop->Pmoney = &AddLabel(o, "Money");
        shop->TierlockTXT = &AddLabel(o, "TierLock");
        auto& buy = engine.CreateGameObject("Buy", &o).AddComponent<engine::Button>();
        // Joins the button to the purchase, so a test's press goes through the button's enabled
        // state and not straight to the shop.
        buy.AddListener([this] { shop->Purasche(); });
        shop->Buy_button = buy;
        shop->mpp = popup;
        shop->moneypopup = &engine.CreateGameObject("Popups", &o);
        // Taking the fields' addresses lets one loop build all six bars the same way and store
        // each in its place.
        for (engine::Ref<TankStats>* bar : {&shop->HP_stats, &shop->Armor_stats, &shop->DMG_stats, &shop->AIM_stats,
                                            &shop->PEN_stats, &shop->R_stats}) {
            auto& b = engine.CreateGameObject("Bar", &o).AddComponent<TankStats>();
            b.Sprite_Filled = {"", kFilled};
            b.Sprite_Empty = {"", kEmpty};
            // The segments are added in display order, which Filled relies on when it checks that
            // the filled ones come first.
            for (int s = 0; s < 10; ++s) {
                b.fills.emplace_back(
                    &engine.CreateGameObject("Segment", &b.gameObject()).AddComponent<engine::Image>());
            }
            *bar = b;
        }
        auto& place = engine.CreateGameObject("Models", &o);
        shop->PlaceForModel = &place;
        // Model k is made for key k, so an index from ModelIndex can be compared directly with
        // those from ShownModels.
        for (size_t k = 0; k < ShopScript::kModelCount; ++k) {
            shop->models[k] = &engine.CreateGameObject(std::string(ShopScript::kModelKeys[k]), &place);
        }
        // Hidden before the build ends, so the shop does not start until a test opens it.
        o.SetActive(false);
    }
};

}  // namespace shop_test
