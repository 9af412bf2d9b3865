#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <vector>

#include "engine/platform/PlatformFixtures.h"
#include "platform/Prefs.h"

using engine::Log;
using engine::Prefs;
using engine::WriteFault;
using platform_test::LogCapture;
using platform_test::ReadBytes;
using platform_test::TempFolder;
using platform_test::WriteBytes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;
using ::testing::StartsWith;

namespace {

namespace fs = std::filesystem;

// A data folder holding a good profile from an earlier save, and the ways a later save can fail
// in it: the system's answer to the write (given through the store's seam, as a full disk gives
// it) or the folder itself taken away. Each comes with what puts things right again.
struct Fault {
    const char* what;
    int error;  // given to the write; 0 for a fault of the folder
    std::function<void(const fs::path& folder)> breakFolder;
    WriteFault fault;
};

const Fault kFaults[] = {
    {"a full disk", ENOSPC, {}, WriteFault::NoSpace},
    {"a quota used up", EDQUOT, {}, WriteFault::NoSpace},
    {"a disk gone read-only", EROFS, {}, WriteFault::NotWritable},
    {"no permission", EACCES, {}, WriteFault::NotWritable},
    {"an input/output error", EIO, {}, WriteFault::Other},
    {"the folder removed", 0, [](const fs::path& folder) { fs::remove_all(folder); }, WriteFault::FolderGone},
    {"the folder replaced by a file", 0,
     [](const fs::path& folder) {
         fs::rename(folder, fs::path(folder).concat(".moved"));
         WriteBytes(folder, "a file where the folder was");
     },
     WriteFault::FolderReplaced},
};

class PrefsSaveFailureTest : public ::testing::TestWithParam<bool> {
protected:
    Log log;
    LogCapture logged{log};
    TempFolder parent;
    fs::path folder = parent / "data";
    fs::path file = folder / Prefs::kFileName;
    std::string before;

    void SetUp() override {
        Prefs previous(log, file);
        previous.SetInt("money", 5500);
        ASSERT_TRUE(previous.Save());
        before = ReadBytes(file);
    }
    bool background() const { return GetParam(); }

    // Saves as the game does, and says whether the save reached the disk.
    bool SaveNow(Prefs& p) {
        if (!background()) return p.Save();
        p.SaveInBackground();
        return p.WaitForBackgroundSaves();
    }
};

}  // namespace

TEST_P(PrefsSaveFailureTest, AFailedSaveSaysWhyKeepsTheLastGoodFileAndTheNextSaveTriesAgain) {
    for (const Fault& f : kFaults) {
        SCOPED_TRACE(f.what);
        TempFolder run;
        const fs::path data = run / "data";
        const fs::path target = data / Prefs::kFileName;
        fs::create_directory(data);
        fs::copy_file(file, target);
        logged.entries.clear();

        Prefs p(log, target);
        p.SetBackgroundSaves(background());
        std::vector<WriteFault> told;
        auto listening = p.saveFailed().Connect([&](const Prefs::SaveFailure& s) { told.push_back(s.fault); });
        EXPECT_FALSE(p.lastSaveFailure());
        p.SetInt("money", 1);
        if (f.error) p.SetWriteFault([e = f.error] { return e; });
        if (f.breakFolder) f.breakFolder(data);

        EXPECT_FALSE(SaveNow(p));
        EXPECT_THAT(told, ElementsAre(f.fault)) << "told once, on the caller's thread";
        ASSERT_TRUE(p.lastSaveFailure());
        EXPECT_EQ(p.lastSaveFailure()->fault, f.fault);
        ASSERT_THAT(logged.Errors(), SizeIs(1));
        EXPECT_THAT(logged.Errors()[0], StartsWith(Prefs::kSaveFailedLog));
        EXPECT_THAT(logged.Errors()[0], HasSubstr(target.string()));
        EXPECT_EQ(p.lastSaveFailure()->error, logged.Errors()[0]);

        // Nothing saved before is touched, and a folder that went is not made again elsewhere.
        if (f.error) {
            EXPECT_EQ(ReadBytes(target), before);
            EXPECT_THAT(run.Names(), ElementsAre("data"));
        } else if (f.fault == WriteFault::FolderGone) {
            EXPECT_FALSE(fs::exists(data)) << "a folder that went away is not made again";
        } else {
            EXPECT_EQ(ReadBytes(data), "a file where the folder was");
            EXPECT_EQ(ReadBytes(fs::path(data).concat(".moved") / Prefs::kFileName), before);
        }

        // Put right, the next save moment saves, and the failure is over.
        p.SetWriteFault({});
        if (f.breakFolder) {
            fs::remove_all(data);
            fs::create_directory(data);
        }
        EXPECT_TRUE(SaveNow(p));
        EXPECT_FALSE(p.lastSaveFailure());
        EXPECT_THAT(told, SizeIs(1));
        EXPECT_EQ(Prefs(log, target).GetInt("money"), 1);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data)) names.push_back(entry.path().filename().string());
        EXPECT_THAT(names, ElementsAre(Prefs::kFileName)) << "no temp file stays";
    }
}

TEST_P(PrefsSaveFailureTest, AStoreWhoseFolderDidNotExistYetMakesIt) {
    const fs::path nested = parent / "new" / "deeper" / Prefs::kFileName;
    Prefs p(log, nested);
    p.SetBackgroundSaves(background());
    p.SetInt("money", 7);
    EXPECT_TRUE(SaveNow(p));
    EXPECT_FALSE(p.lastSaveFailure());
    EXPECT_EQ(Prefs(log, nested).GetInt("money"), 7);
    // Once made, it is the store's folder: gone again, it stays gone.
    fs::remove_all(parent / "new");
    EXPECT_FALSE(SaveNow(p));
    ASSERT_TRUE(p.lastSaveFailure());
    EXPECT_EQ(p.lastSaveFailure()->fault, WriteFault::FolderGone);
    EXPECT_FALSE(fs::exists(parent / "new"));
}

INSTANTIATE_TEST_SUITE_P(OnTheCallersThreadAndInTheBackground, PrefsSaveFailureTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "Background" : "OnTheCallersThread";
                         });
