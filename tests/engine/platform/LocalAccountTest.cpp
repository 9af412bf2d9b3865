/*
 * Runs LocalAccount against real files in a temporary folder, and checks both the status a call
 * reports and the bytes left on disk. The usual path is to make an account, sign it in, open a
 * slot for its metadata, then hand that metadata to Read or Commit. Small helpers turn the
 * callbacks into return values, which works because the completions arrive before the calls
 * return. Damaged, foreign and conflicting files are planted directly in the folder, behind the
 * account's back. Play time comes from a plain number that a test sets, so no test has to wait.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PlatformFixtures.h"
#include "core/Log.h"
#include "platform/LocalAccount.h"
#include "platform/SlotConflict.h"
#include "platform/SlotFile.h"

namespace {

namespace fs = std::filesystem;
using engine::LocalAccount;
using engine::SlotConflict;
using engine::SlotFile;
using engine::SlotMetadata;
using engine::SlotStatus;
using platform_test::ReadBytes;
using platform_test::TempFolder;
using platform_test::WriteBytes;

// An account on a data folder of its own with a play clock the test moves.
class LocalAccountTest : public ::testing::Test {
protected:
    TempFolder data;
    engine::Log log;
    // In seconds. Accounts from Account() read it through the fixture, so one assignment moves the
    // time for every one of them in the test.
    double playClock = 0;

    LocalAccountTest() { log.SetEchoToStderr(false); }

    // Two calls in one test give separate sign-in states on the same folder, which is how a second
    // run of the game is played out. The clock lambda holds the fixture's pointer, so an account
    // must not outlive the fixture.
    LocalAccount Account() {
        return LocalAccount(log, data.path(), [this] { return playClock; });
    }
    // Hands back the account it was given, not a copy. The check is an EXPECT because gtest's
    // ASSERT macros need a function that returns void.
    static LocalAccount& SignedIn(LocalAccount& account) {
        bool ok = false;
        account.Authenticate([&](bool success, const std::string&) { ok = success; });
        EXPECT_TRUE(ok);
        return account;
    }
    fs::path SlotFilePath() const { return data.path() / "account" / "Kestrava.slot"; }

    struct Opened {
        SlotStatus status;
        SlotMetadata metadata;
    };
    // Starts from WriteFailed, a status no test expects of an open, so a callback that never ran
    // shows up as a mismatch instead of passing for an answer.
    static Opened Open(LocalAccount& account, const std::string& name = "Kestrava") {
        Opened result{SlotStatus::WriteFailed, {}};
        account.Open(name, [&](SlotStatus s, const SlotMetadata& m) { result = {s, m}; });
        return result;
    }
    static std::pair<SlotStatus, std::string> Read(LocalAccount& account, const SlotMetadata& metadata) {
        std::pair<SlotStatus, std::string> result{SlotStatus::WriteFailed, "unset"};
        account.Read(metadata, [&](SlotStatus s, const std::string& bytes) { result = {s, bytes}; });
        return result;
    }
    // Drops the metadata the callback brings, so a test that wants the play time after a commit
    // opens the slot again. The default description is the one the next-run test expects to read
    // back.
    static SlotStatus Commit(LocalAccount& account, const SlotMetadata& metadata, const std::string& bytes,
                             const std::string& description = "Saved at: then") {
        SlotStatus result = SlotStatus::Success;
        account.Commit(metadata, {description}, bytes, [&](SlotStatus s, const SlotMetadata&) { result = s; });
        return result;
    }
    // Builds the text of a sound slot file with a chosen play time, to be written straight to
    // disk. Going through Commit instead would take the play time from the clock.
    static std::string SlotText(double played, const std::string& bytes) {
        return SlotFile::Format({"Kestrava", "Saved at: somewhere", played, bytes});
    }
};

TEST_F(LocalAccountTest, SignInSucceedsOrFailsWithItsErrorAndOnlyASignedInUserReachesTheSlot) {
    LocalAccount refusing = Account();
    refusing.SetSignInFails(true);
    // Being optional, it tells a callback that never came from one that came with false.
    std::optional<std::pair<bool, std::string>> done;
    refusing.Authenticate([&](bool ok, const std::string& error) { done.emplace(ok, error); });
    ASSERT_TRUE(done.has_value()) << "the completion comes before Authenticate returns";
    EXPECT_FALSE(done->first);
    EXPECT_EQ(done->second, LocalAccount::kSignInRefused);
    EXPECT_FALSE(refusing.IsAuthenticated());
    EXPECT_EQ(Open(refusing).status, SlotStatus::NotSignedIn);
    EXPECT_FALSE(fs::exists(data.path() / "account")) << "a refused sign-in makes nothing";

    LocalAccount account = Account();
    SignedIn(account);
    EXPECT_TRUE(account.IsAuthenticated());
    EXPECT_TRUE(fs::is_directory(data.path() / "account"));
    const Opened opened = Open(account);
    EXPECT_EQ(opened.status, SlotStatus::Success);
    // The metadata from the open above is kept and used again after this. The answers are
    // NotSignedIn, so having opened the slot earlier does not stand in for being signed in now.
    account.SignOut();
    EXPECT_FALSE(account.IsAuthenticated());
    EXPECT_EQ(Read(account, opened.metadata).first, SlotStatus::NotSignedIn);
    EXPECT_EQ(Commit(account, opened.metadata, "x"), SlotStatus::NotSignedIn);
    // Holds for the successful open as well as the refused commit: opening a new slot makes no
    // file, only a commit does.
    EXPECT_FALSE(fs::exists(SlotFilePath()));
}

TEST_F(LocalAccountTest, ANewSlotReadsEmptyAndAWrittenOneReadsBackInTheNextRunWithItsPlayTime) {
    {
        // The inner block ends this account before the next run begins, so whatever the second one
        // knows must have come from the disk.
        LocalAccount account = Account();
        SignedIn(account);
        const Opened fresh = Open(account);
        ASSERT_EQ(fresh.status, SlotStatus::Success);
        EXPECT_FALSE(fresh.metadata.exists);
        EXPECT_EQ(Read(account, fresh.metadata), std::make_pair(SlotStatus::Success, std::string()));

        playClock = 40;
        EXPECT_EQ(Commit(account, fresh.metadata, "5500|0|1|", "Saved at: noon"), SlotStatus::Success);
        playClock = 70;
        // The clock stands at 70 but the open reports 40, the time stored by the last commit. The
        // commit that follows stores 70 and not 40 + 70 = 110, so time already saved in this run
        // is not counted twice.
        const Opened again = Open(account);
        EXPECT_DOUBLE_EQ(again.metadata.playedSeconds, 40);
        EXPECT_EQ(Commit(account, again.metadata, "9000|0|0|"), SlotStatus::Success);
        EXPECT_EQ(fs::directory_iterator(SlotFilePath().parent_path())->path(), SlotFilePath())
            << "no temp file is left beside the slot";
    }
    // The next run: play time counts from its own sign-in, on top of what the slot holds.
    playClock = 5;
    LocalAccount next = Account();
    SignedIn(next);
    const Opened opened = Open(next);
    ASSERT_EQ(opened.status, SlotStatus::Success);
    EXPECT_TRUE(opened.metadata.exists);
    EXPECT_DOUBLE_EQ(opened.metadata.playedSeconds, 70);
    EXPECT_EQ(opened.metadata.description, "Saved at: then");
    EXPECT_EQ(Read(next, opened.metadata), std::make_pair(SlotStatus::Success, std::string("9000|0|0|")));
    // Sign-in was at 5 with 70 stored, so a commit at 15 adds 10 seconds and the slot holds 80.
    // Adding the raw clock would give 85.
    playClock = 15;
    ASSERT_EQ(Commit(next, opened.metadata, "1|"), SlotStatus::Success);
    EXPECT_DOUBLE_EQ(Open(next).metadata.playedSeconds, 80);
}

// Whatever stands at the slot's place that is not a sound slot of ours fails the open, is never
// written over, and a later commit refuses it too.
TEST_F(LocalAccountTest, AFileThatIsNotOursOrDamagedFailsAndIsLeftAsItIs) {
    struct Case {
        const char* what;
        std::string bytes;
        SlotStatus status;
    };
    // What separates the two statuses is the format mark. Without it as the value of "format" in
    // an object, the file is not ours, even when a list holds the same text; with it, a wrong
    // version, missing data or a negative time makes the slot unreadable. The oversized file has
    // no mark and is still unreadable, so its size decides before its content does.
    const std::vector<Case> cases = {
        {"an empty file", "", SlotStatus::NotOurSlot},
        {"plain text", "5500|0|1|", SlotStatus::NotOurSlot},
        {"JSON of someone else", R"({"format":"other-game","data":"x"})", SlotStatus::NotOurSlot},
        {"a JSON list", R"(["kestrava-saved-game"])", SlotStatus::NotOurSlot},
        {"ours, another version", R"({"format":"kestrava-saved-game","version":2})", SlotStatus::SlotUnreadable},
        {"ours, no data",
         R"({"format":"kestrava-saved-game","version":1,"name":"Kestrava","description":"","playedSeconds":1})",
         SlotStatus::SlotUnreadable},
        {"ours, negative play time",
         R"({"format":"kestrava-saved-game","version":1,"name":"Kestrava","description":"","playedSeconds":-1,)"
         R"("data":""})",
         SlotStatus::SlotUnreadable},
        {"bigger than any slot", std::string(SlotFile::kMaxBytes + 1, ' '), SlotStatus::SlotUnreadable},
    };
    LocalAccount account = Account();
    SignedIn(account);
    // Opened while no file exists, so the reads below use metadata that knows nothing of the
    // planted files. They must still report what stands on the disk at that moment.
    const Opened fresh = Open(account);
    for (const Case& c : cases) {
        WriteBytes(SlotFilePath(), c.bytes);
        EXPECT_EQ(Open(account).status, c.status) << c.what;
        EXPECT_EQ(Read(account, fresh.metadata).first, c.status) << c.what;
        if (c.status == SlotStatus::NotOurSlot) {
            EXPECT_EQ(Commit(account, fresh.metadata, "mine"), SlotStatus::NotOurSlot) << c.what;
        }
        EXPECT_EQ(ReadBytes(SlotFilePath()), c.bytes) << c.what;
    }
    // The last case left a file here, and a folder cannot be created under a name that is taken.
    fs::remove(SlotFilePath());
    fs::create_directory(SlotFilePath());
    EXPECT_EQ(Open(account).status, SlotStatus::NotOurSlot) << "a folder at the slot's place";
}

TEST_F(LocalAccountTest, ASlotThatGoesAwayAfterItsOpenIsMissing) {
    LocalAccount account = Account();
    SignedIn(account);
    WriteBytes(SlotFilePath(), SlotText(3, "1|2|"));
    const Opened opened = Open(account);
    ASSERT_TRUE(opened.metadata.exists);
    fs::remove(SlotFilePath());
    // Compare a slot that was absent at its open, which reads as empty with Success. Here the
    // metadata says the slot existed, so its absence is reported and not passed off as an empty
    // save.
    EXPECT_EQ(Read(account, opened.metadata).first, SlotStatus::SlotMissing);
    SlotMetadata notOpened = opened.metadata;
    // The file is still gone, yet the answer is NotOpen and not SlotMissing: the open flag is
    // checked before the file.
    notOpened.isOpen = false;
    EXPECT_EQ(Read(account, notOpened).first, SlotStatus::NotOpen);
}

TEST_F(LocalAccountTest, OnlySlotNamesOfOurOwnMakeAPathInsideTheAccountFolder) {
    LocalAccount account = Account();
    SignedIn(account);
    // The last name is built with an explicit length of 9, because a plain literal would end at
    // the zero byte and become the harmless name "Kes". The name with ".slot" fails too, since the
    // extension is added by SlotPath.
    for (const std::string& bad :
         std::vector<std::string>{"", "../prefs", "a/b", "/etc/passwd", "..", "Kestrava.slot", "Kes trava",
                                  std::string(65, 'k'), std::string("Kes\0trava", 9)}) {
        EXPECT_TRUE(account.SlotPath(bad).empty()) << bad;
        EXPECT_EQ(Open(account, bad).status, SlotStatus::BadSlotName) << bad;
        // Metadata filled in by hand, with the open flag set. The commit must refuse it all the
        // same, so the flag alone is not enough to reach a path.
        SlotMetadata forged;
        forged.name = bad;
        forged.isOpen = true;
        EXPECT_EQ(Commit(account, forged, "x"), SlotStatus::NotOpen) << bad;
    }
    EXPECT_EQ(account.SlotPath("Kestrava"), data.path() / "account" / "Kestrava.slot");
    EXPECT_EQ(account.SlotPath("save_2-b"), data.path() / "account" / "save_2-b.slot");
    // A name such as "../prefs" that got through would land beside the account folder, and so
    // would show up in this list.
    EXPECT_EQ(data.Names(), std::vector<std::string>{"account"}) << "nothing was written outside it";
}

TEST_F(LocalAccountTest, AnAccountFolderThatIsALinkIsNotSignedInto) {
    TempFolder elsewhere;
    // The link leads to a real folder, so a check that follows links, as fs::is_directory does,
    // would accept it. The refusal needs a look at the link itself.
    fs::create_directory_symlink(elsewhere.path(), data.path() / "account");
    LocalAccount account = Account();
    std::string error;
    account.Authenticate([&](bool, const std::string& why) { error = why; });
    EXPECT_FALSE(account.IsAuthenticated());
    EXPECT_EQ(error, "the account folder is a link");
    EXPECT_TRUE(elsewhere.Names().empty());
}

// Swapped in after the sign-in, a link (or a file) in the account folder's place is refused by
// every request: nothing is read through it and nothing is written where it points.
TEST_F(LocalAccountTest, AnAccountFolderSwappedAfterSignInIsRefusedAtEveryRequest) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& folder, const fs::path& elsewhere)> swap;
    };
    const std::vector<Case> cases = {
        {"a link to a folder", [](const fs::path& f, const fs::path& e) { fs::create_directory_symlink(e, f); }},
        {"a file", [](const fs::path& f, const fs::path&) { WriteBytes(f, "not a folder"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The swap destroys the account folder, so each case gets folders and an account of its
        // own.
        TempFolder folder, elsewhere;
        LocalAccount account(log, folder.path(), [] { return 0.0; });
        SignedIn(account);
        const fs::path accountFolder = folder.path() / "account";
        // A sound slot waits behind the link. An account that followed the link would open it with
        // Success and read "theirs", so BadFolder shows that it did not.
        WriteBytes(elsewhere / "Kestrava.slot", SlotText(1, "theirs"));
        const Opened opened = Open(account);
        ASSERT_EQ(opened.status, SlotStatus::Success);
        // The real folder has to go first, since a link cannot be created under an existing name.
        fs::remove_all(accountFolder);
        c.swap(accountFolder, elsewhere.path());

        EXPECT_EQ(Open(account).status, SlotStatus::BadFolder);
        EXPECT_EQ(Read(account, opened.metadata), std::make_pair(SlotStatus::BadFolder, std::string()));
        EXPECT_EQ(Commit(account, opened.metadata, "mine"), SlotStatus::BadFolder);
        EXPECT_EQ(ReadBytes(elsewhere / "Kestrava.slot"), SlotText(1, "theirs"));
        EXPECT_EQ(elsewhere.Names(), std::vector<std::string>{"Kestrava.slot"});
    }
}

// Reading refuses a slot file over SlotFile::kMaxBytes, so a commit that would write one is refused
// before anything is written: the slot keeps the last text that can be read back.
TEST_F(LocalAccountTest, ACommitThatWouldMakeASlotTooBigToReadIsRefusedBeforeWriting) {
    LocalAccount account = Account();
    SignedIn(account);
    ASSERT_EQ(Commit(account, Open(account).metadata, "5500|", "Saved at: x"), SlotStatus::Success);
    const std::string kept = ReadBytes(SlotFilePath());
    // What a slot holding no text takes; each ASCII character of the text adds one byte.
    const size_t room = SlotFile::kMaxBytes - SlotFile::Format({"Kestrava", "Saved at: x", 0, ""}).size();
    struct Case {
        const char* what;
        size_t length;
        SlotStatus status;
    };
    // The refused cases come first because they compare the file with the kept text, which the
    // successful case replaces.
    const Case cases[] = {
        {"one byte over", room + 1, SlotStatus::TooBig},
        {"far over", 3 * SlotFile::kMaxBytes, SlotStatus::TooBig},
        {"exactly full", room, SlotStatus::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text(c.length, '7');
        EXPECT_EQ(Commit(account, Open(account).metadata, text, "Saved at: x"), c.status);
        if (c.status != SlotStatus::Success) {
            EXPECT_EQ(ReadBytes(SlotFilePath()), kept);
            continue;
        }
        const Opened opened = Open(account);
        ASSERT_EQ(opened.status, SlotStatus::Success);
        EXPECT_EQ(Read(account, opened.metadata).second, text) << "what was written reads back";
    }
}

TEST_F(LocalAccountTest, TheCopyWithTheLongestPlayTimeWinsWhateverTheOrder) {
    // The winner is an index into played, so 0 stands for the slot itself and i for conflict copy
    // i.
    struct Case {
        std::vector<double> played;  // the slot itself first, then its copies; -1: the slot is missing
        size_t winner;
    };
    EXPECT_EQ(SlotConflict::Winner({{"", "", 5, "a"}}), 0u);
    EXPECT_EQ(SlotConflict::Winner({{"", "", 5, "a"}, {"", "", 9, "b"}, {"", "", 7, "c"}}), 1u);
    EXPECT_EQ(SlotConflict::Winner({{"", "", 9, "a"}, {"", "", 9, "b"}}), 0u) << "a tie keeps the first";

    const std::vector<Case> cases = {
        {{100, 250, 50}, 1},
        {{300, 250, 50}, 0},
        {{100, 100}, 0},
        {{-1, 20, 30}, 2},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        LocalAccount account(log, folder.path(), [] { return 0.0; });
        SignedIn(account);
        const fs::path dir = folder.path() / "account";
        std::vector<std::string> bytes;
        for (size_t i = 0; i < c.played.size(); ++i) {
            // Added even when the slot is missing, so that bytes and played keep the same indexes.
            // With {-1, 20, 30} the winner is index 2 and its text is "copy2".
            bytes.push_back("copy" + std::to_string(i));
            if (c.played[i] < 0) continue;
            const fs::path file =
                i == 0 ? dir / "Kestrava.slot" : dir / ("Kestrava.conflict-" + std::to_string(i) + ".slot");
            WriteBytes(file, SlotText(c.played[i], bytes.back()));
        }
        // This open does the merge: it picks the winner, puts its content in the slot and renames
        // the copies.
        const Opened opened = Open(account);
        ASSERT_EQ(opened.status, SlotStatus::Success);
        EXPECT_DOUBLE_EQ(opened.metadata.playedSeconds, c.played[c.winner]);
        EXPECT_EQ(Read(account, opened.metadata).second, bytes[c.winner]);
        // Merged once: the copies are kept aside, and the next open finds only the slot.
        std::vector<std::string> expected = {"Kestrava.slot"};
        // Winning copies are renamed as well as losing ones, and the slot file is expected even in
        // the case that began without it.
        for (size_t i = 1; i < c.played.size(); ++i) {
            expected.push_back("Kestrava.conflict-" + std::to_string(i) + ".slot.resolved");
        }
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        // Directory order is unspecified, and the expected list starts with the slot although the
        // conflict names sort before it, so both lists are sorted.
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        EXPECT_DOUBLE_EQ(Open(account).metadata.playedSeconds, c.played[c.winner]);
    }
}

TEST_F(LocalAccountTest, AConflictCopyNeverReplacesASlotFileThatIsNotOurs) {
    LocalAccount account = Account();
    SignedIn(account);
    WriteBytes(SlotFilePath(), "someone else's");
    const fs::path copy = SlotFilePath().parent_path() / "Kestrava.conflict-1.slot";
    // With 999 seconds the copy would win any comparison of play times, so only the check on the
    // slot file can stop the merge. The copy also keeps its name, without ".resolved", and stays
    // available for a later open.
    WriteBytes(copy, SlotText(999, "mine"));
    EXPECT_EQ(Open(account).status, SlotStatus::NotOurSlot);
    EXPECT_EQ(ReadBytes(SlotFilePath()), "someone else's");
    EXPECT_TRUE(fs::exists(copy));
}

}  // namespace
