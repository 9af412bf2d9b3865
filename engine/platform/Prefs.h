#pragma once
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Event.h"
#include "platform/AtomicFile.h"
#include "platform/PrefsFormat.h"

namespace engine {

class Log;
class BackgroundFileWriter;

// The key-value preferences store: one JSON file (see PrefsFormat), written atomically on Save().
// A key holds one type at a time; asking for it as another type gives the default.
class Prefs {
public:
    static constexpr const char* kFileName = "prefs.json";
    // Every logged error of a save that failed starts so.
    static constexpr const char* kSaveFailedLog = "Could not save preferences to ";
    // No profile comes near this; a bigger file is kept aside unread, as a damaged one is.
    static constexpr uintmax_t kMaxFileBytes = uintmax_t{16} << 20;

    // A save that did not reach the disk; the file holds what the last good save wrote.
    struct SaveFailure {
        WriteFault fault = WriteFault::Other;
        // What the log said, naming the file and the system's error.
        std::string error;
    };

    // Names the file a corrupt one is kept aside under; tests pin it, otherwise the wall clock.
    using Clock = std::function<std::time_t()>;

    // Reads the file if it exists and removes temp files interrupted saves left behind (those of
    // processes no longer running; see AtomicFile::RemoveLeftovers). A file that does not parse
    // (or is bigger than kMaxFileBytes) is moved aside as "<file>.corrupt-YYYYMMDD-HHMMSS" (never
    // replacing another), an error names both paths, and the store starts empty.
    Prefs(Log& log, std::filesystem::path file, Clock clock = {});
    // Waits for a background save still being written, and logs it if it failed.
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;
    Prefs(Prefs&&) noexcept;

    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    // The stored value with its kind, or null when the key is missing; for readers that accept
    // a value stored as another kind.
    const PrefsFormat::Value* Find(const std::string& key) const;
    // Every stored value, for checks that compare whole stores.
    const PrefsFormat::Values& values() const { return values_; }
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the file; false (with a logged error) when it could not be written, and then the
    // previous file is untouched. Once the store has seen its folder, a save never makes it again:
    // a folder that went away is a failed save (FolderGone), not a new empty place.
    bool Save();
    // Saves without waiting for the disk when background saves are on (otherwise as Save()): the
    // values are turned into the file's text here, and a writer thread puts it in place with the
    // same guarantees. A newer save supersedes one still waiting. A failed write is logged on the
    // next ReportBackgroundFailures(), WaitForBackgroundSaves() or when the store goes.
    void SaveInBackground();
    void SetBackgroundSaves(bool on) { backgroundSaves_ = on; }
    // Returns once the last background save is on disk (quitting, going to the background);
    // false when a background save failed since the last report, which is logged.
    bool WaitForBackgroundSaves();
    // Logs the background saves that failed since the last report; false when there were any.
    bool ReportBackgroundFailures();

    // Raised on the caller's thread for every save that failed: at once for Save(), at the next
    // report for background saves.
    Event<const SaveFailure&>& saveFailed() { return *saveFailed_; }
    // How the newest save whose end is known failed; empty when it worked (or none was made).
    const std::optional<SaveFailure>& lastSaveFailure() const { return lastSaveFailure_; }

    // Test seam: runs inside Save() between writing the temp file and putting it in place.
    // For background saves it runs on the writer's thread.
    void SetBeforeReplaceHook(AtomicFile::BeforeReplace hook) { beforeReplace_ = std::move(hook); }
    // Test seam: the error number every later save's write fails with (a full disk), 0 for none.
    void SetWriteFault(std::function<int()> fault) { writeFault_ = std::move(fault); }

    const std::filesystem::path& file() const { return file_; }

private:
    void Load();
    bool MoveCorruptAside(const std::string& why);
    // False (logged) when an unreadable file is in the way of a save.
    bool ClearCorruptFile();
    // How the next write goes about the folder and the test seams.
    AtomicFile::Options WriteOptions();
    void Failed(WriteFault fault, const std::string& error);
    void Succeeded();

    Log& log_;
    std::filesystem::path file_;
    Clock clock_;
    AtomicFile::BeforeReplace beforeReplace_;
    std::function<int()> writeFault_;
    PrefsFormat::Values values_;
    // A bad file that could not be moved aside yet; saving must not write over it.
    bool corruptInPlace_ = false;
    bool backgroundSaves_ = false;
    // The folder was there once: from then on it is never made again.
    bool folderSeen_ = false;
    std::unique_ptr<Event<const SaveFailure&>> saveFailed_ = std::make_unique<Event<const SaveFailure&>>();
    std::optional<SaveFailure> lastSaveFailure_;
    std::unique_ptr<BackgroundFileWriter> writer_;
};

}  // namespace engine
