#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "CloudAccountWorld.h"
#include "data/CloudText.h"
#include "platform/Prefs.h"
#include "shell/AsciiText.h"

namespace {

using cloud_test::CloudAccountWorld;
using Buttons = std::vector<bool>;

// In the order of Pressable(): sign in, sign out, save, load.
const Buttons kSignedOut = {true, false, false, false};
const Buttons kSignedIn = {false, true, true, true};

class CloudAccountTest : public CloudAccountWorld {
protected:
    // Clears the sign-in's own notices so that a test sees just those of its next action. A failed
    // ASSERT here leaves this helper, not the calling test.
    void SignIn() {
        panel->SingIn();
        ASSERT_TRUE(services->IsUserLoggedIn());
        notices->notifications.clear();
    }
    std::string SlotData() const { return nlohmann::json::parse(SlotBytes()).at("data").get<std::string>(); }
};

TEST_F(CloudAccountTest, SigningInSwitchesTheButtonsAndAFailedSignInSaysWhyAndChangesNothing) {
    options.signInFails = true;
    Boot();
    EXPECT_EQ(Pressable(), kSignedOut);
    int signIns = 0;
    auto counted = services->OnSuccessLogIn.Connect([&] { ++signIns; });
    panel->SingIn();
    EXPECT_FALSE(services->IsUserLoggedIn());
    EXPECT_EQ(signIns, 0);
    EXPECT_EQ(Pressable(), kSignedOut);
    const std::string error =
        std::string("Can't connect to Google Play Games! Error: ") + engine::LocalAccount::kSignInRefused;
    EXPECT_EQ(Logged(engine::LogType::Error), std::vector<std::string>{error});
    // The wait notice, then the error as the log's notices show it. The sign-in has ended, so the
    // wait is only seen briefly.
    ASSERT_EQ(notices->notifications.size(), 2u);
    EXPECT_EQ(notices->notifications[0].message, "Please wait...");
    EXPECT_FLOAT_EQ(notices->notifications[0].duration, Notifications::kSeenAtLeast);
    EXPECT_NE(notices->notifications[1].message.find(error), std::string::npos);
    // Signed out, the cloud is never asked.
    panel->Load();
    EXPECT_FALSE(std::filesystem::exists(SlotFile()));

    options.signInFails = false;
    Boot();
    counted = services->OnSuccessLogIn.Connect([&] { ++signIns; });
    panel->SingIn();
    EXPECT_EQ(signIns, 1);
    EXPECT_EQ(Pressable(), kSignedIn);
    panel->SingOut();
    EXPECT_FALSE(services->IsUserLoggedIn());
    EXPECT_EQ(Pressable(), kSignedOut) << "signing out switches the buttons at once";
    EXPECT_TRUE(Logged(engine::LogType::Error).empty());
}

TEST_F(CloudAccountTest, ThePlayerSignedInLastRunIsSignedInAtStartAndTheFlagFollowsEachSave) {
    Boot([](engine::Prefs& p) { p.SetInt("loggedToGoogleInLastSession", 1); });
    EXPECT_TRUE(services->IsUserLoggedIn());
    EXPECT_EQ(Pressable(), kSignedIn);
    panel->SingOut();
    store->SaveGame(false, false);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine->prefs().GetInt("loggedToGoogleInLastSession", -1), 0);
    Boot();
    EXPECT_FALSE(services->IsUserLoggedIn());
}

TEST_F(CloudAccountTest, ASaveToTheSlotLoadsBackOverAChangedProfile) {
    Boot();
    SignIn();
    store->PlayerMoney = 31337;
    store->Tutorial = false;
    // The last field is the territory's index and must match its place in texts, because reading a
    // record back files it by that number.
    territories.texts[4] = "999/1/3/YOU/4";
    panel->Save();
    EXPECT_EQ(Notices(), (std::vector<std::string>{"Please wait...", "Game saved to cloud"}));
    const nlohmann::json slot = nlohmann::json::parse(SlotBytes());
    // Boot fixes the service's clock at 1800000000, which makes the description predictable.
    EXPECT_EQ(slot.at("description"), GoogleServicesManager::SaveDescription(1800000000));
    EXPECT_EQ(slot.at("description").get<std::string>().rfind("Saved at: ", 0), 0u);
    const std::string saved = slot.at("data");
    EXPECT_EQ(saved, services->dataToSave);
    // rfind from position 0 can match only at the start, so this is a prefix test: the money comes
    // first.
    EXPECT_EQ(saved.rfind("31337|0|0|", 0), 0u);

    // The next run spends the money and loses the map before loading.
    Boot();
    SignIn();
    store->PlayerMoney = 12;
    // territories belongs to the fixture and outlives Boot, so the map has to be changed by hand;
    // otherwise the check after loading would pass without a load.
    territories.texts[4] = "1/1/1/USA/4";
    panel->Load();
    EXPECT_EQ(services->dataReaded, saved);
    EXPECT_EQ(store->PlayerMoney, 31337);
    EXPECT_FALSE(store->Tutorial);
    EXPECT_EQ(territories.texts[4], "999/1/3/YOU/4");
    EXPECT_EQ(Notices(), (std::vector<std::string>{"Please wait...", "Game loaded from cloud"}));
    EXPECT_EQ(engine->prefs().GetInt("money"), 31337) << "the loaded profile is saved locally";
    EXPECT_TRUE(Logged(engine::LogType::Error).empty());
}

// A load replaces the game being played and a save replaces the cloud copy: each button only
// asks, and the cloud is touched when the answer is yes, never on no or before an answer.
TEST_F(CloudAccountTest, SaveAndLoadAskFirstAndGoAheadOnlyOnYes) {
    struct Case {
        const char* name;
        bool load;  // the load button, else the save button
        bool yes;
    };
    const Case cases[] = {
        {"load, yes", true, true},
        {"load, no", true, false},
        {"save, yes", false, true},
        {"save, no", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool load = c.load;
        options.dataDir = testing_support::FreshDataDir("cloud-ask");
        Boot();
        SignIn();
        store->PlayerMoney = 31337;
        panel->Save();
        const std::string inCloud = SlotBytes();
        notices->notifications.clear();
        store->PlayerMoney = 12;

        if (load) {
            panel->AskLoad();
        } else {
            panel->AskSave();
        }
        ASSERT_TRUE(question->Asking());
        EXPECT_EQ(question->title->text, load ? "LOAD FROM CLOUD" : "SAVE TO CLOUD");
        EXPECT_EQ(question->question->text,
                  load ? "Replace the game you are playing now with the one saved in the cloud?"
                       : "Replace the game saved in the cloud with the one you are playing now?");
        EXPECT_TRUE(Notices().empty()) << "nothing is under way before the answer";
        EXPECT_EQ(store->PlayerMoney, 12);
        EXPECT_EQ(SlotBytes(), inCloud);

        if (c.yes) {
            question->Yes();
        } else {
            question->No();
        }
        EXPECT_FALSE(question->Asking());
        const int32_t money = c.yes && load ? 31337 : 12;
        EXPECT_EQ(store->PlayerMoney, money);
        EXPECT_EQ(SlotBytes() != inCloud, c.yes && !load) << "the cloud copy is replaced by a save said yes to";
        std::vector<std::string> expected;
        if (c.yes) expected = {"Please wait...", load ? "Game loaded from cloud" : "Game saved to cloud"};
        EXPECT_EQ(Notices(), expected);
    }
}

// Whichever step of the road fails, the profile stays as it was, with no
// notice of a load and nothing saved.
TEST_F(CloudAccountTest, ASlotThatIsEmptyMissingBadOrNotOursLeavesTheProfileUnchanged) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool refusedText;    // the text arrived and was refused as a whole
        const char* notice;  // the slot could not be read: the player is told why
    };
    const std::vector<Case> cases = {
        {"a slot never written", [] {}, false, nullptr},
        {"a slot of ours with an empty text", [this] { WriteSlot(""); }, false, nullptr},
        {"a slot of bad text", [this] { WriteSlot("lots|of|money|"); }, true, nullptr},
        {"a cut-off text", [this] { WriteSlot("5500|0|1|1|0|"); }, true, nullptr},
        {"a file that is not ours",
         [this] {
             std::filesystem::create_directories(SlotFile().parent_path());
             std::ofstream(SlotFile()) << "5500|0|1|";
         },
         false, "Could not load from the cloud: a file not saved by this game is in its place"},
        {"a damaged slot of ours",
         [this] {
             std::filesystem::create_directories(SlotFile().parent_path());
             std::ofstream(SlotFile()) << R"({"format":"kestrava-saved-game","version":1})";
         },
         false, "Could not load from the cloud: the saved game there is damaged"},
        {"an account folder swapped for a link",
         [this] {
             const auto folder = SlotFile().parent_path();
             std::filesystem::remove_all(folder);
             std::filesystem::create_directory_symlink(options.dataDir, folder);
         },
         false, "Could not load from the cloud: the account folder is not a plain folder"},
    };
    for (const Case& c : cases) {
        options.dataDir = testing_support::FreshDataDir("cloud-case");
        Boot();
        SignIn();
        store->PlayerMoney = 777;
        store->SaveGame(false, false);
        c.arrange();
        services->dataReaded = "kept";
        panel->Load();
        EXPECT_EQ(store->PlayerMoney, 777) << c.what;
        EXPECT_EQ(engine->prefs().GetInt("money"), 777) << c.what;
        // A slot the account refuses is logged too, but told to the player once, in plain words.
        auto errors = Logged(engine::LogType::Error);
        std::erase_if(errors, [](const std::string& e) { return e.rfind(engine::LocalAccount::kLogPrefix, 0) == 0; });
        EXPECT_EQ(errors.size(), c.refusedText ? 1u : 0u) << c.what;
        std::vector<std::string> expected = {"Please wait..."};
        if (c.refusedText && !errors.empty()) {
            EXPECT_EQ(errors[0].rfind("Cloud save refused", 0), 0u) << c.what;
            expected.push_back("Error: " + errors[0]);
        }
        if (c.notice) expected.push_back(c.notice);
        EXPECT_EQ(Notices(), expected) << c.what << ": no load notice";
        if (c.notice) {
            EXPECT_EQ(notices->notifications.back().color, Notifications::kRed) << c.what;
        }
    }
}

TEST_F(CloudAccountTest, TheSlotHoldsOneAsciiByteOrAQuestionMarkPerCharacter) {
    struct Case {
        std::string text, ascii;
    };
    // Literals are split after an escape when the next letter is a hex digit: "\xac" followed
    // directly by 5 would be read as one longer escape. The last case gives its length because a
    // plain C string would end at the zero byte.
    const std::vector<Case> cases = {
        {"5500|Tiger/USSR|", "5500|Tiger/USSR|"},
        {"caf\xc3\xa9", "caf?"},  // two bytes, one character
        {"\xe2\x82\xac"
         "5",
         "?5"},                       // euro sign
        {"\xf0\x9f\x98\x80!", "?!"},  // beyond the basic plane
        {"a\xff"
         "b",
         "a?b"},          // a byte that starts nothing
        {"x\xc3", "x?"},  // cut short at the end
        {"\xe2\x82"
         "A",
         "?A"},  // cut short before an ASCII letter
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(AsciiText::Encode(c.text), c.ascii) << c.text;
    // Decoding goes byte by byte: 0x80 and 0xfe are outside ASCII and each becomes a question
    // mark.
    EXPECT_EQ(AsciiText::Decode("\x80"
                                "A\xfe"),
              "?A?");

    Boot();
    SignIn();
    // Set directly on the service, past the store. OpenSave(true) writes it and OpenSave(false)
    // reads it back; the two bytes of the accented letter become one question mark, and loading
    // cannot restore it.
    services->dataToSave = "5500|T\xc3\xafger|";
    services->OpenSave(true);
    EXPECT_EQ(SlotData(), "5500|T?ger|");
    services->OpenSave(false);
    EXPECT_EQ(services->dataReaded, "5500|T?ger|");
}

TEST_F(CloudAccountTest, ASaveThatCannotBeWrittenSaysWhyShowsNoSavedNoticeAndASecondServiceRemovesItself) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* notice;
    };
    const std::vector<Case> cases = {
        // A folder where the slot's file goes is not ours: it is neither written over nor reported saved.
        {"a folder at the slot's place", [this] { std::filesystem::create_directories(SlotFile()); },
         "Could not save to the cloud: a file not saved by this game is in its place"},
        {"more than a slot holds", [this] { services->dataToSave = std::string(engine::SlotFile::kMaxBytes, '1'); },
         "Could not save to the cloud: the game is too big for the slot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        options.dataDir = testing_support::FreshDataDir("cloud-write");
        Boot();
        SignIn();
        services->dataToSave = "1|";
        c.arrange();
        services->OpenSave(true);
        // Once, in plain words: the account's own log line is not shown a second time.
        EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
        EXPECT_FALSE(std::filesystem::is_regular_file(SlotFile())) << "nothing was written";
    }
    std::filesystem::remove(SlotFile());

    GoogleServicesManager* first = services;
    GoogleServicesManager* copy = nullptr;
    engine->Build([&] { copy = &engine->CreateGameObject("Copy").AddComponent<GoogleServicesManager>(); });
    engine->RunFrame(0.01f);
    EXPECT_EQ(GoogleServicesManager::instance, first);
    EXPECT_TRUE(copy == nullptr || engine->Find("Copy") == nullptr);
    EXPECT_TRUE(first->IsUserLoggedIn());
}

// Whatever the account panel started ends at once with the local account: its "Please wait..."
// is seen only briefly, and the notice of how it went keeps its own time.
TEST_F(CloudAccountTest, ThePleaseWaitNoticeIsCutShortOnceItsRequestHasEnded) {
    struct Case {
        const char* what;
        std::function<void()> press;
        const char* result;
        float resultSeconds;
    };
    const std::vector<Case> cases = {
        {"sign in", [this] { panel->SingIn(); }, nullptr, 0},
        {"save", [this] { panel->Save(); }, "Game saved to cloud", 4},
        {"load", [this] { panel->Load(); }, "Game loaded from cloud", 5},
    };
    Boot();
    SignIn();
    panel->Save();  // so the load below finds a slot
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notices->notifications.clear();
        c.press();
        EXPECT_FALSE(services->IsBusy());
        ASSERT_EQ(notices->notifications.size(), c.result ? 2u : 1u);
        EXPECT_EQ(notices->notifications[0].message, "Please wait...");
        EXPECT_FLOAT_EQ(notices->notifications[0].duration, Notifications::kSeenAtLeast);
        if (c.result) {
            EXPECT_EQ(notices->notifications[1].message, c.result);
            EXPECT_FLOAT_EQ(notices->notifications[1].duration, c.resultSeconds);
        }
    }
}

}  // namespace
