#pragma once
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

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

    // Names the file a corrupt one is kept aside under; tests pin it, otherwise the wall clock.
    using Clock = std::function<std::time_t()>;

    // Reads the file if it exists and removes temp files interrupted saves left behind (those of
    // processes no longer running; see AtomicFile::RemoveLeftovers). A file that does not parse
    // is moved aside as "<file>.corrupt-YYYYMMDD-HHMMSS" (never replacing another), an error
    // names both paths, and the store starts empty.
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
    // previous file is untouched.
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

    // Test seam: runs inside Save() between writing the temp file and putting it in place.
    // For background saves it runs on the writer's thread.
    void SetBeforeReplaceHook(AtomicFile::BeforeReplace hook) { beforeReplace_ = std::move(hook); }

    const std::filesystem::path& file() const { return file_; }

private:
    void Load();
    bool MoveCorruptAside(const std::string& why);
    // False (logged) when an unreadable file is in the way of a save.
    bool ClearCorruptFile();

    Log& log_;
    std::filesystem::path file_;
    Clock clock_;
    AtomicFile::BeforeReplace beforeReplace_;
    PrefsFormat::Values values_;
    // A bad file that could not be moved aside yet; saving must not write over it.
    bool corruptInPlace_ = false;
    bool backgroundSaves_ = false;
    std::unique_ptr<BackgroundFileWriter> writer_;
};

}  // namespace engine
