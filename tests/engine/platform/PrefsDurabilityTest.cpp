/*
 * Checks that a preferences store never loses the last good file, whatever goes wrong while it is
 * read or saved. Each test prepares a real temporary folder, lets a Prefs constructor load from
 * it, and then compares the bytes, the folder's names and the captured error log. A save writes a
 * temp file beside the target, runs the before-replace hook and only then puts the temp file in
 * place, so the tests stop, kill or pause it at that hook. Loading also moves an unreadable file
 * aside and removes temp files of ended processes, so constructing a Prefs already changes the
 * folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

#include "engine/platform/PlatformFixtures.h"
#include "platform/Prefs.h"

using engine::Log;
using engine::Prefs;
using platform_test::LogCapture;
using platform_test::ReadBytes;
using platform_test::TempFolder;
using platform_test::WriteBytes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAre;

namespace {

// The member order matters: logged is built from log, and file from dir, so log and dir must be
// declared first. Every test gets a fresh folder, and logged gathers errors from all the stores a
// test makes on this log until the entries are cleared.
struct PrefsDurabilityTest : ::testing::Test {
    Log log;
    LogCapture logged{log};
    TempFolder dir;
    // Only the path is made here; nothing exists at it until a test writes or saves.
    std::filesystem::path file = dir / Prefs::kFileName;

    // A good file holding money 5500, as a previous run left it.
    std::string WriteGoodFile() {
        Prefs p(log, file);
        p.SetInt("money", 5500);
        p.SetString("name0", "T-34|85/1");
        EXPECT_TRUE(p.Save());
        // The raw bytes go back to the caller, so a later comparison notices any rewrite, even one
        // that would read back to the same values.
        return ReadBytes(file);
    }
};

using namespace std::string_view_literals;

// Each text must be refused as a whole, with no value taken from the part that could be read. The
// second lacks its last closing brace; 3000000000 is past the 32-bit maximum of 2147483647; 1e300
// fits a double but not a float. Entries with a NUL inside need the sv suffix, since a view made
// from a plain pointer would end at the NUL and hide what follows it.
const std::string_view kBadFiles[] = {
    ""sv,
    "{\"version\":1,\"values\":{\"money\":{\"int\":5500}}",
    "not json at all",
    "[1, 2, 3]",
    "{\"values\":{}}",
    "{\"version\":2,\"values\":{}}",
    "{\"version\":1,\"values\":[]}",
    "{\"version\":1,\"values\":{\"money\":5500}}",
    "{\"version\":1,\"values\":{\"money\":{\"int\":\"5500\"}}}",
    "{\"version\":1,\"values\":{\"money\":{\"int\":1.5}}}",
    "{\"version\":1,\"values\":{\"money\":{\"int\":3000000000}}}",
    "{\"version\":1,\"values\":{\"x\":{\"float\":1e300}}}",
    "{\"version\":1,\"values\":{\"x\":{\"float\":\"half\"}}}",
    "{\"version\":1,\"values\":{\"s\":{\"string\":5}}}",
    "{\"version\":1,\"values\":{\"s\":{\"bytes\":\"zz\"}}}",
    "{\"version\":1,\"values\":{\"s\":{\"colour\":1}}}",
    "{\"version\":1,\"values\":{\"s\":{\"int\":1,\"float\":2}}}",
    "{\"version\":1,\"values\":{},\"byteKeys\":[{\"int\":1}]}",
    "\xFF\xFE{\"version\":1,\"values\":{}}",
    // A whole good file and then a NUL byte: what follows it is no part of any JSON text.
    "{\"version\":1,\"values\":{\"money\":{\"int\":5500}}}\0garbage"sv,
    "{\"version\":1,\"values\":{}}\n\0"sv,
    "{\"version\":1,\"values\":{\"s\":{\"string\":\"a\0b\"}}}"sv,
};

}  // namespace

TEST_F(PrefsDurabilityTest, AFileThatDoesNotParseIsKeptAsideAndTheStoreStartsEmpty) {
    for (const std::string_view bad : kBadFiles) {
        SCOPED_TRACE(std::string(bad));
        // A folder for each text, because the check below expects the kept copy to be the only
        // name in it.
        TempFolder folder;
        const auto target = folder / Prefs::kFileName;
        WriteBytes(target, std::string(bad));
        // Cleared so that the count of one error below belongs to this text alone.
        logged.entries.clear();

        Prefs p(log, target);
        EXPECT_FALSE(p.HasKey("money"));
        // These are the other keys that the bad texts use, so a half-loaded store would show here.
        EXPECT_FALSE(p.HasKey("x") || p.HasKey("s"));
        auto names = folder.Names();
        // The original name must be gone: the file was moved, not copied. The rest of the loop
        // indexes names[0], hence the ASSERT.
        ASSERT_THAT(names, ElementsAre(MatchesRegex("prefs\\.json\\.corrupt-[0-9]{8}-[0-9]{6}")));
        const auto aside = folder / names[0];
        EXPECT_EQ(ReadBytes(aside), bad);
        ASSERT_THAT(logged.Errors(), SizeIs(1));
        EXPECT_THAT(logged.Errors()[0], HasSubstr(target.string()));
        EXPECT_THAT(logged.Errors()[0], HasSubstr(aside.string()));

        // A store that began with a bad file must still be able to save, and its new file must not
        // disturb the kept one.
        p.SetInt("money", 100);
        ASSERT_TRUE(p.Save());
        EXPECT_EQ(ReadBytes(aside), bad) << "the kept copy is never written again";
        logged.entries.clear();
        EXPECT_EQ(Prefs(log, target).GetInt("money"), 100);
        EXPECT_TRUE(logged.entries.empty()) << "the fresh file reads cleanly";
    }
}

// A profile is a few kilobytes; a file of many megabytes is no profile, and reading it whole first
// would only cost the memory.
TEST_F(PrefsDurabilityTest, AFileOverTheSizeCapIsKeptAsideUnread) {
    // 45 bytes long; each case pads it with spaces up to its exact size. The oversized file is
    // therefore valid JSON too, and only its length can be the reason for refusing it.
    const std::string good = "{\"version\":1,\"values\":{\"money\":{\"int\":5500}}}";
    struct Case {
        const char* what;
        uintmax_t size;
        bool read;
    };
    const Case cases[] = {
        {"at the cap", Prefs::kMaxFileBytes, true},
        {"one byte over", Prefs::kMaxFileBytes + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const auto target = folder / Prefs::kFileName;
        // Valid JSON whatever its length: the padding is white space.
        WriteBytes(target, good + std::string(c.size - good.size(), ' '));
        logged.entries.clear();
        Prefs p(log, target);
        EXPECT_EQ(p.HasKey("money"), c.read);
        if (c.read) {
            EXPECT_TRUE(logged.Errors().empty());
            // A file at the cap stays where it is, so there is no kept copy to look at.
            continue;
        }
        ASSERT_THAT(logged.Errors(), SizeIs(1));
        EXPECT_THAT(logged.Errors()[0], HasSubstr(std::to_string(c.size) + " bytes, more than the 16 MB"));
        ASSERT_THAT(folder.Names(), ElementsAre(MatchesRegex("prefs\\.json\\.corrupt-[0-9]{8}-[0-9]{6}")));
        // The same size shows that the file was moved whole, not cut down to the cap.
        EXPECT_EQ(std::filesystem::file_size(folder / folder.Names()[0]), c.size);
    }
}

TEST_F(PrefsDurabilityTest, KeepingAsideNeverReplacesAnEarlierKeptFile) {
    // With the clock fixed, all three kept files get the same time stamp, which forces the name
    // clash that a real clock would produce only within one second.
    const Prefs::Clock sameSecond = [] { return std::time_t{1'800'000'000}; };
    for (const std::string bad : {"first", "second", "third"}) {
        WriteBytes(file, bad);
        // Construction alone moves the bad file aside, which frees the name for the next round.
        // Nothing is saved, so only the three kept files remain.
        Prefs p(log, file, sameSecond);
    }
    auto names = dir.Names();
    ASSERT_THAT(names, SizeIs(3));
    // The indexes rely on the names coming in order: the plain stamped name first, then the same
    // name with -2 and with -3.
    EXPECT_EQ(ReadBytes(dir / names[0]), "first");
    EXPECT_EQ(names[1], names[0] + "-2");
    EXPECT_EQ(ReadBytes(dir / names[1]), "second");
    EXPECT_EQ(names[2], names[0] + "-3");
    EXPECT_EQ(ReadBytes(dir / names[2]), "third");
}

TEST_F(PrefsDurabilityTest, SaveStoppedBeforeReplacingLeavesThePreviousFile) {
    const std::string previous = WriteGoodFile();
    Prefs p(log, file);
    p.SetInt("money", 1);
    std::filesystem::path seenTemp;
    // The hook runs once the temp file is written and before it replaces the target; returning
    // false gives up the save at that point.
    p.SetBeforeReplaceHook([&](const std::filesystem::path& temp) {
        seenTemp = temp;
        return false;
    });
    EXPECT_FALSE(p.Save());
    EXPECT_EQ(seenTemp.parent_path(), dir.path()) << "the temp file sits beside the target so rename is atomic";
    EXPECT_EQ(ReadBytes(file), previous);
    EXPECT_EQ(Prefs(log, file).GetInt("money"), 5500);
}

TEST_F(PrefsDurabilityTest, AProcessKilledMidSaveLosesNothingAndTheNextStartCleansUp) {
    const std::string previous = WriteGoodFile();
    // The statement runs in a child process, so the parent's memory is untouched and only the
    // folder shows what happened. Leaving through _Exit in the hook runs no destructors, much as a
    // kill would.
    EXPECT_EXIT(
        {
            log.SetEchoToStderr(false);
            Prefs p(log, file);
            p.SetInt("money", 99999);
            p.SetBeforeReplaceHook([](const std::filesystem::path&) -> bool { std::_Exit(3); });
            p.Save();
        },
        ::testing::ExitedWithCode(3), "");
    // A save torn during the temp write leaves a half-written temp file too.
    WriteBytes(dir / (std::string(Prefs::kFileName) + ".tmp-" + std::to_string(platform_test::EndedProcess()) + "-0"),
               "{\"version\":1,\"val");

    EXPECT_EQ(ReadBytes(file), previous);
    // The three are the good file, the killed child's temp file and the torn one written by hand
    // just above.
    EXPECT_THAT(dir.Names(), SizeIs(3)) << "the killed save left its temp file";
    // Loading does the clean-up: both temp names carry the number of a process that has ended.
    Prefs next(log, file);
    EXPECT_EQ(next.GetInt("money"), 5500);
    EXPECT_EQ(next.GetString("name0"), "T-34|85/1");
    EXPECT_THAT(dir.Names(), ElementsAre(Prefs::kFileName));
    EXPECT_TRUE(logged.Errors().empty());
}

TEST_F(PrefsDurabilityTest, SaveReportsAFolderThatCannotBeMade) {
    // A plain file stands where the path needs a folder, so the folder cannot be created, whatever
    // the user's rights.
    WriteBytes(dir / "blocker", "a file where the folder should be");
    const auto target = dir / "blocker" / Prefs::kFileName;
    Prefs p(log, target);
    p.SetInt("money", 1);
    EXPECT_FALSE(p.Save());
    // The log was never cleared, so this also shows that starting on a path that isn't there is no
    // error; only the failed save is.
    ASSERT_THAT(logged.Errors(), SizeIs(1));
    EXPECT_THAT(logged.Errors()[0], HasSubstr(target.string()));
    EXPECT_EQ(ReadBytes(dir / "blocker"), "a file where the folder should be");
}

TEST_F(PrefsDurabilityTest, SaveReportsAReadOnlyFolderAndKeepsThePreviousFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    const std::string previous = WriteGoodFile();
    Prefs p(log, file);
    p.SetInt("money", 1);
    // Creating or renaming a file needs write permission on its folder, so taking that away stops
    // the save although the target file itself stays writable.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_FALSE(p.Save());
    // Given back before any ASSERT can leave the test, so that the temporary folder can be emptied
    // afterwards.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    ASSERT_THAT(logged.Errors(), SizeIs(1));
    EXPECT_THAT(logged.Errors()[0], HasSubstr(file.string()));
    EXPECT_EQ(ReadBytes(file), previous);
}

TEST_F(PrefsDurabilityTest, SaveReportsAWriteTheSystemRefusesAndKeepsThePreviousFile) {
    const std::string previous = WriteGoodFile();
    // The file-size limit makes the temp write fail even for root; done in a child so the
    // limit never reaches the test runner itself.
    auto saveUnderATinyLimit = [&] {
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error that the store can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = 16;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Prefs p(log, file);
        // Far longer than the 16 bytes allowed, so the file cannot fit under the limit.
        p.SetString("long", std::string(4096, 'x'));
        bool saved = p.Save();
        // Expectations that fail in the child would not reach the parent's results, so the outcome
        // is folded into the exit code: 0 only if the save failed and exactly one error names the
        // file.
        bool reported = logged.Errors().size() == 1 && logged.Errors()[0].find(file.string()) != std::string::npos;
        std::_Exit(!saved && reported ? 0 : 1);
    };
    EXPECT_EXIT(saveUnderATinyLimit(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadBytes(file), previous);
    EXPECT_THAT(dir.Names(), ElementsAre(Prefs::kFileName)) << "no temp file left behind";
}

TEST_F(PrefsDurabilityTest, ABadFileThatCouldNotBeMovedIsKeptAsideBeforeTheFirstSave) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    WriteBytes(file, "garbage");
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    // The move aside fails here because the folder is read-only; the store logs one error and
    // leaves the bad file in place.
    Prefs p(log, file);
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_THAT(logged.Errors(), SizeIs(1));
    EXPECT_EQ(ReadBytes(file), "garbage");
    p.SetInt("money", 1);
    // Replacing the target straight away would destroy the bad file, so the save has to repeat the
    // move first.
    ASSERT_TRUE(p.Save()) << "once the folder is writable the bad file is kept aside first";
    auto names = dir.Names();
    ASSERT_THAT(names, SizeIs(2));
    // The saved file's name is the beginning of the kept one's, so in name order the kept file
    // comes second.
    EXPECT_EQ(ReadBytes(dir / names[1]), "garbage");
}

// Two processes on one data folder: the second one's start must not take away the temp file the
// first is about to put in place, or the first one's save fails.
TEST_F(PrefsDurabilityTest, StartingBesideALiveSaveLeavesItsTempFileAndOnlyLeftoversOfEndedProcessesGo) {
    WriteGoodFile();
    const std::string prefix = std::string(Prefs::kFileName) + ".tmp-";
    // toParent carries the child's word that its temp file is written; toChild carries the
    // parent's leave to go on.
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    const pid_t saver = ::fork();
    if (saver == 0) {
        // The other game: saves, and waits with its temp file written until told to go on.
        log.SetEchoToStderr(false);
        Prefs p(log, file);
        p.SetInt("money", 7190);
        p.SetBeforeReplaceHook([&](const std::filesystem::path&) {
            char c = 'w';
            // The read blocks, holding the save between writing the temp file and replacing the
            // target for as long as the parent needs.
            bool ok = ::write(toParent[1], &c, 1) == 1 && ::read(toChild[0], &c, 1) == 1;
            return ok;
        });
        // The child has its own copy of the fixture; _Exit skips the destructors, which would
        // otherwise clean up the folder the parent is still using.
        std::_Exit(p.Save() ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(toParent[0], &c, 1), 1) << "the other game is in the middle of its save";
    std::string live;
    for (const std::string& name : dir.Names()) {
        // rfind from position 0 tests for a prefix. The dash after the number keeps process 412
        // from matching a file of process 4120.
        if (name.rfind(prefix + std::to_string(saver) + "-", 0) == 0) live = name;
    }
    ASSERT_FALSE(live.empty()) << "the other game's temp file carries its process number";
    const std::string ended = prefix + std::to_string(platform_test::EndedProcess()) + "-3";
    const std::string unnamed = prefix + "left-by-hand";
    WriteBytes(dir / ended, "{\"version\":1,\"val");
    WriteBytes(dir / unnamed, "kept: no process is named");
    EXPECT_THAT(dir.Names(), UnorderedElementsAre(Prefs::kFileName, ended, live, unnamed));

    Prefs beside(log, file);
    // The other save has not replaced the target yet, so the old value is still the one on disk.
    EXPECT_EQ(beside.GetInt("money"), 5500);
    EXPECT_THAT(dir.Names(), UnorderedElementsAre(Prefs::kFileName, live, unnamed))
        << "only the ended process's file went";

    // Any byte will do; its arrival lets the hook return true and the save finish.
    ASSERT_EQ(::write(toChild[1], &c, 1), 1);
    int status = 0;
    // Waiting for the exit makes sure the replacement is done before the file is read again.
    ASSERT_EQ(::waitpid(saver, &status, 0), saver);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other game's save went through";
    EXPECT_EQ(Prefs(log, file).GetInt("money"), 7190);
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) ::close(fd);
    EXPECT_TRUE(logged.Errors().empty());
}
