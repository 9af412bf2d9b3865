/*
 * Checks how the folder for the user's data is chosen, made and locked, on a real file system
 * inside temporary folders. DataFolder::Prepare and Default pick or make the folder, and
 * DataFolderLock::Take gives a holder object that keeps others out for as long as it lives.
 * Failures come back as a result plus a reason in why, whose exact text is compared.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/PlatformFixtures.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"

using engine::DataFolder;
using engine::DataFolderLock;
using platform_test::ReadBytes;
using platform_test::TempFolder;
using platform_test::WriteBytes;

namespace {

TEST(DataFolderTest, AFolderIsMadeWhenMissingAndAFileInItsPlaceIsRefused) {
    TempFolder dir;
    WriteBytes(dir / "file", "a file");
    struct Case {
        std::filesystem::path folder;
        bool usable;
        const char* why;
    };
    // The second row lacks two levels, and both have to be made. The last goes through a plain
    // file, so making it fails and the system's own error text ends the message.
    const Case cases[] = {
        {dir.path(), true, ""},
        {dir / "new" / "deeper", true, ""},
        {dir / "file", false, "is not a folder"},
        {dir / "file" / "under", false, "cannot be made: Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.string());
        std::string why;
        EXPECT_EQ(DataFolder::Prepare(c.folder, why), c.usable);
        // On success why stays empty, so the reason is compared for the usable rows too.
        EXPECT_EQ(why, c.why);
        if (c.usable) {
            EXPECT_TRUE(std::filesystem::is_directory(c.folder));
        }
    }
    // The refused rows must leave the file in their way as it was.
    EXPECT_EQ(ReadBytes(dir / "file"), "a file");
}

// The user's data folder, by the XDG rules: XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share. Set but empty, or relative, it counts as unset; it never leads to the working
// folder or to the root of the disk.
TEST(DataFolderTest, TheDefaultFollowsXdgDataHomeOnlyWhenItIsAnAbsolutePath) {
    TempFolder home, xdg, work;
    // Copies the value, because the pointer from getenv may not outlive a later setenv. No value
    // means unset, which is kept apart from set but empty.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto savedHome = saved("HOME"), savedXdg = saved("XDG_DATA_HOME");
    const auto savedWork = std::filesystem::current_path();
    // Works from an empty folder, so a relative XDG_DATA_HOME taken at its word would leave a
    // trace in it.
    std::filesystem::current_path(work.path());
    ::setenv("HOME", home.path().c_str(), 1);
    const std::filesystem::path underHome = home / ".local/share/Kestrava/Kestrava";
    struct Case {
        const char* what;
        std::optional<std::string> value;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"unset", std::nullopt, underHome},
        {"empty", "", underHome},
        {"relative", "relative/share", underHome},
        {"absolute", xdg.path().string(), xdg / "Kestrava/Kestrava"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.value) {
            ::setenv("XDG_DATA_HOME", c.value->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        const std::filesystem::path chosen = DataFolder::Default();
        // Default has to make the folder as well as name it. This is checked first because
        // equivalent, which compares the folders themselves and not their spelling, needs them to
        // exist.
        ASSERT_TRUE(std::filesystem::is_directory(chosen)) << chosen;
        EXPECT_TRUE(std::filesystem::equivalent(chosen, c.expected)) << chosen;
        EXPECT_TRUE(work.Names().empty()) << "nothing is made in the working folder";
    }
    std::filesystem::current_path(savedWork);
    // The environment belongs to the whole process, so both variables go back to their old value,
    // or to being unset, for the tests that follow.
    for (const auto& [name, value] : {std::pair{"HOME", savedHome}, std::pair{"XDG_DATA_HOME", savedXdg}}) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
}

TEST(DataFolderLockTest, OneHolderAtATimeAndTheFolderIsFreeOnceItGoes) {
    TempFolder dir;
    DataFolderLock::Outcome outcome{};
    std::string why;
    auto first = DataFolderLock::Take(dir.path(), outcome, why);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(outcome, DataFolderLock::Outcome::Held);

    // Being in the same process gives no second lock. InUse tells a held folder apart from one
    // that could not be locked at all.
    EXPECT_EQ(DataFolderLock::Take(dir.path(), outcome, why), nullptr);
    EXPECT_EQ(outcome, DataFolderLock::Outcome::InUse);
    // The attempt runs in a child process, whose exit code carries the answer back: 7 for refused,
    // 0 if it wrongly got the lock.
    EXPECT_EXIT(std::_Exit(DataFolderLock::Take(dir.path(), outcome, why) ? 0 : 7), ::testing::ExitedWithCode(7), "")
        << "another process is refused too";

    // Destroying the holder is what frees the folder; there is no separate unlock call.
    first.reset();
    auto next = DataFolderLock::Take(dir.path(), outcome, why);
    EXPECT_NE(next, nullptr);
    EXPECT_EQ(outcome, DataFolderLock::Outcome::Held);
}

TEST(DataFolderLockTest, ALockFileThatCannotBeOpenedIsAFailureThatSaysWhy) {
    TempFolder dir;
    // A plain file is passed as the folder, so the path of the lock file runs through it and can't
    // be opened. That must give Failed and not InUse, since nobody holds the lock.
    WriteBytes(dir / "file", "");
    DataFolderLock::Outcome outcome{};
    std::string why;
    EXPECT_EQ(DataFolderLock::Take(dir / "file", outcome, why), nullptr);
    EXPECT_EQ(outcome, DataFolderLock::Outcome::Failed);
    EXPECT_EQ(why, "cannot open " + (dir / "file" / DataFolderLock::kFileName).string() + ": Not a directory");
}

}  // namespace
