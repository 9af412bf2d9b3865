// The keyboard focus on the real scenes, panel by panel: the focus starts on the panel's main
// action, Tab and Shift+Tab step through every widget a tap could press and wrap, the arrows
// reach every one of them, and nothing of a panel behind the one in front takes the focus.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/director/GameManager.h"
#include "battle/tank/TankScript.h"
#include "core/Engine.h"
#include "data/Storage.h"
#include "platform/Input.h"
#include "scenes/GameContent.h"
#include "scenes/battle/BattleHandOff.h"
#include "scenes/shell/Services.h"
#include "shell/SceneTable.h"
#include "support/KeyFeed.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/FocusTargets.h"
#include "ui/UiFocus.h"
#include "ui/UiInput.h"

namespace {

using engine::Key;

std::string PathOf(const engine::GameObject* o) {
    if (!o) return "";
    std::string p = o->name();
    for (const engine::Transform* t = o->transform().parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
    return p;
}

// An engine with the game's content, the focus, and keys fed frame by frame.
struct Screen {
    content::GameContent& content;
    std::unique_ptr<engine::Engine> engine;
    testing_support::KeyFeed* keys = nullptr;
    engine::UiFocus* focus = nullptr;

    explicit Screen(content::GameContent& c) : content(c) {
        engine::EngineOptions o = testing_support::QuietOptions("focus-panels");
        o.seed = 5;
        engine = std::make_unique<engine::Engine>(o);
        keys = &testing_support::KeyFeed::Install(*engine);
        content.Register(*engine);
        engine::UiInput::Ensure(*engine);
        focus = &engine::UiFocus::Ensure(*engine);
    }
    void Menu() {
        engine->scenes().LoadScene(SceneTable::Index(SceneId::Menu));
        engine->RunFrames(3);
    }
    // The battle of contract 1 with the starting team, played to the player's first turn.
    void BattleTurn() {
        content::BuildServices(*engine, content);
        engine->RunFrame(0);
        Storage& st = *Storage::instance;
        content::BattleHandOff::HandOff(
            st, 1, content::BattleHandOff::Team(st, *engine, content::BattleHandOff::StartingTeamNames()));
        engine->scenes().LoadScene(SceneTable::Index(SceneId::Battle));
        engine->RunFrames(2);
        WaitFor("Target/TankSelectButton");
    }
    void WaitFor(const std::string& path, int frames = 20000) {
        for (int i = 0; i < frames && !engine->Find(path); ++i) engine->RunFrame(engine->options().frameTime);
        ASSERT_NE(engine->Find(path), nullptr) << path;
    }
    void Click(const std::string& path) {
        engine::GameObject* o = engine->Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->GetComponent<engine::Button>()->Click()) << path;
        engine->RunFor(0.5f);
    }
    void FreshStart() {
        Menu();
        Click("Canvas/MainMenu/Play");
        Click("Canvas/PlayMenu/NationChoice/USSR");
        Click("Canvas/PlayMenu/NationChoice/Choose");
        Click("Canvas/PlayMenu/NationChoice/SecondStage/Cancel");
    }
    void Key(engine::Key k, bool shift = false) {
        keys->Frame(*engine, [k, shift](engine::Input& in) {
            if (shift) in.PressKey(Key::LeftShift);
            in.PressKey(k);
        });
        keys->Frame(*engine, [k, shift](engine::Input& in) {
            in.ReleaseKey(k);
            if (shift) in.ReleaseKey(Key::LeftShift);
        });
    }
    std::string On() { return PathOf(focus->FocusedObject()); }
};

struct PanelCase {
    const char* name;
    std::function<void(Screen&)> reach;
    // Every place the focus may take lies under one of these.
    std::vector<std::string> front;
    std::string start;
};

void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.name;
}

std::string Listing(const std::vector<engine::FocusTarget>& targets) {
    std::ostringstream out;
    for (const auto& t : targets) out << "\n  " << PathOf(t.object.get()) << (t.main ? " [main]" : "");
    return out.str();
}

void Check(Screen& s, const PanelCase& c) {
    SCOPED_TRACE(c.name);
    c.reach(s);
    s.engine->RunFrames(2);
    const std::vector<engine::FocusTarget> targets = engine::FocusTargets::Collect(*s.engine);
    ASSERT_FALSE(targets.empty());
    std::set<std::string> all;
    for (const auto& t : targets) {
        const std::string path = PathOf(t.object.get());
        all.insert(path);
        bool inFront = false;
        for (const std::string& f : c.front) inFront = inFront || path.rfind(f, 0) == 0;
        EXPECT_TRUE(inFront) << path << " lies behind the panel in front" << Listing(targets);
    }
    EXPECT_EQ(s.On(), c.start) << Listing(targets);

    ASSERT_NE(s.engine->Find(c.start), nullptr) << c.start;
    // Tab and Shift+Tab: every place once, back to the start.
    if (!s.focus->ringShown()) {
        s.Key(Key::Tab);
        EXPECT_EQ(s.On(), c.start) << "the first key only shows the ring";
    }
    for (const bool back : {false, true}) {
        s.focus->FocusOn(*s.engine->Find(c.start));
        std::set<std::string> seen;
        for (size_t i = 0; i < all.size(); ++i) {
            s.Key(Key::Tab, back);
            seen.insert(s.On());
        }
        EXPECT_EQ(seen, all) << (back ? "shift+tab" : "tab") << Listing(targets);
        EXPECT_EQ(s.On(), c.start) << (back ? "shift+tab" : "tab") << " wraps";
    }

    // The arrows from the start reach every place.
    std::set<std::string> reached{c.start};
    std::vector<std::string> todo{c.start};
    while (!todo.empty()) {
        const std::string at = todo.back();
        todo.pop_back();
        for (const engine::Key k : {Key::Up, Key::Down, Key::Left, Key::Right}) {
            engine::GameObject* from = s.engine->Find(at);
            ASSERT_NE(from, nullptr) << at;
            ASSERT_TRUE(s.focus->FocusOn(*from)) << at;
            s.Key(k);
            if (reached.insert(s.On()).second) todo.push_back(s.On());
        }
    }
    EXPECT_EQ(reached, all) << "arrows" << Listing(targets);
}

const std::vector<PanelCase>& MenuPanels() {
    static const std::vector<PanelCase> cases = {
        {"main menu", [](Screen& s) { s.Menu(); }, {"Canvas/MainMenu/"}, "Canvas/MainMenu/Play"},
        {"account",
         [](Screen& s) {
             s.Menu();
             s.Click("Canvas/MainMenu/PanelButtons/Account");
         },
         {"Canvas/MainMenu/Account/"},
         "Canvas/MainMenu/Account/Frame/SignIn"},
        {"nation choice",
         [](Screen& s) {
             s.Menu();
             s.Click("Canvas/MainMenu/Play");
         },
         {"Canvas/PlayMenu/NationChoice/"},
         "Canvas/PlayMenu/NationChoice/Germany"},
        {"nation picked",
         [](Screen& s) {
             s.Menu();
             s.Click("Canvas/MainMenu/Play");
             s.Click("Canvas/PlayMenu/NationChoice/USSR");
         },
         {"Canvas/PlayMenu/NationChoice/"},
         "Canvas/PlayMenu/NationChoice/Choose"},
        {"play menu", [](Screen& s) { s.FreshStart(); }, {"Canvas/PlayMenu/"}, "Canvas/PlayMenu/Cards/Contracts"},
        {"ladder",
         [](Screen& s) {
             s.FreshStart();
             s.Click("Canvas/PlayMenu/Cards/Contracts");
             s.Click("Canvas/ContractsMain/Summer/Open");
         },
         {"Canvas/Contracts/"},
         "Canvas/Contracts/Level1"},
        {"garage",
         [](Screen& s) {
             s.FreshStart();
             s.Click("Canvas/PlayMenu/Cards/Garage");
         },
         {"Canvas/Garage/"},
         "Canvas/Garage/Slot1"},
        {"tank panel",
         [](Screen& s) {
             s.FreshStart();
             s.Click("Canvas/PlayMenu/Cards/Garage");
             s.Click("Canvas/Garage/Slot1");
         },
         {"Canvas/TankPanel/"},
         "Canvas/TankPanel/Upgrade"},
        {"sell question",
         [](Screen& s) {
             s.FreshStart();
             s.Click("Canvas/PlayMenu/Cards/Garage");
             s.Click("Canvas/Garage/Slot1");
             s.Click("Canvas/TankPanel/Sell");
         },
         {"Canvas/SellQuestion/"},
         "Canvas/SellQuestion/Frame/Yes"},
        {"upgrades",
         [](Screen& s) {
             s.FreshStart();
             s.Click("Canvas/PlayMenu/Cards/Garage");
             s.Click("Canvas/Garage/Slot1");
             s.Click("Canvas/TankPanel/Upgrade");
         },
         {"Canvas/UpgradePanel/"},
         "Canvas/UpgradePanel/Frame/HEALTH/Upgrade"},
        {"shop",
         [](Screen& s) {
             s.FreshStart();
             s.Click("Canvas/PlayMenu/Cards/Shop");
         },
         {"Canvas/Shop/"},
         "Canvas/Shop/Back"},
        {"shop, a tank picked",
         [](Screen& s) {
             s.FreshStart();
             s.Click("Canvas/PlayMenu/Cards/Shop");
             s.Click("Canvas/Shop/List/Viewport/USSR/T-34-57");
         },
         {"Canvas/Shop/"},
         "Canvas/Shop/Buy"},
        {"conquest",
         [](Screen& s) {
             s.FreshStart();
             s.Click("Canvas/PlayMenu/Cards/Conquest");
         },
         {"MainScreenCQ/", "CQMap/"},
         "CQMap/Territory7/Badge"},
        {"territory",
         [](Screen& s) {
             s.FreshStart();
             s.Click("Canvas/PlayMenu/Cards/Conquest");
             s.Key(Key::Return);
         },
         {"MainScreenCQ/TerritoryPanel/"},
         "MainScreenCQ/TerritoryPanel/Frame/Attack"},
        {"attack chooser",
         [](Screen& s) {
             s.FreshStart();
             s.Click("Canvas/PlayMenu/Cards/Conquest");
             s.Key(Key::Return);
             s.Click("MainScreenCQ/TerritoryPanel/Frame/Attack");
         },
         {"MainScreenCQ/AttackChooser/"},
         "MainScreenCQ/AttackChooser/Frame/Tiles/Grid/Tank1"},
    };
    return cases;
}

class FocusMenuPanelTest : public ::testing::TestWithParam<PanelCase> {
protected:
    content::GameContent content = content::LoadGameContent();
};

TEST_P(FocusMenuPanelTest, IsWalkedFromItsMainActionAndNothingBehindTakesTheFocus) {
    Screen s(content);
    Check(s, GetParam());
}

std::string CaseName(const ::testing::TestParamInfo<PanelCase>& info) {
    std::string name;
    bool up = true;
    for (char ch : std::string(info.param.name)) {
        if (ch == ' ' || ch == ',') {
            up = true;
            continue;
        }
        name += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
        up = false;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Menus, FocusMenuPanelTest, ::testing::ValuesIn(MenuPanels()), CaseName);

}  // namespace
