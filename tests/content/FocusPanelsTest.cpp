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
#include "ui/Label.h"
#include "ui/UiFocus.h"
#include "ui/UiInput.h"

namespace {

using engine::Key;

// Climbs from the object to the root and puts each parent's name in front, giving for example
// "Canvas/SellQuestion/Frame/Yes". A null object gives an empty string, so failure messages can
// print a lost focus without a check of their own.
std::string PathOf(const engine::GameObject* o) {
    if (!o) return "";
    std::string p = o->name();
    for (const engine::Transform* t = o->transform().parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
    return p;
}

// An engine with the game's content, the focus, and keys fed frame by frame.
struct Screen {
    // Held by reference, so the caller's content has to outlive the Screen. The tests keep it in
    // the fixture or declare it before the Screen.
    content::GameContent& content;
    // A pointer because the options, with their seed, are filled in the constructor's body before
    // the engine can be made.
    std::unique_ptr<engine::Engine> engine;
    testing_support::KeyFeed* keys = nullptr;
    engine::UiFocus* focus = nullptr;

    explicit Screen(content::GameContent& c) : content(c) {
        engine::EngineOptions o = testing_support::QuietOptions("focus-panels");
        // A fixed seed, so that battle cases start from the same random sequence on each run.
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
        // Storage::instance is dereferenced on the next line, so the services get a frame of no
        // length to come up first.
        engine->RunFrame(0);
        Storage& st = *Storage::instance;
        // The contract and team are handed to the storage before the battle scene is loaded.
        content::BattleHandOff::HandOff(
            st, 1, content::BattleHandOff::Team(st, *engine, content::BattleHandOff::StartingTeamNames()));
        engine->scenes().LoadScene(SceneTable::Index(SceneId::Battle));
        engine->RunFrames(2);
        WaitFor("Target/TankSelectButton");
    }
    // Runs no frame at all if the object is already there, and otherwise stops at the first frame
    // that shows it. The frame limit turns a wait that would not end into a failure, which returns
    // from this function only.
    void WaitFor(const std::string& path, int frames = 20000) {
        for (int i = 0; i < frames && !engine->Find(path); ++i) engine->RunFrame(engine->options().frameTime);
        ASSERT_NE(engine->Find(path), nullptr) << path;
    }
    // Like a tap, but followed by half a second, so that what the button opened has time to come
    // up before the next path is looked for.
    void Click(const std::string& path) {
        engine::GameObject* o = engine->Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->GetComponent<engine::Button>()->Click()) << path;
        engine->RunFor(0.5f);
    }
    // Takes a new profile through the nation choice to the play menu, where the cards are. The
    // cases that need a card start with this instead of Menu.
    void FreshStart() {
        Menu();
        Click("Canvas/MainMenu/Play");
        Click("Canvas/PlayMenu/NationChoice/USSR");
        Click("Canvas/PlayMenu/NationChoice/Choose");
        Click("Canvas/PlayMenu/NationChoice/SecondStage/Cancel");
    }
    // Presses in one frame and releases in the next, so repeated calls count as separate presses.
    // Shift goes down before the key and up after it, and so is held while the key arrives. Inside
    // this struct the method's name hides the type Key, which is why the parameter is spelled
    // engine::Key; Key::LeftShift still works because a lookup before :: ignores functions.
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

// One row of the tables below: how to reach a panel from a new Screen, which paths may hold the
// focus there, and where it must start. The name also becomes part of the test's name, so it has
// to be unique within its table.
struct PanelCase {
    const char* name;
    std::function<void(Screen&)> reach;
    // Every place the focus may take lies under one of these.
    std::vector<std::string> front;
    // Compared with the end of the focused object's path, so whatever stands above the named part
    // does not matter.
    std::string start;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PanelCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.name;
}

std::string Listing(const std::vector<engine::FocusTarget>& targets) {
    std::ostringstream out;
    for (const auto& t : targets) out << "\n  " << PathOf(t.object.get()) << (t.main ? " [main]" : "");
    return out.str();
}

// The size is compared first because the subtraction is unsigned: with a shorter s it would wrap
// round to a huge offset.
bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The set is ordered by address, so the order of the listing can differ from run to run.
std::string Names(const std::set<const engine::GameObject*>& objects) {
    std::string out;
    for (const engine::GameObject* o : objects) out += "\n  " + PathOf(o);
    return out;
}

// Reaches the panel, collects the places the focus may take, then walks them by Tab, by Shift+Tab
// and by the arrows, comparing each walk with that collection. The walks press no key that
// activates a widget, so the set collected once serves for all three. A fatal failure leaves this
// function and skips the remaining walks.
void Check(Screen& s, const PanelCase& c) {
    SCOPED_TRACE(c.name);
    c.reach(s);
    s.engine->RunFrames(2);
    const std::vector<engine::FocusTarget> targets = engine::FocusTargets::Collect(*s.engine);
    ASSERT_FALSE(targets.empty());
    std::set<const engine::GameObject*> all;
    for (const auto& t : targets) {
        all.insert(t.object.get());
        const std::string path = PathOf(t.object.get());
        bool inFront = false;
        // A match anywhere in the path is enough, since the select button is named without the
        // tank above it. The slash at the end of most entries matters: "Canvas/Contracts/" does
        // not match "Canvas/ContractsMain/Summer/Open", while "Canvas/Contracts" would.
        for (const std::string& f : c.front) inFront = inFront || path.find(f) != std::string::npos;
        EXPECT_TRUE(inFront) << path << " lies behind the panel in front" << Listing(targets);
    }
    engine::GameObject* start = s.focus->FocusedObject();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(EndsWith(PathOf(start), c.start)) << PathOf(start) << Listing(targets);

    // Tab and Shift+Tab: every place once, back to the start.
    if (!s.focus->ringShown()) {
        s.Key(Key::Tab);
        EXPECT_EQ(s.focus->FocusedObject(), start) << "the first key only shows the ring";
    }
    for (const bool back : {false, true}) {
        ASSERT_TRUE(s.focus->FocusOn(*start));
        std::set<const engine::GameObject*> seen;
        // As many presses as there are places. With A as start and B and C beside it, Tab gives B,
        // C, A: the start gets into the set only by wrapping, and a place visited twice would
        // leave another one out.
        for (size_t i = 0; i < all.size(); ++i) {
            s.Key(Key::Tab, back);
            seen.insert(s.focus->FocusedObject());
        }
        EXPECT_EQ(seen, all) << (back ? "shift+tab" : "tab") << Names(seen) << Listing(targets);
        EXPECT_EQ(s.focus->FocusedObject(), start) << (back ? "shift+tab" : "tab") << " wraps";
    }

    // The arrows from the start reach every place.
    std::set<const engine::GameObject*> reached{start};
    std::vector<engine::Ref<engine::GameObject>> todo{*start};
    while (!todo.empty()) {
        engine::GameObject* from = todo.back().get();
        todo.pop_back();
        ASSERT_NE(from, nullptr);
        for (const engine::Key k : {Key::Up, Key::Down, Key::Left, Key::Right}) {
            // The arrow tried before has moved the focus away, so it is put back before each of
            // the four.
            ASSERT_TRUE(s.focus->FocusOn(*from)) << PathOf(from);
            s.Key(k);
            engine::GameObject* to = s.focus->FocusedObject();
            // The second value of insert is true only for a new place, so each is queued once and
            // the loop ends.
            if (to && reached.insert(to).second) todo.emplace_back(*to);
        }
    }
    // Equality works both ways: it fails for a place no arrow reaches and for an arrow that lands
    // outside the collected places.
    EXPECT_EQ(reached, all) << "arrows" << Names(reached) << Listing(targets);
}

// Each case starts from Menu or FreshStart on its own Screen, so none depends on another having
// run. The table is built on the first call and then shared.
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
             // Picking a nation moves the main action from the first nation to Choose, which is
             // what sets this case apart from the one before.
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
        {"credits",
         [](Screen& s) {
             s.Menu();
             s.Click("Canvas/MainMenu/PanelButtons/Credits");
         },
         {"Canvas/MainMenu/Credits/"},
         "Canvas/MainMenu/Credits/Frame/MadeWith"},
        {"settings",
         [](Screen& s) {
             s.Menu();
             s.Click("Canvas/MainMenu/MoreButtons/Settings");
         },
         {"Canvas/MainMenu/Settings/"},
         "Canvas/MainMenu/Settings/Frame/GeneralTab"},
        {"settings, keys page",
         [](Screen& s) {
             s.Menu();
             s.Click("Canvas/MainMenu/MoreButtons/Settings");
             // The keys page is open now, yet the focus is still expected to start on GeneralTab.
             s.Click("Canvas/MainMenu/Settings/Frame/KeysTab");
         },
         {"Canvas/MainMenu/Settings/"},
         "Canvas/MainMenu/Settings/Frame/GeneralTab"},
        {"record",
         [](Screen& s) {
             s.Menu();
             s.Click("Canvas/MainMenu/MoreButtons/Record");
         },
         {"Canvas/MainMenu/Record/"},
         "Canvas/MainMenu/Record/Frame/Close"},
        {"contract regions",
         [](Screen& s) {
             s.FreshStart();
             s.Click("Canvas/PlayMenu/Cards/Contracts");
         },
         {"Canvas/ContractsMain/"},
         "Canvas/ContractsMain/Summer/Open"},
        {"battle preparation",
         [](Screen& s) {
             s.FreshStart();
             s.Click("Canvas/PlayMenu/Cards/Contracts");
             s.Click("Canvas/ContractsMain/Summer/Open");
             s.Click("Canvas/Contracts/Level1");
         },
         {"Canvas/Prepare/"},
         "Canvas/Prepare/Play"},
        {"tank chooser",
         [](Screen& s) {
             s.FreshStart();
             s.Click("Canvas/PlayMenu/Cards/Contracts");
             s.Click("Canvas/ContractsMain/Summer/Open");
             s.Click("Canvas/Contracts/Level1");
             s.Click("Canvas/Prepare/Slot1");
         },
         {"Canvas/PrepareChooser/"},
         "Canvas/PrepareChooser/Frame/Tiles/Grid/Tank1"},
        {"siege preparation",
         [](Screen& s) {
             s.FreshStart();
             s.Click("Canvas/PlayMenu/Cards/Siege");
         },
         {"Canvas/Siege/"},
         "Canvas/Siege/Play"},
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
        {"active perks",
         [](Screen& s) {
             s.FreshStart();
             s.Click("Canvas/PlayMenu/Cards/Garage");
             s.Click("Canvas/Garage/Slot1");
             s.Click("Canvas/TankPanel/Active1");
         },
         {"Canvas/ActivePerkPanel/"},
         "Canvas/ActivePerkPanel/Frame/field_repair"},
        {"passive perks",
         [](Screen& s) {
             s.FreshStart();
             s.Click("Canvas/PlayMenu/Cards/Garage");
             s.Click("Canvas/Garage/Slot1");
             s.Click("Canvas/TankPanel/Passive");
         },
         {"Canvas/PassivePerkPanel/"},
         "Canvas/PassivePerkPanel/Frame/faster_reload"},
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
             // With a tank picked the expected start changes from Back to Buy.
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
             // The focus starts on the badge of Territory7, as the conquest case checks, so Return
             // opens that territory.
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
        {"attack team",
         [](Screen& s) {
             s.FreshStart();
             s.Click("Canvas/PlayMenu/Cards/Conquest");
             s.Key(Key::Return);
             s.Click("MainScreenCQ/TerritoryPanel/Frame/Attack");
             // Picking a tile puts the attack panel back in front, with the focus on its first
             // slot.
             s.Click("MainScreenCQ/AttackChooser/Frame/Tiles/Grid/Tank1");
         },
         {"MainScreenCQ/AttackPanel/"},
         "MainScreenCQ/AttackPanel/Frame/Slot1"},
    };
    return cases;
}

class FocusPanelTest : public ::testing::TestWithParam<PanelCase> {
protected:
    content::GameContent content = content::LoadGameContent();
};

TEST_P(FocusPanelTest, IsWalkedFromItsMainActionAndNothingBehindTakesTheFocus) {
    Screen s(content);
    Check(s, GetParam());
}

// Drops spaces and commas and raises the letter after them, so "shop, a tank picked" becomes
// "ShopATankPicked". Other punctuation would pass through, and GoogleTest does not accept it in a
// parameter name, so case names have to do without apostrophes and hyphens.
std::string CaseName(const ::testing::TestParamInfo<PanelCase>& info) {
    std::string name;
    bool up = true;
    for (char ch : std::string(info.param.name)) {
        if (ch == ' ' || ch == ',') {
            up = true;
            continue;
        }
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char may hold.
        name += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
        up = false;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Menus, FocusPanelTest, ::testing::ValuesIn(MenuPanels()), CaseName);

// The battle's top bar stands over everything but the modal panels.
const std::vector<std::string> kTopBar{"Canvas/Back", "Canvas/Pause", "Canvas/AutoPlay", "Canvas/Speed"};

// Takes the first list by value, so the caller's list and the shared top bar stay as they were.
std::vector<std::string> With(std::vector<std::string> front, const std::vector<std::string>& more) {
    front.insert(front.end(), more.begin(), more.end());
    return front;
}

// Cases in which the battle is still open to the player add the top bar to their own places. The
// pause, the quit question and the end panel do not, so a top bar button that took the focus there
// would fail the check.
const std::vector<PanelCase>& BattlePanels() {
    static const std::vector<PanelCase> cases = {
        {"the players turn", [](Screen& s) { s.BattleTurn(); }, With({"Target/TankSelectButton"}, kTopBar),
         "Target/TankSelectButton"},
        {"the shot menu",
         [](Screen& s) {
             s.BattleTurn();
             // Return presses the focused select button and opens the shot menu. The button itself
             // may still take the focus, so it stays in the list.
             s.Key(Key::Return);
         },
         With({"Target/TankSelectButton", "Canvas/ShootPanel/"}, kTopBar), "Canvas/ShootPanel/SS_button"},
        {"the pause",
         [](Screen& s) {
             s.BattleTurn();
             s.Click("Canvas/Pause");
         },
         {"PausePanel/"},
         "PausePanel/Frame/Resume"},
        {"the quit question",
         [](Screen& s) {
             s.BattleTurn();
             s.Click("Canvas/Back");
         },
         {"QuitPanel/"},
         "QuitPanel/Frame/Confirm"},
        {"the end of the battle",
         [](Screen& s) {
             s.BattleTurn();
             GameManager::instance->AutoPlay(true);
             // A whole battle is played out here, so the limit is ten times the usual one.
             s.WaitFor("EndCanvas/EndPanel", 200000);
             s.engine->RunFor(1);
         },
         {"EndCanvas/EndPanel/"},
         "EndCanvas/EndPanel/Frame/NextContract"},
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Battle, FocusPanelTest, ::testing::ValuesIn(BattlePanels()), CaseName);

// Return on a territory's badge opens that territory, as a tap on the badge does: the map is one
// picture, so the badge's middle must lie on its own territory.
TEST(FocusConquestMapTest, ReturnOnEachBadgeOpensItsOwnTerritory) {
    content::GameContent content = content::LoadGameContent();
    Screen s(content);
    s.FreshStart();
    s.Click("Canvas/PlayMenu/Cards/Conquest");
    // The badges are numbered from 1 in their object names, hence 1 to 9.
    for (int i = 1; i <= 9; ++i) {
        const std::string badge = "CQMap/Territory" + std::to_string(i) + "/Badge";
        SCOPED_TRACE(badge);
        engine::GameObject* o = s.engine->Find(badge);
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(s.focus->FocusOn(*o));
        s.Key(Key::Return);
        s.engine->RunFor(0.5f);
        engine::GameObject* title = s.engine->Find("MainScreenCQ/TerritoryPanel/Frame/Title");
        ASSERT_NE(title, nullptr);
        // The panel's title is compared with the name written on the badge, so a badge whose
        // middle lies on a neighbour shows up as two different names.
        EXPECT_EQ(title->GetComponent<engine::Label>()->text,
                  s.engine->Find(badge + "/Name")->GetComponent<engine::Label>()->text);
        s.Key(Key::Escape);
        s.engine->RunFor(0.5f);
        // Fatal, because a panel left open would stand in front of the next badge and spoil its
        // result.
        ASSERT_EQ(s.engine->Find("MainScreenCQ/TerritoryPanel"), nullptr);
    }
}

}  // namespace
