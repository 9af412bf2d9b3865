/*
 * Checks how a data folder is made ready and how a lock on it keeps a second holder out. Prepare
 * returns whether the folder can be used and gives the reason through why. Take returns an owning
 * pointer or null, and its outcome tells a folder in use from a lock file that could not be
 * opened. The lock lasts as long as the returned object.
 */
#include <gtest/gtest.h>

#include <string>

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
    // This file serves twice: as the folder asked for, and as a parent that no folder can be made
    // under.
    WriteBytes(dir / "file", "a file");
    struct Case {
        std::filesystem::path folder;
        bool usable;
        const char* why;
    };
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
        EXPECT_EQ(why, c.why);
        if (c.usable) {
            EXPECT_TRUE(std::filesystem::is_directory(c.folder));
        }
    }
    EXPECT_EQ(ReadBytes(dir / "file"), "a file");
}

TEST(DataFolderLockTest, OneHolderAtATimeAndTheFolderIsFreeOnceItGoes) {
    TempFolder dir;
    DataFolderLock::Outcome outcome{};
    std::string why;
    auto first = DataFolderLock::Take(dir.path(), outcome, why);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(outcome, DataFolderLock::Outcome::Held);

    EXPECT_EQ(DataFolderLock::Take(dir.path(), outcome, why), nullptr);
    EXPECT_EQ(outcome, DataFolderLock::Outcome::InUse);
    // The child process exits with 7 when it gets no lock and with 0 if it were given one.
    // std::_Exit ends it at once, without running exit handlers.
    EXPECT_EXIT(std::_Exit(DataFolderLock::Take(dir.path(), outcome, why) ? 0 : 7), ::testing::ExitedWithCode(7), "")
        << "another process is refused too";

    first.reset();
    auto next = DataFolderLock::Take(dir.path(), outcome, why);
    EXPECT_NE(next, nullptr);
    EXPECT_EQ(outcome, DataFolderLock::Outcome::Held);
}

TEST(DataFolderLockTest, ALockFileThatCannotBeOpenedIsAFailureThatSaysWhy) {
    TempFolder dir;
    WriteBytes(dir / "file", "");
    DataFolderLock::Outcome outcome{};
    std::string why;
    // The folder given is a plain file, so the lock file's path runs through it and cannot be
    // opened.
    EXPECT_EQ(DataFolderLock::Take(dir / "file", outcome, why), nullptr);
    EXPECT_EQ(outcome, DataFolderLock::Outcome::Failed);
    EXPECT_EQ(why, "cannot open " + (dir / "file" / DataFolderLock::kFileName).string() + ": Not a directory");
}

}  // namespace
