/*
 * Keeps named save slots as files in one folder, behind a sign-in and callbacks that run before
 * the call returns. The order is Authenticate, Open, then Read or Commit with the metadata Open
 * handed out. Open also merges conflict copies into the slot, so the later calls deal with a
 * single file. Each call checks the folder again, since it can change in between. accountedUntil_
 * marks how far play time has been credited, for the account as a whole rather than per slot.
 */
#include "platform/LocalAccount.h"

#include <algorithm>
#include <system_error>

#include "core/Engine.h"
#include "core/Log.h"
#include "core/LogValue.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/SlotConflict.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxSlotName = 64;

bool EndsWith(const std::string& s, const std::string& tail) {
    // The size test comes first, since the subtraction would wrap round for a name shorter than
    // the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// The clock refers to the engine, so the engine must outlive the account.
LocalAccount::LocalAccount(Engine& engine)
    : LocalAccount(engine.log(), engine.options().dataDir, [&engine] { return engine.time().unscaledTime(); }) {
    signInFails_ = engine.options().signInFails;
}

LocalAccount::LocalAccount(Log& log, const fs::path& dataFolder, PlayClock clock)
    : log_(log), folder_(dataFolder / kFolderName), clock_(std::move(clock)) {
    // Without a clock time stands still, and commits add no play time.
    if (!clock_) clock_ = [] { return 0.0; };
}

// The allowed characters include no dot or separator, so a good name cannot lead out of the folder
// when SlotPath joins it. Plain ranges keep the answer independent of the locale.
bool LocalAccount::IsGoodSlotName(const std::string& slotName) {
    if (slotName.empty() || slotName.size() > kMaxSlotName) return false;
    return std::all_of(slotName.begin(), slotName.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

fs::path LocalAccount::SlotPath(const std::string& slotName) const {
    if (!IsGoodSlotName(slotName)) return {};
    return folder_ / (slotName + kSlotExtension);
}

std::string LocalAccount::FolderRefusal() const {
    // symlink_status looks at the link itself, where status would follow it and hide it. A missing
    // folder is no refusal; Authenticate and WriteSlot create it.
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(folder_, ec);
    // The slots stay inside the data folder: a link could send them anywhere.
    if (fs::is_symlink(status)) return "the account folder is a link";
    if (fs::exists(status) && !fs::is_directory(status)) return "the account folder is not a folder";
    return {};
}

bool LocalAccount::WriteSlot(const fs::path& file, const std::string& text, std::string& why) {
    std::error_code ec;
    // Makes the last level only, in case the folder vanished after sign-in. The error is not
    // examined here, because the write below is told to fail on a missing folder and fills in the
    // reason.
    if (!fs::exists(fs::symlink_status(folder_, ec))) fs::create_directory(folder_, ec);
    AtomicFile::Options options;
    options.missingFolder = AtomicFile::MissingFolder::Fail;
    AtomicFile::Failure failure;
    if (AtomicFile::Write(file, text, options, failure)) return true;
    why = failure.text;
    return false;
}

// An empty `why` means success, so each failing branch has to fill it. A failed call leaves an
// earlier sign-in in force.
void LocalAccount::Authenticate(const SignInDone& done) {
    std::string why;
    if (signInFails_) {
        why = kSignInRefused;
    } else if (std::string refusal = FolderRefusal(); !refusal.empty()) {
        why = refusal;
    } else if (!DataFolder::Prepare(folder_, why)) {
        why = "the account folder cannot be made: " + why;
    }
    if (why.empty()) {
        signedIn_ = true;
        // Play time counts from the sign-in.
        accountedUntil_ = clock_();
    }
    if (done) done(why.empty(), why);
}

std::vector<fs::path> LocalAccount::ConflictCopies(const std::string& slotName) const {
    std::vector<fs::path> copies;
    const std::string prefix = slotName + kConflictMark;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Kept apart from ec, so a file that cannot be examined is skipped without ending the
        // scan.
        std::error_code ignored;
        if (name.rfind(prefix, 0) == 0 && EndsWith(name, kSlotExtension) && it->is_regular_file(ignored)) {
            copies.push_back(it->path());
        }
    }
    // Directory order is unspecified; sorting gives Resolve the same candidate order each time.
    std::sort(copies.begin(), copies.end());
    return copies;
}

// Gathers the slot's own file and its readable conflict copies, picks one, writes it as the slot
// and moves the copies aside. Success with `exists` false means there was nothing readable, which
// Open reports as a slot not yet written.
SlotStatus LocalAccount::Resolve(const std::string& slotName, SlotFile::Contents& winner, bool& exists) {
    const fs::path slot = SlotPath(slotName);
    std::string why;
    SlotFile::Contents own;
    const SlotStatus ownStatus = SlotFile::Read(slot, own, why);
    // A slot file we cannot trust is left as it is, copies and all: nothing may replace it.
    if (ownStatus != SlotStatus::Success && ownStatus != SlotStatus::SlotMissing) {
        log_.Warning(kLogPrefix + LogValue(slotName) + ": " + LogValue(why));
        return ownStatus;
    }
    std::vector<SlotFile::Contents> candidates;
    if (ownStatus == SlotStatus::Success) candidates.push_back(own);
    const std::vector<fs::path> copies = ConflictCopies(slotName);
    for (const fs::path& copy : copies) {
        SlotFile::Contents contents;
        if (SlotFile::Read(copy, contents, why) == SlotStatus::Success) {
            candidates.push_back(std::move(contents));
        } else {
            log_.Warning(std::string(kLogPrefix) + "copy " + LogValue(copy.filename().string()) +
                         " ignored: " + LogValue(why));
        }
    }
    exists = !candidates.empty();
    if (!exists) return SlotStatus::Success;
    // Winner returns an index into the candidates, which the return above guarantees are not
    // empty.
    winner = candidates[SlotConflict::Winner(candidates)];
    winner.name = slotName;
    // With no copies the slot file already holds the winner, so an ordinary open writes nothing.
    if (copies.empty()) return SlotStatus::Success;

    // Written before the copies are moved: if this fails they are still in place, and the next
    // open can try again.
    if (!WriteSlot(slot, SlotFile::Format(winner), why)) {
        log_.Error(kLogPrefix + LogValue(slotName) + ": conflict not resolved: " + LogValue(why));
        return SlotStatus::WriteFailed;
    }
    // Goes through all copies, unreadable ones too, so they do not come up again at the next open.
    // One that cannot be moved costs a warning and is found again then.
    for (const fs::path& copy : copies) {
        if (!AtomicFile::MoveAside(copy, kResolvedSuffix, why)) log_.Warning(LogValue(why));
    }
    log_.Info(kLogPrefix + LogValue(slotName) + ": kept the copy with the longest play time of " +
              std::to_string(copies.size() + (ownStatus == SlotStatus::Success ? 1 : 0)));
    return SlotStatus::Success;
}

void LocalAccount::Open(const std::string& slotName, const OpenDone& done) {
    SlotMetadata metadata;
    metadata.name = slotName;
    SlotStatus status = SlotStatus::Success;
    if (!signedIn_) {
        status = SlotStatus::NotSignedIn;
    } else if (!IsGoodSlotName(slotName)) {
        status = SlotStatus::BadSlotName;
    } else if (const std::string refusal = FolderRefusal(); !refusal.empty()) {
        status = SlotStatus::BadFolder;
        log_.Error(kLogPrefix + LogValue(slotName) + " not opened: " + refusal);
    } else {
        SlotFile::Contents contents;
        status = Resolve(slotName, contents, metadata.exists);
        if (status == SlotStatus::Success) {
            // Set only on success, and Read and Commit refuse metadata without it.
            metadata.isOpen = true;
            metadata.description = contents.description;
            metadata.playedSeconds = contents.playedSeconds;
        }
    }
    if (done) done(status, metadata);
}

void LocalAccount::Read(const SlotMetadata& metadata, const ReadDone& done) {
    std::string bytes;
    SlotStatus status = SlotStatus::Success;
    if (!signedIn_) {
        status = SlotStatus::NotSignedIn;
    } else if (!metadata.isOpen || !IsGoodSlotName(metadata.name)) {
        status = SlotStatus::NotOpen;
    } else if (const std::string refusal = FolderRefusal(); !refusal.empty()) {
        status = SlotStatus::BadFolder;
        log_.Error(kLogPrefix + LogValue(metadata.name) + " not read: " + refusal);
    } else {
        SlotFile::Contents contents;
        std::string why;
        status = SlotFile::Read(SlotPath(metadata.name), contents, why);
        // A slot that was never written reads as no bytes; one that went away since is missing.
        if (status == SlotStatus::SlotMissing && !metadata.exists) status = SlotStatus::Success;
        if (status == SlotStatus::Success) {
            bytes = std::move(contents.data);
        } else {
            log_.Warning(kLogPrefix + LogValue(metadata.name) + ": " + LogValue(why));
        }
    }
    if (done) done(status, bytes);
}

// The caller should carry on with the metadata given to `done`, as it holds the new play time
// total. With 100 seconds played, credit up to 20 and the clock at 50, this writes 130. A commit
// at 65 then gives 145 from the returned metadata, but 115 from the old.
void LocalAccount::Commit(const SlotMetadata& metadata, const SlotMetadataUpdate& update, const std::string& bytes,
                          const CommitDone& done) {
    // Starts as a copy, so after a failure `done` receives the metadata unchanged.
    SlotMetadata written = metadata;
    SlotStatus status = SlotStatus::Success;
    if (!signedIn_) {
        status = SlotStatus::NotSignedIn;
    } else if (!metadata.isOpen || !IsGoodSlotName(metadata.name)) {
        status = SlotStatus::NotOpen;
    } else if (const std::string refusal = FolderRefusal(); !refusal.empty()) {
        status = SlotStatus::BadFolder;
        log_.Error(kLogPrefix + LogValue(metadata.name) + " not written: " + refusal);
    } else {
        const fs::path slot = SlotPath(metadata.name);
        SlotFile::Contents present;
        std::string why;
        // Something not ours that appeared since the open is not written over.
        const SlotStatus now = SlotFile::Read(slot, present, why);
        // Read once, so the next stretch begins exactly where this one ends and the time spent
        // writing is not lost.
        const double played = clock_();
        SlotFile::Contents contents;
        contents.name = metadata.name;
        contents.description = update.description;
        // A clock that went backwards adds nothing rather than taking play time away.
        contents.playedSeconds = metadata.playedSeconds + std::max(0.0, played - accountedUntil_);
        contents.data = bytes;
        const std::string text = SlotFile::Format(contents);
        // Other read results, such as a missing file before the first commit, do not stop the
        // write.
        if (now == SlotStatus::NotOurSlot) {
            status = now;
            log_.Warning(kLogPrefix + LogValue(metadata.name) + " not written: " + LogValue(why));
        } else if (text.size() > SlotFile::kMaxBytes) {
            // The slot could never be read back: the one there stays.
            status = SlotStatus::TooBig;
            log_.Error(kLogPrefix + LogValue(metadata.name) + " not written: " + std::to_string(text.size()) +
                       " bytes, more than the " + std::to_string(SlotFile::kMaxBytes) + " a slot holds");
        } else if (WriteSlot(slot, text, why)) {
            // Moved on only after a successful write, so time from a failed commit is credited by
            // the next one.
            accountedUntil_ = played;
            written.description = contents.description;
            written.playedSeconds = contents.playedSeconds;
            written.exists = true;
        } else {
            status = SlotStatus::WriteFailed;
            log_.Error(kLogPrefix + LogValue(metadata.name) + " not written: " + LogValue(why));
        }
    }
    if (done) done(status, written);
}

}  // namespace engine
