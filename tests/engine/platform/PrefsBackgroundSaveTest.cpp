/*
 * Checks when background saves of Prefs reach the disk, which of several waiting saves is written,
 * and when a failed write is logged. Gate makes the timing repeatable: its hook stops a write
 * between its temp file and the replacing of the real one, so a test can queue more saves or look
 * at the folder meanwhile. Each test starts from a file holding 5500, which tells an untouched
 * file from a replaced one. The last two tests use a whole engine, where leaving must wait for the
 * write and a frame must log its failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "core/Component.h"
#include "core/Engine.h"
#include "engine/platform/PlatformFixtures.h"
#include "platform/Prefs.h"
#include "platform/PrefsFormat.h"

using engine::Log;
using engine::Prefs;
using platform_test::LogCapture;
using platform_test::ReadBytes;
using platform_test::TempFolder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

namespace {

// The money a written temp file holds, or -1.
int32_t MoneyIn(const std::filesystem::path& file) {
    engine::PrefsFormat::Values values;
    std::string why;
    // A missing file reads as empty bytes, so it ends here as well unless the format accepts empty
    // text.
    if (!engine::PrefsFormat::Read(ReadBytes(file), values, why)) return -1;
    auto it = values.find("money");
    return it == values.end() ? -1 : std::get<int32_t>(it->second);
}

// Holds every write just before it replaces the file, until opened; notes the money each held.
class Gate {
public:
    // The hook keeps a pointer to this gate, so the gate must outlive the store that uses it; the
    // tests declare it before their Prefs. Returning true lets the write go on to replace the
    // file.
    engine::AtomicFile::BeforeReplace Hook() {
        return [this](const std::filesystem::path& temp) {
            std::unique_lock lock(mutex_);
            seen_.push_back(MoneyIn(temp));
            changed_.notify_all();
            // Waiting releases the mutex, so WaitHeld, Open and seen can run while a write is
            // held. Nothing sets open_ back, so writes after Open pass straight through.
            changed_.wait(lock, [this] { return open_; });
            return true;
        };
    }
    // Counts the writes that have arrived so far, so it also returns at once for one that came
    // before the call.
    void WaitHeld(size_t writes) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return seen_.size() >= writes; });
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        // A held writer and a WaitHeld caller share this condition variable, so waking just one
        // could wake the wrong one.
        changed_.notify_all();
    }
    // Gives a copy made under the lock, because the writing thread may be adding to the list.
    std::vector<int32_t> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<int32_t> seen_;
    bool open_ = false;
};

struct PrefsBackgroundSaveTest : ::testing::Test {
    Log log;
    LogCapture logged{log};
    TempFolder dir;
    // Built from dir, so it has to stay declared after it.
    std::filesystem::path file = dir / Prefs::kFileName;

    void SetUp() override {
        Prefs previous(log, file);
        previous.SetInt("money", 5500);
        ASSERT_TRUE(previous.Save());
    }
    int32_t MoneyOnDisk() { return MoneyIn(file); }
};

}  // namespace

TEST_F(PrefsBackgroundSaveTest, SavesMadeWhileOneIsWrittenCollapseIntoTheNewest) {
    Gate gate;
    Prefs p(log, file);
    p.SetBackgroundSaves(true);
    p.SetBeforeReplaceHook(gate.Hook());
    p.SetInt("money", 1);
    p.SaveInBackground();
    // Without this wait the first write might not have begun when the next saves arrive, and its
    // amount could be replaced before the gate ever saw it.
    gate.WaitHeld(1);
    for (int32_t money : {2, 3, 4}) {
        p.SetInt("money", money);
        p.SaveInBackground();
    }
    EXPECT_EQ(MoneyOnDisk(), 5500) << "a held write has not replaced the file";
    gate.Open();
    EXPECT_TRUE(p.WaitForBackgroundSaves());
    // 1 is already being written; 2 and then 3 give way to the newer save behind it, which leaves
    // 4.
    EXPECT_THAT(gate.seen(), ElementsAre(1, 4)) << "the saves waiting behind the first one give one write";
    EXPECT_EQ(MoneyOnDisk(), 4);
    EXPECT_THAT(dir.Names(), ElementsAre(Prefs::kFileName)) << "no temp file stays behind";
    EXPECT_TRUE(logged.Errors().empty());
}

TEST_F(PrefsBackgroundSaveTest, ASaveOnTheCallersThreadIsNeverOverwrittenByAnOlderBackgroundOne) {
    Gate gate;
    Prefs p(log, file);
    p.SetBackgroundSaves(true);
    p.SetBeforeReplaceHook(gate.Hook());
    p.SetInt("money", 1);
    p.SaveInBackground();
    gate.WaitHeld(1);
    p.SetInt("money", 2);
    p.SaveInBackground();
    // At this point 1 is held at the gate, 2 waits behind it, and 3 is only in memory until Save()
    // below.
    p.SetInt("money", 3);
    // Save() cannot finish while the gate is shut, so another thread has to open it. The short
    // sleep gives Save() time to begin first.
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.Open();
    });
    EXPECT_TRUE(p.Save()) << "the result is the caller's own write's";
    opener.join();
    EXPECT_TRUE(p.WaitForBackgroundSaves());
    EXPECT_THAT(gate.seen(), ElementsAre(1, 3)) << "the waiting save was superseded, not written after";
    EXPECT_EQ(MoneyOnDisk(), 3);
}

TEST_F(PrefsBackgroundSaveTest, AFailedBackgroundWriteIsLoggedOnceWhenReportedAndTheStoreGoesOn) {
    platform_test::WriteBytes(dir / "blocker", "a file where the folder should be");
    // A plain file has the name of the folder that the save needs, so each write to this path
    // fails.
    const auto unreachable = dir / "blocker" / Prefs::kFileName;
    {
        Prefs p(log, unreachable);
        p.SetBackgroundSaves(true);
        p.SetInt("money", 1);
        p.SaveInBackground();
        EXPECT_TRUE(logged.Errors().empty()) << "the caller's thread only learns of it when it asks";
        EXPECT_FALSE(p.WaitForBackgroundSaves());
        ASSERT_THAT(logged.Errors(), SizeIs(1));
        EXPECT_THAT(logged.Errors()[0], HasSubstr(unreachable.string()));
        EXPECT_THAT(logged.Errors()[0], HasSubstr("could not create folder"));
        EXPECT_TRUE(p.ReportBackgroundFailures()) << "reported once";

        // A failure nobody asked about is still told when the store goes.
        p.SaveInBackground();
    }
    // One error was logged by WaitForBackgroundSaves, the other when p was destroyed at the end of
    // the block.
    EXPECT_THAT(logged.Errors(), SizeIs(2));
}

TEST_F(PrefsBackgroundSaveTest, AStoreOpenedMeanwhileLeavesAWriteInProgressAlone) {
    Gate gate;
    Prefs p(log, file);
    p.SetBackgroundSaves(true);
    p.SetBeforeReplaceHook(gate.Hook());
    p.SetInt("money", 1);
    p.SaveInBackground();
    gate.WaitHeld(1);
    EXPECT_THAT(dir.Names(), SizeIs(2)) << "the held write's temp file";
    {
        Prefs other(log, file);  // cleans up leftovers of ended processes
        // Still the old amount: the held write is only a temp file so far.
        EXPECT_EQ(other.GetInt("money"), 5500);
    }
    EXPECT_THAT(dir.Names(), SizeIs(2)) << "a save of this process that is under way is no leftover";
    gate.Open();
    EXPECT_TRUE(p.WaitForBackgroundSaves());
    EXPECT_EQ(MoneyOnDisk(), 1);
}

namespace {

// Saves as the game's store does when the game goes to the background or quits.
class SavesOnLeaving : public engine::Component {
public:
    void OnApplicationPause(bool paused) override {
        if (paused) Save();
    }
    void OnApplicationQuit() override { Save(); }

private:
    void Save() {
        engine::Prefs& prefs = engine().prefs();
        // Adds one at each save, so a save made twice would show as two more than before.
        prefs.SetInt("money", prefs.GetInt("money") + 1);
        prefs.SaveInBackground();
    }
};

}  // namespace

TEST_F(PrefsBackgroundSaveTest, LeavingTheGameReturnsOnlyOnceItsSaveIsOnDisk) {
    struct Case {
        const char* moment;
        std::function<void(engine::Engine&)> leave;
        // When true, the engine is destroyed right after leave, and its destructor has to finish
        // the save; otherwise leave itself has to.
        bool destroyEngine;
    };
    const Case cases[] = {
        {"quitting", [](engine::Engine& e) { e.Quit(); }, false},
        {"going to the background", [](engine::Engine& e) { e.SetApplicationPaused(true); }, false},
        {"the engine going", [](engine::Engine& e) { e.prefs().SaveInBackground(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        // Read again for each case, since the file carries over from the one before.
        const int32_t before = MoneyOnDisk();
        {
            engine::EngineOptions options;
            options.dataDir = dir.path();
            options.logToStderr = false;
            options.backgroundSaves = true;
            auto e = std::make_unique<engine::Engine>(options);
            // A slow disk: each write takes a while after its temp file is synced.
            e->prefs().SetBeforeReplaceHook([](const std::filesystem::path&) {
                // Long enough that, if leaving did not wait, the check right after it would still
                // find the old amount.
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                return true;
            });
            e->Build([&] { e->CreateGameObject("Store").AddComponent<SavesOnLeaving>(); });
            e->RunFrame(0.01f);
            if (c.destroyEngine) {
                // Here the test itself raises the money and starts the save. The expected before +
                // 1 also means the component must not save again while the engine goes.
                e->prefs().SetInt("money", before + 1);
                c.leave(*e);
                e.reset();
            } else {
                c.leave(*e);
            }
            // Checked inside the block: in the first two cases the engine still lives, so its
            // destructor cannot be what finished the write.
            EXPECT_EQ(MoneyOnDisk(), before + 1);
        }
        EXPECT_THAT(dir.Names(), ElementsAre(Prefs::kFileName));
    }
}

TEST_F(PrefsBackgroundSaveTest, TheNextFrameLogsABackgroundWriteThatFailed) {
    engine::EngineOptions options;
    options.dataDir = dir.path();
    options.logToStderr = false;
    options.backgroundSaves = true;
    engine::Engine e(options);
    std::vector<std::string> errors;
    auto listening = e.log().Subscribe([&](const engine::LogEntry& entry) {
        if (entry.type == engine::LogType::Error) errors.push_back(entry.text);
    });
    // Returning false stops the write before it replaces the file, which counts as a failed save.
    e.prefs().SetBeforeReplaceHook([](const std::filesystem::path&) { return false; });
    e.prefs().SetInt("money", 1);
    e.prefs().SaveInBackground();
    // The frames go on while the write runs; by the time it ends one of them has logged it.
    for (int frame = 0; frame < 2000 && errors.empty(); ++frame) {
        e.RunFrame(0.01f);
        // At 1 ms or more a frame, 2000 frames give the write about two seconds before the test
        // gives up.
        if (errors.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_THAT(errors[0], HasSubstr("stopped before replacing"));
    EXPECT_EQ(MoneyOnDisk(), 5500) << "the previous file stays";
}
