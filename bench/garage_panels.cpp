// Not a benchmark: a look tool. Builds the garage of the menu scene headless over a made-up
// profile (the real catalogue, garage tanks with perks and upgrades, some contracts won) and
// saves a PNG of each state into the given folder. Labels that had to shrink below the smallest
// readable size are listed.
//   garage_panels OUT_DIR [shot ...]
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "SurfaceEngine.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/Storage.h"
#include "garage/ActivePerkPanel.h"
#include "garage/GarageScript.h"
#include "garage/PassivePerkPanel.h"
#include "garage/TankPanelScript.h"
#include "garage/TankUpgrade.h"
#include "garage/UpgradePanel.h"
#include "garage/garagetutscript.h"
#include "render/TextureCache.h"
#include "scenes/GameContent.h"
#include "scenes/menu/garage/GarageScreens.h"
#include "scenes/shell/Services.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/UiStyle.h"

namespace {

// Runs a table of named shots, each on a Stage of its own that holds an engine, the game content,
// the services and the garage screens. A shot's function fills the store first and then calls the
// screens' scripts as the game would, since the screens are initialised from what the store holds
// at that moment. Stage::Shot then lets the engine run, saves the picture and checks the labels.
// The screens and the store stay reachable through the Stage, and the store itself is a global
// instance, so one Stage is alive at a time.
constexpr int kSmallestReadable = 28;

// Garage tanks: kind name, passive perk, two active perks.
struct Owned {
    const char* kind;
    const char* passive;
    const char* perk1;
    const char* perk2;
};

// The order matters: shots pick tanks by position, so a new entry belongs at the end. The kind is
// a lookup key for the catalogue and the perk names are written to the tank as they stand, so the
// spelling must be kept even where it looks odd.
constexpr Owned kGarage[] = {
    {"T-34-76", "better_aim", "Dodge", "smoke"},
    {"Tiger", "Better_hull_construction", "explosive_shell", "none"},
    {"M10 Wolverine", "none", "none", "none"},
    {"Panzer IVH", "faster_reload", "focus", "metal_courtain"},
    {"KV-2", "better_armor", "stunning_shell", "ignite_Shell"},
    {"Super Hellcat", "refined_shells", "precise_shoot", "double_shoot"},
    {"M36 Jakcson", "faster_repair", "field_repair", "inspiration"},
    {"IS-3", "none", "better_durablity", "none"},
    {"St.Emil", "none", "none", "none"},
    {"M4A3E2(76)", "better_aim", "focus", "Dodge"},
    {"Panzer III", "none", "none", "none"},
    {"Ferdinand", "refined_shells", "explosive_shell", "focus"},
};

class Stage {
public:
    // The order of the steps is fixed: the texture root and the content come before the services,
    // and a frame of zero length must start the store before its money and tutorial flag can be
    // set. The screens are built last, over a store that is ready.
    Stage() : surface_("garage-panels"), content_(content::LoadGameContent()) {
        engine::Engine& e = engine();
        surface_.backend().renderer()->textures().SetRoot(content::ContentFolder());
        content_.Register(e);
        content::BuildServices(e, content_);
        e.RunFrame(0);  // the store starts
        store().Tutorial = false;
        store().PlayerMoney = 23450;
        e.Build([&] {
            content::UiBuilder ui(e);
            engine::GameObject& canvas = ui.Canvas("Canvas");
            ui.Fill(canvas, "Background", engine::LayoutRect::Canvas(), engine::UiStyle::kBackground);
            screens_.emplace_back(content::GarageScreens::Build(ui, canvas));
        });
    }

    engine::Engine& engine() { return surface_.engine(); }
    // Dereferences the global instance without a check, so it may be called only after the
    // constructor's first frame has started the store.
    Storage& store() { return *Storage::instance; }
    const content::GarageScreens& screens() const { return screens_.front(); }

    // The first n tanks of kGarage (repeated past its end) as the garage; the second one premium.
    TankList Garage(size_t n) {
        TankList owned;
        for (size_t i = 0; i < n; ++i) {
            // The index wraps at the table's 12 entries: with n = 24 each entry is used twice, and
            // tank 12 is made from entry 0 again.
            const Owned& o = kGarage[i % std::size(kGarage)];
            const TankKind* kind = store().catalogue->FindKind(o.kind);
            if (!kind) {
                std::printf("  no tank kind %s\n", o.kind);
                // A kind that is not found is left out, not replaced, so the list gets shorter and
                // later tanks move down one place. The positions used by the shots match the table
                // only while every kind is found.
                continue;
            }
            auto tank = Catalogue::MakeTank(*kind, engine().templates());
            tank->passiveperk = o.passive;
            tank->perk1 = o.perk1;
            tank->perk2 = o.perk2;
            owned.push_back(tank);
        }
        // The returned list points at the same tanks as the store's, so a shot that changes
        // owned[i] afterwards changes the garage that the screens show.
        store().PlayerOwnedTanks = owned;
        return owned;
    }

    // The bound is inclusive, counted from 0: WonUpTo(5) unlocks entries 0 to 5, six contracts,
    // and locks all later ones. A number past the end unlocks everything.
    void WonUpTo(int levels) {
        for (size_t i = 0; i < store().SummerLevelStats.size(); ++i) {
            store().SummerLevelStats[i].unlocked = static_cast<int>(i) <= levels;
        }
    }

    // Goes through the garage to a tank, as the panels opened afterwards take no tank of their
    // own. The slot is a position in the store's list; at() throws when the shot made too few
    // tanks.
    void Open(size_t slot) {
        screens().garage.InitializeGarage();
        screens().tankPanel.Initialize(store().PlayerOwnedTanks.at(slot));
    }

    void Shot(const std::string& png) {
        // Half a second of engine time passes first, so the picture and the font sizes read below
        // come from the opened state after it has run for some frames.
        engine().RunFor(0.5f);
        // The result is an error text, empty on success. A failure is only printed; the labels are
        // still checked and the next shot follows.
        const std::string err = surface_.backend().Screenshot(png);
        std::printf("  %s %s\n", err.empty() ? "saved" : "FAILED", err.empty() ? png.c_str() : err.c_str());
        ReportShrunkLabels(engine().scenes().GetActiveScene());
    }

private:
    static void ReportShrunkLabels(engine::Scene& scene) {
        for (engine::GameObject* o : scene.GetRootGameObjects()) {
            for (engine::Label* l : o->GetComponentsInChildren<engine::Label>()) {
                // The limit is the smaller of 28 and the label's own size, so text meant to be
                // small is not reported for being small. A label of 40 shown at 30 passes and at
                // 26 is listed; one of 24 passes at 24 and is listed at 22.
                if (l->text.empty() || l->shownFontSize() >= std::min(kSmallestReadable, l->fontSize)) continue;
                std::printf("  label %s \"%s\" shrank to %d\n", l->gameObject().name().c_str(), l->text.c_str(),
                            l->shownFontSize());
            }
        }
    }

    bench_support::SurfaceEngine surface_;
    content::GameContent content_;
    // Empty until the end of the constructor, then holds exactly one element, because the screens
    // can be built only once engine and services are ready. Declared last, it is destroyed first,
    // before the content and the surface with its engine.
    std::vector<content::GarageScreens> screens_;
};

struct ShotCase {
    // Serves both as the command line filter and as the PNG's file name, so it must be unique and
    // valid in a path.
    const char* name;
    std::function<void(Stage&)> open;
};

const std::vector<ShotCase>& Shots() {
    static const std::vector<ShotCase> shots{
        {"garage-full",
         [](Stage& s) {
             TankList owned = s.Garage(24);
             owned[1]->IsPremium = true;
             s.screens().garage.InitializeGarage();
         }},
        {"garage-few",
         [](Stage& s) {
             s.Garage(2);
             s.store().PlayerMoney = 850;
             s.screens().garage.InitializeGarage();
         }},
        {"garage-tutorial",
         [](Stage& s) {
             s.Garage(6);
             // Set before the garage is initialised. The next shot starts the same way and differs
             // only in calling Initialize three times instead of two.
             s.store().garagetut = true;
             s.screens().garage.InitializeGarage();
             garagetutscript& tutorial = *s.screens().garage.garagetutorial;
             tutorial.Initialize();
             tutorial.Initialize();
         }},
        {"garage-tutorial-second",
         [](Stage& s) {
             s.Garage(6);
             s.store().garagetut = true;
             s.screens().garage.InitializeGarage();
             garagetutscript& tutorial = *s.screens().garage.garagetutorial;
             for (int i = 0; i < 3; ++i) tutorial.Initialize();
         }},
        {"tank-tier1",
         [](Stage& s) {
             s.Garage(6);
             s.Open(0);
         }},
        {"tank-tier4-premium",
         [](Stage& s) {
             TankList owned = s.Garage(12);
             // Slot 11 is the table's last entry, which is why this shot needs all 12 tanks.
             owned[11]->IsPremium = true;
             s.Open(11);
         }},
        {"tank-tier4",
         [](Stage& s) {
             TankList owned = s.Garage(8);
             for (int i = 0; i < 2; ++i) TankUpgrade::Step(*owned[7], TankStat::ReloadTime);
             s.Open(7);
         }},
        {"tank-refusal",
         [](Stage& s) {
             // Ends in the same SellTank call as the next shot. What differs is the garage, three
             // tanks instead of eight, and a tank without perks instead of one with three.
             s.Garage(3);
             s.Open(2);
             s.screens().tankPanel.SellTank();
         }},
        {"sell-question",
         [](Stage& s) {
             s.Garage(8);
             s.Open(5);  // Super Hellcat with three perks
             s.screens().tankPanel.SellTank();
         }},
        {"upgrades",
         [](Stage& s) {
             TankList owned = s.Garage(6);
             Tank& t = *owned[4];  // KV-2, tier 2: steps of 1450 to 5100
             for (int i = 0; i < 4; ++i) TankUpgrade::Step(t, TankStat::Damage);
             for (int i = 0; i < 2; ++i) TankUpgrade::Step(t, TankStat::Health);
             TankUpgrade::Step(t, TankStat::Precision);
             for (int i = 0; i < 3; ++i) TankUpgrade::Step(t, TankStat::ReloadTime);
             // Set after the steps, so the panel shows 2500 whatever they did. The sum lies
             // between the cheapest and the dearest step named above, so it covers some prices and
             // not others.
             s.store().PlayerMoney = 2500;
             s.Open(4);
             s.screens().upgrades.Iniialize();
         }},
        {"upgrades-no-gain",
         [](Stage& s) {
             TankList owned = s.Garage(6);
             Tank& t = *owned[4];
             // An armour of 31 gains truncate(0.62) = 0; health as large as a profile holds.
             t.Armor = 31;
             t.Health = 1'000'000;
             // Well above the dearest step named for this tank, so money is not what holds an
             // upgrade back here.
             s.store().PlayerMoney = 20000;
             s.Open(4);
             s.screens().upgrades.Iniialize();
         }},
        {"active-perks",
         [](Stage& s) {
             TankList owned = s.Garage(6);
             // Entry 2 has no perks in the table; this fills the first place and leaves the second
             // at none. The next two shots start from the same tank, and the locked one differs
             // only in the perk selected.
             owned[2]->perk1 = "field_repair";
             s.WonUpTo(10);
             s.store().PlayerMoney = 40000;
             s.Open(2);
             s.screens().activePerks.Iniialize();
             s.screens().activePerks.Select(PerkId::ExplosiveShell);
         }},
        {"active-perks-locked",
         [](Stage& s) {
             TankList owned = s.Garage(6);
             owned[2]->perk1 = "field_repair";
             s.WonUpTo(10);
             s.store().PlayerMoney = 40000;
             s.Open(2);
             s.screens().activePerks.Iniialize();
             s.screens().activePerks.Select(PerkId::MetalCourtain);
         }},
        {"active-perks-owned",
         [](Stage& s) {
             TankList owned = s.Garage(6);
             owned[2]->perk1 = "field_repair";
             s.WonUpTo(10);
             s.Open(2);
             s.screens().activePerks.Iniialize();
             // Selects the very perk the tank was given above.
             s.screens().activePerks.Select(PerkId::FieldRepair);
         }},
        {"passive-perks",
         [](Stage& s) {
             TankList owned = s.Garage(6);
             s.WonUpTo(5);
             s.store().PlayerMoney = 1800;
             s.Open(2);
             s.screens().passivePerks.Iniialize();
             s.screens().passivePerks.Select(PerkId::FasterRepair);
         }},
        {"passive-perks-owned",
         [](Stage& s) {
             TankList owned = s.Garage(6);
             owned[2]->passiveperk = "refined_shells";
             s.WonUpTo(5);
             s.Open(2);
             s.screens().passivePerks.Iniialize();
             // Selects another perk than the one the tank holds, so the panel is seen with its
             // passive place already taken.
             s.screens().passivePerks.Select(PerkId::BetterAim);
         }},
    };
    return shots;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: garage_panels OUT_DIR [shot ...]\n");
        return 2;
    }
    const std::string out = argv[1];
    // The check above guarantees argc >= 2, so this range is valid and is empty when no shot is
    // named, which means all of them. A name that matches no shot is ignored.
    std::vector<std::string> wanted(argv + 2, argv + argc);
    for (const ShotCase& shot : Shots()) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), shot.name) == wanted.end()) continue;
        std::printf("%s\n", shot.name);
        // A new Stage for every shot, gone before the next begins, so money, tanks and open panels
        // never carry over.
        Stage stage;
        shot.open(stage);
        stage.Shot(out + "/" + shot.name + ".png");
    }
    return 0;
}
