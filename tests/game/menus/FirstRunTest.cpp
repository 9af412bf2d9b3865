/*
 * Plays through what a new player meets on opening the play menu: choosing a nation, receiving the
 * starting garage, then the tutorial battle or its cancellation, and later the explanation of the
 * modes. The store's Tutorial flag decides whether these panels appear, and SecondPhaseTut selects
 * the explanation in place of the nation choice. Pressing a nation selects it, ChooseCountry fills
 * the garage and opens the second stage, and StartTutorialScene hands the first three tanks to the
 * loading scene. The steps depend on that order, and the tests also check what happens when one is
 * missing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlayMenuWorld.h"
#include "data/Catalogue.h"

namespace {

using play_menu_test::PlayMenuWorld;
using Panels = std::vector<std::string>;

class FirstRunTest : public PlayMenuWorld {
protected:
    // A fresh profile: the tutorial has not run, the play menu opens from the main menu.
    void OpenPlayMenu() {
        StartMenuScene();
        mainMenu->PlayButton();
        engine.RunFrames(1);
    }
    // The order is Germany, USSR, USA, the same as in the expected lists of the clicks below.
    std::vector<bool> NationButtonsInteractable() const {
        return {germany->interactable, ussr->interactable, usa->interactable};
    }
    // A garage from before the choice, there to prove that choosing a nation replaces what was
    // owned. Both kinds must be in the catalogue, as the result of the lookup is dereferenced
    // directly.
    TankList OwnedBefore() {
        TankList owned;
        for (const auto& kind : {"KV-1", "Tiger"}) {
            owned.push_back(Catalogue::MakeTank(*store->catalogue->FindKind(kind), engine.templates()));
        }
        // A premium Tiger owned before goes with the old garage, so the catalogue's Tiger still comes.
        owned.back()->IsPremium = true;
        return owned;
    }
};

TEST_F(FirstRunTest, ThePlayMenuShowsTheNationChoiceEveryTimeUntilTheFlowEnds) {
    ASSERT_TRUE(store->Tutorial) << "a fresh profile";
    OpenPlayMenu();
    EXPECT_EQ(ShownPanels(), (Panels{"PlayMenu", "NationChoice"}));
    EXPECT_EQ(countryName->text, "");
    EXPECT_EQ(description->text, "");
    EXPECT_FALSE(choose->interactable) << "nothing to confirm before a nation is picked";

    // Leaving by the back button settles nothing, so the choice has to come up again, and not just
    // the first time.
    for (int opening = 0; opening < 2; ++opening) {
        playMenu->BackButton();
        EXPECT_EQ(ShownPanels(), (Panels{"MainMenu", "Background"}));
        mainMenu->PlayButton();
        EXPECT_EQ(ShownPanels(), (Panels{"PlayMenu", "NationChoice"}));
    }
}

TEST_F(FirstRunTest, TheNationButtonPressedLastIsTheOneGreyed) {
    struct Click {
        std::function<void()> press;
        const char* country;
        std::string_view text;
        std::vector<bool> interactable;  // Germany, USSR, USA
    };
    // The texts as the players of the game have always read them, slips included.
    const Click germanyClick{[this] { nations->GermanyClick(); },
                             "GERMANY",
                             "You'll get three panzer III tanks, universal tank, which have moderate damage, and "
                             "medium-long reload time",
                             {false, true, true}};
    const Click ussrClick{[this] { nations->USSRClick(); },
                          "USSR",
                          "You will get three T-50 tanks, thanks to their fast reload, you can take out the enemy "
                          "before he can take a shot, but the disanvetage of the t-50 is low damage",
                          {true, false, true}};
    const Click usaClick{[this] { nations->USAClick(); },
                         "USA",
                         "You will get three chaffe tanks, it has long reload time, but it has better damage than "
                         "tanks from USSR and Germany. ",
                         {true, true, false}};
    OpenPlayMenu();
    // Twice the same nation, then the mark moves to each other nation in turn.
    for (const Click* c : {&ussrClick, &ussrClick, &usaClick, &germanyClick, &ussrClick}) {
        SCOPED_TRACE(c->country);
        c->press();
        EXPECT_EQ(NationButtonsInteractable(), c->interactable);
        EXPECT_EQ(nations->Country, c->country);
        EXPECT_EQ(countryName->text, c->country);
        EXPECT_EQ(description->text, c->text);
        EXPECT_TRUE(choose->interactable);
    }
}

TEST_F(FirstRunTest, ChoosingANationGivesThreeOwnCopiesOfItsStartingTankThenThePremiumStarters) {
    struct Case {
        std::function<void()> press;
        const char* kind;
    };
    const Case cases[] = {{[this] { nations->USSRClick(); }, "T-50"},
                          {[this] { nations->GermanyClick(); }, "Panzer III"},
                          {[this] { nations->USAClick(); }, "M24 Chaffe"}};
    OpenPlayMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The old garage is put back for each nation, so every round starts from two tanks and not
        // from the six given in the round before.
        store->PlayerOwnedTanks = OwnedBefore();
        c.press();
        nations->ChooseCountry();

        const TankList& owned = store->PlayerOwnedTanks;
        // Three copies and three premium starters. Had the two earlier tanks been kept there would
        // be eight.
        ASSERT_EQ(owned.size(), 6u);
        const std::shared_ptr<Tank> record =
            c.kind == std::string("T-50")
                ? nations->T50
                : (c.kind == std::string("Panzer III") ? nations->panzerIII : nations->Chaffe);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->name, c.kind);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(owned[i]->name, c.kind);
            EXPECT_NE(owned[i], record) << "a copy, not the starting record itself";
            // Comparing each copy with those before it covers all three pairs.
            for (size_t j = 0; j < i; ++j) EXPECT_NE(owned[i], owned[j]) << "three separate records";
        }
        // The premium starters follow the copies, and here the entries are the store's own, where
        // the nation's tanks are copies.
        for (size_t k = 0; k < 3; ++k) EXPECT_EQ(owned[3 + k], store->PremiumTanks[k]) << "premium entry " << k;

        // Upgrading one copy leaves the other two and the starting record as they were.
        owned[0]->h_upgrade_level = 4;
        owned[0]->Health += 50;
        EXPECT_EQ(owned[1]->h_upgrade_level, 1);
        EXPECT_EQ(owned[2]->Health, record->Health);
        EXPECT_EQ(record->h_upgrade_level, 1);
    }
}

TEST_F(FirstRunTest, TheChoiceLeadsToTheSecondStage) {
    OpenPlayMenu();
    // Confirming without a nation does nothing: the garage stays empty and the second stage stays
    // closed.
    nations->ChooseCountry();
    EXPECT_TRUE(store->PlayerOwnedTanks.empty()) << "no nation picked yet: nothing to give";
    EXPECT_FALSE(Shown(secondStage));

    nations->GermanyClick();
    nations->ChooseCountry();
    // The second stage opens on top of the nation choice, which stays shown. Its buttons and texts
    // are therefore hidden one by one, and the main text is reused for the new page.
    EXPECT_EQ(ShownPanels(), (Panels{"PlayMenu", "NationChoice", "SecondStage"}));
    for (engine::Component* hidden :
         std::vector<engine::Component*>{germany, ussr, usa, choose, countryName, description}) {
        EXPECT_FALSE(Shown(hidden)) << hidden->gameObject().name();
    }
    EXPECT_EQ(nationsMain->text, TutorialPlayMenu::kSecondStageText);
}

TEST_F(FirstRunTest, TappingTheSecondStageHandsTheStartingTanksToTheTutorialBattle) {
    OpenPlayMenu();
    // Any value would do, as long as it can be recognised afterwards: the 4 here and the delay of
    // 2 below show whether starting the tutorial writes to them.
    store->actualelevel = 4;
    nations->USAClick();
    nations->ChooseCountry();
    const TankList owned = store->PlayerOwnedTanks;
    LoadingSellect::delay = 2;
    nations->StartTutorialScene();

    // Of the six owned tanks the first three go to battle, which are the copies of the chosen
    // nation's tank; the premium starters stay behind.
    ASSERT_EQ(store->PlayerTanks.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(store->PlayerTanks[i], owned[i]) << "the owned record itself";
    EXPECT_TRUE(store->EnemyTanks.empty()) << "the tutorial battle brings its own enemies";
    EXPECT_EQ(store->actualelevel, 4) << "not written";
    EXPECT_TRUE(store->Tutorial) << "the tutorial battle reads it";
    EXPECT_EQ(LoadingSellect::sceneIndex, 3);
    EXPECT_FALSE(LoadingSellect::loadFromName);
    EXPECT_EQ(LoadingSellect::delay, 2) << "the delay is left as it was";
    // Asking for the scene does not switch at once; the loading scene is active after a frame has
    // run.
    engine.RunFrames(1);
    EXPECT_EQ(engine.scenes().GetActiveScene().name(), LoadingSellect::kLoadingScene);
}

// A garage emptied after the nation was chosen (a cloud copy from before loaded over it) must not
// start a battle with no tanks to spawn; the page says why and the tutorial can still be cancelled.
TEST_F(FirstRunTest, AGarageWithoutThreeTanksDoesNotStartTheTutorialBattle) {
    // An empty garage, and one that is a single tank short of the three needed.
    for (size_t kept : {0u, 2u}) {
        SCOPED_TRACE(kept);
        OpenPlayMenu();
        nations->USSRClick();
        nations->ChooseCountry();
        store->PlayerOwnedTanks.resize(kept);
        // Sets an index that a start would replace with 3 and remembers it, so an untouched value
        // proves that no scene was asked for.
        const int32_t sceneBefore = LoadingSellect::sceneIndex = -1;
        const std::string scene = engine.scenes().GetActiveScene().name();
        nations->StartTutorialScene();
        EXPECT_EQ(LoadingSellect::sceneIndex, sceneBefore) << "no scene change asked";
        EXPECT_EQ(nationsMain->text, TutorialPlayMenu::kNoTeamText);
        EXPECT_EQ(store->PlayerOwnedTanks.size(), kept) << "the garage is left as it is";
        // A scene change would take effect in a frame, so one is run before the scene is compared.
        engine.RunFrames(1);
        EXPECT_EQ(engine.scenes().GetActiveScene().name(), scene);
        nations->CancelTutorial();
        EXPECT_FALSE(store->Tutorial);
        // Cancelling cleared the flag, and without it the next round's play menu would not show
        // the nation choice.
        store->Tutorial = true;
    }
}

TEST_F(FirstRunTest, CancellingKeepsTheStartingGarageAndNeverShowsTheChoiceAgain) {
    OpenPlayMenu();
    nations->USSRClick();
    nations->ChooseCountry();
    // A copy of the list taken before cancelling, to compare with the garage after the menu has
    // been left and opened again.
    const TankList given = store->PlayerOwnedTanks;
    nations->CancelTutorial();
    EXPECT_FALSE(store->Tutorial);
    EXPECT_EQ(ShownPanels(), (Panels{"PlayMenu"}));

    playMenu->BackButton();
    mainMenu->PlayButton();
    engine.RunFrames(1);
    EXPECT_EQ(ShownPanels(), (Panels{"PlayMenu"}));
    EXPECT_EQ(store->PlayerOwnedTanks, given);
}

TEST_F(FirstRunTest, TheModeExplanationShowsThreePagesThenEntersConquest) {
    store->SecondPhaseTut = true;
    StartMenuScene();
    AddConquest();
    struct Page {
        std::string_view main, main2;
    };
    // The first page fills both texts; the later ones leave the upper text empty, so the
    // introduction must be cleared when the page turns.
    const Page pages[] = {{TutorialPlayMenu2::kIntroText, TutorialPlayMenu2::kContractsText},
                          {"", TutorialPlayMenu2::kSiegeText},
                          {"", TutorialPlayMenu2::kConquestText}};

    // Opening the play menu already shows the first page. Each pass checks the page in front and
    // then moves on, so of the three calls two turn a page and the third enters conquest.
    mainMenu->PlayButton();
    for (const Page& p : pages) {
        SCOPED_TRACE(p.main2);
        EXPECT_EQ(ShownPanels(), (Panels{"PlayMenu", "ModeExplanation"}));
        EXPECT_EQ(page->text, p.main);
        EXPECT_EQ(page2->text, p.main2);
        // The flag stays set through all three pages, so the tutorial does not count as finished
        // before the last one is dismissed.
        EXPECT_TRUE(store->Tutorial);
        EXPECT_FALSE(Shown(conquestCamera));
        explanation->Initalize();
    }
    EXPECT_FALSE(store->Tutorial);
    EXPECT_TRUE(store->SecondPhaseTut) << "the conquest tutorial still has to run";
    // The explanation closes and the play menu goes with it, leaving the conquest interface and
    // its camera in their place.
    EXPECT_FALSE(Shown(&explanation->gameObject()));
    EXPECT_FALSE(Shown(playMenu)) << "conquest took over";
    EXPECT_TRUE(Shown(conquestUi[0]));
    EXPECT_TRUE(Shown(conquestCamera));
}

}  // namespace
