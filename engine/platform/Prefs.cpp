/*
 * Keeps preferences in a map in memory and moves them to and from one file. The constructor loads
 * the file; getters and setters then touch only the map until a save is asked for. Both kinds of
 * save first go through ClearCorruptFile, which refuses while an unreadable file is stuck in
 * place, then pass the text from PrefsFormat::Write to AtomicFile or to a BackgroundFileWriter
 * made on first use. Errors from that writer stay with it until ReportBackgroundFailures takes and
 * logs them.
 */
#include "platform/Prefs.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "core/Log.h"
#include "core/LogValue.h"
#include "platform/BackgroundFileWriter.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

template <class T>
T Get(const PrefsFormat::Values& values, const std::string& key, const T& defaultValue) {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    // get_if gives null when the key holds another type, so an int 5 read through GetFloat yields
    // the default, not 5.0.
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

bool ReadFile(const fs::path& file, std::string& bytes, std::string& why) {
    std::error_code ec;
    // A directory or device at this path is refused before it is opened. With the error_code
    // overload a failed query also ends here instead of throwing.
    if (!fs::is_regular_file(file, ec)) {
        why = "not a regular file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A stream that did not open yields no bytes, so without the is_open test it would pass for an
    // empty file.
    if (in.bad() || !in.is_open()) {
        why = "could not be read";
        return false;
    }
    return true;
}

std::string Timestamp(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

}  // namespace

Prefs::Prefs(Log& log, fs::path file, Clock clock) : log_(log), file_(std::move(file)), clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return std::time(nullptr); };
    Load();
}

Prefs::~Prefs() {
    if (writer_) WaitForBackgroundSaves();
}

Prefs::Prefs(Prefs&&) noexcept = default;

void Prefs::Load() {
    AtomicFile::RemoveLeftovers(file_);
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link counts as an existing,
    // unreadable file and not as a first run without preferences.
    if (!fs::exists(fs::symlink_status(file_, ec))) return;
    std::string bytes, why;
    if (ReadFile(file_, bytes, why) && PrefsFormat::Read(bytes, values_, why)) return;
    values_.clear();
    MoveCorruptAside(why);
}

bool Prefs::MoveCorruptAside(const std::string& why) {
    std::string error;
    auto aside = AtomicFile::MoveAside(file_, ".corrupt-" + Timestamp(clock_()), error);
    // While this stays set, ClearCorruptFile tries the move again at every save.
    corruptInPlace_ = !aside;
    if (aside) {
        log_.Error("Preferences file " + LogValue(file_.string()) + " is unreadable (" + LogValue(why) +
                   "); kept it as " + LogValue(aside->string()) + " and started with empty preferences");
    } else {
        log_.Error("Preferences file " + LogValue(file_.string()) + " is unreadable (" + LogValue(why) +
                   ") and could not be kept aside (" + LogValue(error) + "); started with empty preferences");
    }
    return aside.has_value();
}

int32_t Prefs::GetInt(const std::string& key, int32_t d) const {
    return Get(values_, key, d);
}
float Prefs::GetFloat(const std::string& key, float d) const {
    return Get(values_, key, d);
}
std::string Prefs::GetString(const std::string& key, const std::string& d) const {
    return Get(values_, key, d);
}
void Prefs::SetInt(const std::string& key, int32_t value) {
    values_[key] = value;
}
void Prefs::SetFloat(const std::string& key, float value) {
    values_[key] = value;
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}
bool Prefs::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}
const PrefsFormat::Value* Prefs::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}
void Prefs::DeleteKey(const std::string& key) {
    values_.erase(key);
}
void Prefs::DeleteAll() {
    values_.clear();
}

bool Prefs::ClearCorruptFile() {
    std::error_code ec;
    // If the bad file has gone since the last attempt there is nothing left to protect, and saving
    // may go ahead.
    if (corruptInPlace_ && !fs::exists(fs::symlink_status(file_, ec))) corruptInPlace_ = false;
    if (corruptInPlace_ && !MoveCorruptAside("still unreadable")) {
        log_.Error("Could not save preferences to " + LogValue(file_.string()) + ": the unreadable file there is kept");
        return false;
    }
    return true;
}

bool Prefs::Save() {
    // This write is newer than any background one: one still waiting is dropped, one being
    // written is let finish first, so it cannot land over this one.
    if (writer_) {
        writer_->DropQueued();
        writer_->Wait();
        // Failures of earlier background writes are logged here but do not affect the result,
        // which speaks for this write alone.
        ReportBackgroundFailures();
    }
    if (!ClearCorruptFile()) return false;
    std::string error;
    if (!AtomicFile::Write(file_, PrefsFormat::Write(values_), beforeReplace_, error)) {
        log_.Error("Could not save preferences to " + LogValue(file_.string()) + ": " + LogValue(error));
        return false;
    }
    return true;
}

void Prefs::SaveInBackground() {
    if (!backgroundSaves_) {
        Save();
        return;
    }
    if (!ClearCorruptFile()) return;
    if (!writer_) writer_ = std::make_unique<BackgroundFileWriter>(file_);
    // The text is built on the calling thread, so the writer does not read values_ while later Set
    // calls change it.
    writer_->Submit(PrefsFormat::Write(values_), beforeReplace_);
}

bool Prefs::WaitForBackgroundSaves() {
    if (!writer_) return true;
    writer_->Wait();
    return ReportBackgroundFailures();
}

bool Prefs::ReportBackgroundFailures() {
    if (!writer_) return true;
    const std::vector<std::string> errors = writer_->TakeErrors();
    for (const std::string& error : errors) {
        log_.Error("Could not save preferences to " + LogValue(file_.string()) + ": " + LogValue(error));
    }
    return errors.empty();
}

}  // namespace engine
