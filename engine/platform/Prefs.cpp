/*
 * Keeps preferences in memory and moves them to and from one file. Loading happens once, in the
 * constructor; setters touch only the map, and a save turns the whole map into text. Saves go
 * either straight to disk or through a writer created on first use, whose outcomes are collected
 * later on the caller's thread. Both ways first deal with an unreadable file in the way, and both
 * end in Failed or Succeeded, which keep lastSaveFailure_ up to date.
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

// The kinds must match exactly, with no conversion: a key set with SetInt and asked for as a float
// gives the default.
template <class T>
T Get(const PrefsFormat::Values& values, const std::string& key, const T& defaultValue) {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

bool ReadFile(const fs::path& file, std::string& bytes, std::string& why) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        why = "not a regular file";
        return false;
    }
    // Told before a byte is read: a huge file would take the memory first.
    const uintmax_t size = fs::file_size(file, ec);
    // The error is tested first, since the size means nothing then. The limit itself is allowed:
    // 16777216 bytes pass, one more is refused, and the shift by 20 prints 16 for the message.
    if (ec || size > Prefs::kMaxFileBytes) {
        why = ec ? "its size cannot be told: " + ec.message()
                 : std::to_string(size) + " bytes, more than the " + std::to_string(Prefs::kMaxFileBytes >> 20) +
                       " MB any profile stays under";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad() || !in.is_open()) {
        why = "could not be read";
        return false;
    }
    return true;
}

// A bare file name has an empty parent path, which is_directory would not take for a folder; "."
// stands for the current one.
fs::path FolderOf(const fs::path& file) {
    return file.parent_path().empty() ? fs::path(".") : file.parent_path();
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
    // Must be set before Load, which may need the time to name a corrupt file's copy.
    if (!clock_) clock_ = [] { return std::time(nullptr); };
    Load();
}

Prefs::~Prefs() {
    // Done while the members still live, because reporting uses the log and the event. A store
    // that was moved from has no writer and skips this.
    if (writer_) WaitForBackgroundSaves();
}

// Defaulted here, where BackgroundFileWriter is a complete type. The event moves along with the
// rest, so saveFailed() must not be called on the store left behind.
Prefs::Prefs(Prefs&&) noexcept = default;

void Prefs::Load() {
    AtomicFile::RemoveLeftovers(file_);
    std::error_code ec;
    folderSeen_ = fs::is_directory(FolderOf(file_), ec);
    // symlink_status looks at the link itself, so a link to nowhere counts as present; ReadFile
    // then refuses it and it is moved aside.
    if (!fs::exists(fs::symlink_status(file_, ec))) return;
    std::string bytes, why;
    if (ReadFile(file_, bytes, why) && PrefsFormat::Read(bytes, values_, why)) return;
    values_.clear();
    MoveCorruptAside(why);
}

bool Prefs::MoveCorruptAside(const std::string& why) {
    std::string error;
    auto aside = AtomicFile::MoveAside(file_, ".corrupt-" + Timestamp(clock_()), error);
    // Remembered so that later saves try the move again before writing.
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
// The pointer leads into the store itself: DeleteKey for that key or DeleteAll leaves it dangling.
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
    // If the bad file has gone by other means, nothing is left to protect and saving may go on.
    if (corruptInPlace_ && !fs::exists(fs::symlink_status(file_, ec))) corruptInPlace_ = false;
    if (corruptInPlace_ && !MoveCorruptAside("still unreadable")) {
        Failed(WriteFault::Other, "the unreadable file there is kept");
        return false;
    }
    return true;
}

AtomicFile::Options Prefs::WriteOptions() {
    // Looked up again before a write, because the folder may have appeared since Load. Until it
    // has been seen, a missing folder is made; afterwards the same absence makes the write fail.
    std::error_code ec;
    // A first save made it, or something else did: either way it is the folder from now on.
    if (!folderSeen_ && fs::is_directory(FolderOf(file_), ec)) folderSeen_ = true;
    AtomicFile::Options options;
    options.beforeReplace = beforeReplace_;
    options.missingFolder = folderSeen_ ? AtomicFile::MissingFolder::Fail : AtomicFile::MissingFolder::Make;
    options.writeFault = writeFault_;
    return options;
}

void Prefs::Failed(WriteFault fault, const std::string& error) {
    SaveFailure failure{fault, kSaveFailedLog + LogValue(file_.string()) + ": " + LogValue(error)};
    log_.Error(failure.error);
    // Stored before the event is raised, so a listener that asks for lastSaveFailure() gets this
    // failure.
    lastSaveFailure_ = failure;
    saveFailed_->Invoke(failure);
}

void Prefs::Succeeded() {
    lastSaveFailure_.reset();
    folderSeen_ = true;
}

bool Prefs::Save() {
    // This write is newer than any background one: one still waiting is dropped, one being
    // written is let finish first, so it cannot land over this one.
    if (writer_) {
        writer_->DropQueued();
        writer_->Wait();
        // Older outcomes are reported before this write, so that lastSaveFailure_ ends up
        // describing this save and not an earlier one.
        ReportBackgroundFailures();
    }
    if (!ClearCorruptFile()) return false;
    AtomicFile::Failure failure;
    if (!AtomicFile::Write(file_, PrefsFormat::Write(values_), WriteOptions(), failure)) {
        Failed(failure.fault, failure.text);
        return false;
    }
    Succeeded();
    return true;
}

void Prefs::SaveInBackground() {
    if (!backgroundSaves_) {
        Save();
        return;
    }
    if (!ClearCorruptFile()) return;
    if (!writer_) writer_ = std::make_unique<BackgroundFileWriter>(file_);
    // Text and options are both made on the calling thread, so values set after this call wait for
    // the next save.
    writer_->Submit(PrefsFormat::Write(values_), WriteOptions());
}

bool Prefs::WaitForBackgroundSaves() {
    if (!writer_) return true;
    writer_->Wait();
    return ReportBackgroundFailures();
}

// One failure makes the result false even if a later save worked: a failure followed by a success
// returns false, yet leaves lastSaveFailure_ empty.
bool Prefs::ReportBackgroundFailures() {
    if (!writer_) return true;
    bool allWritten = true;
    for (auto& outcome : writer_->TakeOutcomes()) {
        if (outcome) {
            allWritten = false;
            Failed(outcome->fault, outcome->text);
        } else {
            Succeeded();
        }
    }
    return allWritten;
}

}  // namespace engine
