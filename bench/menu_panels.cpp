// Not a benchmark: a look tool. Builds the contract and siege panels of the menu headless over a
// made-up profile (the real catalogue, a garage of catalogue tanks with perks, a few contracts
// won) and saves a PNG of each state into the given folder. Labels that had to shrink below the
// smallest readable size are listed.
//   menu_panels OUT_DIR [shot ...]
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "SurfaceEngine.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/Storage.h"
#include "menus/ContractsMainMenu.h"
#include "menus/ContractsMenuScript.h"
#include "menus/PreparingSceneScript.h"
#include "menus/SiegePrepareScene.h"
#include "menus/TankCHoosePanel.h"
#include "render/TextureCache.h"
#include "scenes/GameContent.h"
#include "scenes/menu/GameModePanels.h"
#include "scenes/shell/Services.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/UiStyle.h"

namespace {

// Walks a table of named states and gives each a new Stage: engine, content, services and the game
// mode panels on one canvas. The state's function prepares the store, with tanks and unlocked
// contracts, before it initialises a panel, then assigns tanks or opens a chooser on top.
// Stage::Shot runs the engine briefly, takes the picture and looks through the scene's labels.
// Panels get contract data as plain arguments taken from the store's summer list, so the position
// in that list decides which contract is seen.
constexpr int kSmallestReadable = 28;

// Garage tanks: kind name, passive perk, two active perks.
struct Owned {
    const char* kind;
    const char* passive;
    const char* perk1;
    const char* perk2;
};

// Shots refer to these by position, for example owned[5] for the Super Hellcat, so inserting an
// entry changes their pictures. The names are keys and must keep their spelling.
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
};

class Stage {
public:
    // The store can be used only after the zero-length frame, and the panels are built after that.
    // Money is left as the services set it up, since no shot here changes it.
    Stage() : surface_("menu-panels"), content_(content::LoadGameContent()) {
        engine::Engine& e = engine();
        surface_.backend().renderer()->textures().SetRoot(content::ContentFolder());
        content_.Register(e);
        content::BuildServices(e, content_);
        e.RunFrame(0);  // the store starts
        store().Tutorial = false;
        e.Build([&] {
            content::UiBuilder ui(e);
            engine::GameObject& canvas = ui.Canvas("Canvas");
            ui.Fill(canvas, "Background", engine::LayoutRect::Canvas(), engine::UiStyle::kBackground);
            panels_.emplace_back(content::GameModePanels::Build(ui, canvas));
        });
    }

    engine::Engine& engine() { return surface_.engine(); }
    Storage& store() { return *Storage::instance; }
    const content::GameModePanels& panels() const { return panels_.front(); }

    // The first n tanks of kGarage (repeated past its end) as the garage; the second one premium.
    TankList Garage(size_t n) {
        TankList owned;
        for (size_t i = 0; i < n; ++i) {
            // Ten entries, so a garage of 24 uses the first four three times and the other six
            // twice.
            const Owned& o = kGarage[i % std::size(kGarage)];
            const TankKind* kind = store().catalogue->FindKind(o.kind);
            if (!kind) {
                std::printf("  no tank kind %s\n", o.kind);
                // Skipping a kind shortens the list, and owned[i] then no longer matches entry i
                // of the table.
                continue;
            }
            auto tank = Catalogue::MakeTank(*kind, engine().templates());
            tank->passiveperk = o.passive;
            tank->perk1 = o.perk1;
            tank->perk2 = o.perk2;
            owned.push_back(tank);
        }
        // The size check covers a garage of fewer than two tanks. The mark goes to position 1 of
        // the finished list, which is the Tiger when every kind is found.
        if (owned.size() > 1) owned[1]->IsPremium = true;
        store().PlayerOwnedTanks = owned;
        // Returned so that a shot can hand the very tanks the store holds to a panel.
        return owned;
    }

    void WonUpTo(int levels) {
        // Every entry is written, so an earlier state is fully replaced: with levels = 4, entries
        // 0 to 4 are unlocked and the rest locked.
        for (size_t i = 0; i < store().SummerLevelStats.size(); ++i) {
            store().SummerLevelStats[i].unlocked = static_cast<int>(i) <= levels;
        }
    }

    void Shot(const std::string& png) {
        engine().RunFor(0.5f);
        const std::string err = surface_.backend().Screenshot(png);
        std::printf("  %s %s\n", err.empty() ? "saved" : "FAILED", err.empty() ? png.c_str() : err.c_str());
        ReportShrunkLabels(engine().scenes().GetActiveScene());
    }

private:
    static void ReportShrunkLabels(engine::Scene& scene) {
        for (engine::GameObject* o : scene.GetRootGameObjects()) {
            for (engine::Label* l : o->GetComponentsInChildren<engine::Label>()) {
                // Empty labels have nothing to read and are skipped. The others are measured
                // against 28 or their own size if that is smaller: a label of 32 shown at 27 is
                // listed, one of 20 shown at 20 is not.
                if (l->text.empty() || l->shownFontSize() >= std::min(kSmallestReadable, l->fontSize)) continue;
                std::printf("  label %s \"%s\" shrank to %d\n", l->gameObject().name().c_str(), l->text.c_str(),
                            l->shownFontSize());
            }
        }
    }

    bench_support::SurfaceEngine surface_;
    content::GameContent content_;
    // A vector so that it can stay empty while the services are set up; panels() needs the one
    // element the constructor adds at its end.
    std::vector<content::GameModePanels> panels_;
};

struct ShotCase {
    const char* name;
    std::function<void(Stage&)> open;
};

const std::vector<ShotCase>& Shots() {
    static const std::vector<ShotCase> shots{
        {"regions", [](Stage& s) { s.panels().regions.Initalize(); }},
        {"levels",
         [](Stage& s) {
             // Unlocking comes before the grid is initialised, so the grid is filled from the
             // changed list: entries 0 to 7 open, the rest locked.
             s.WonUpTo(7);
             s.panels().grid.Initalize(ContractsMenuScript::kSummer);
         }},
        {"prepare",
         [](Stage& s) {
             TankList owned = s.Garage(6);
             s.WonUpTo(4);
             // Entry 4 is the last one unlocked by the line above; the next shot takes entry 2,
             // which has unlocked contracts after it.
             const Contract& c = s.store().SummerLevelStats[4];
             s.panels().prepare.Initialize(c.Reward, c.enemies, c.Level);
             s.panels().prepare.AssingTank(0, owned[1]);
             // Place 1 is left empty on purpose of the picture: a team with tanks in places 0 and
             // 2 only.
             s.panels().prepare.AssingTank(2, owned[5]);
         }},
        {"prepare-completed",
         [](Stage& s) {
             TankList owned = s.Garage(6);
             s.WonUpTo(4);
             const Contract& c = s.store().SummerLevelStats[2];
             s.panels().prepare.Initialize(c.Reward, c.enemies, c.Level);
             // Fills all three places with tanks 2, 3 and 4 of the garage.
             for (uint8_t i = 0; i < 3; ++i) s.panels().prepare.AssingTank(i, owned[i + 2]);
         }},
        // Opened from the level grid on a level of six enemies, with the team last played.
        {"prepare-remembered",
         [](Stage& s) {
             TankList owned = s.Garage(6);
             s.WonUpTo(14);
             // Must come before the scene is opened, as no tank is assigned by hand here; the team
             // can come only from this memory. It holds tanks 4, 0 and 5, an order that differs
             // from the garage's.
             s.store().lastTeams.Remember(TeamMemory::Mode::Contract, {owned[4], owned[0], owned[5]});
             const Contract& c = s.store().SummerLevelStats[14];
             s.panels().grid.InitializePreparingScene(c.Reward, c.enemies, c.Level);
         }},
        {"siege",
         [](Stage& s) {
             TankList owned = s.Garage(6);
             s.panels().siege.Initialize();
             // Follows Initialize, so the choice is made on a panel that is already set up.
             s.panels().siege.SetMedium();
             s.panels().siege.AssingTank(1, owned[0]);
         }},
        {"chooser-full",
         [](Stage& s) {
             TankList owned = s.Garage(24);
             const Contract& c = s.store().SummerLevelStats[0];
             s.panels().prepare.Initialize(c.Reward, c.enemies, c.Level);
             // One tank is already in the team when the chooser for another place opens over the
             // long list.
             s.panels().prepare.AssingTank(0, owned[3]);
             s.panels().prepare.InitializeChoosePanel2();
         }},
        {"chooser-few",
         [](Stage& s) {
             s.Garage(2);
             // The same kind of chooser reached from the siege panel, with only two tanks to list.
             s.panels().siege.Initialize();
             s.panels().siege.InitializeChoosePanel1();
         }},
    };
    return shots;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: menu_panels OUT_DIR [shot ...]\n");
        return 2;
    }
    const std::string out = argv[1];
    std::vector<std::string> wanted(argv + 2, argv + argc);
    for (const ShotCase& shot : Shots()) {
        // Without names every shot runs; otherwise only exact matches do, in the table's order and
        // not that of the command line.
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), shot.name) == wanted.end()) continue;
        std::printf("%s\n", shot.name);
        // Built inside the loop so that unlocked contracts, the remembered team and assigned tanks
        // of one shot cannot show up in the next.
        Stage stage;
        shot.open(stage);
        stage.Shot(out + "/" + shot.name + ".png");
    }
    return 0;
}
