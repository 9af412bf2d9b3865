/*
 * Keeps saved games as slot files in one folder, usable only after a sign-in. Authenticate readies
 * the folder and starts the play-time count; Open settles conflict copies and fills the metadata
 * that Read and Commit then require. Commit hands back new metadata, which the caller must pass to
 * the next Commit, or the play time added by the last one is lost from the total. Each request
 * works out a status and reports it once, at its end, if a completion was given.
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
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// The clock keeps a reference to the engine, so the engine must outlive the account.
LocalAccount::LocalAccount(Engine& engine)
    : LocalAccount(engine.log(), engine.options().dataDir, [&engine] { return engine.time().unscaledTime(); }) {
    signInFails_ = engine.options().signInFails;
}

LocalAccount::LocalAccount(Log& log, const fs::path& dataFolder, PlayClock clock)
    : log_(log), folder_(dataFolder / kFolderName), clock_(std::move(clock)) {
    // Without a clock each time difference is 0, so commits leave the play time as it was.
    if (!clock_) clock_ = [] { return 0.0; };
}

bool LocalAccount::IsGoodSlotName(const std::string& slotName) {
    if (slotName.empty() || slotName.size() > kMaxSlotName) return false;
    // With no dot or slash allowed, a name can be neither ".." nor a path, nor can it pass for a
    // conflict copy such as "a.conflict1".
    return std::all_of(slotName.begin(), slotName.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

fs::path LocalAccount::SlotPath(const std::string& slotName) const {
    if (!IsGoodSlotName(slotName)) return {};
    return folder_ / (slotName + kSlotExtension);
}

void LocalAccount::Authenticate(const SignInDone& done) {
    std::string why;
    std::error_code ec;
    // The link check comes before Prepare, which follows links and would accept one that leads to
    // a folder. The error text doubles as the result: an empty why means success.
    if (signInFails_) {
        why = kSignInRefused;
    } else if (fs::is_symlink(fs::symlink_status(folder_, ec))) {
        // The slots stay inside the data folder: a link could send them anywhere.
        why = "the account folder is a link";
    } else if (!DataFolder::Prepare(folder_, why)) {
        why = "the account folder cannot be made: " + why;
    }
    // Only success changes the state: a failed attempt while signed in leaves the account signed
    // in and its play time running.
    if (why.empty()) {
        signedIn_ = true;
        // Play time counts from the sign-in.
        accountedUntil_ = clock_();
    }
    if (done) done(why.empty(), why);
}

std::vector<fs::path> LocalAccount::ConflictCopies(const std::string& slotName) const {
    std::vector<fs::path> copies;
    // For slot "main" the prefix is "main.conflict", so "main.conflict-pc.slot" is taken, while
    // "main.slot" and "main2.conflict.slot" are not.
    const std::string prefix = slotName + kConflictMark;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code ignored;
        if (name.rfind(prefix, 0) == 0 && EndsWith(name, kSlotExtension) && it->is_regular_file(ignored)) {
            copies.push_back(it->path());
        }
    }
    // Directories list files in no fixed order; sorting gives the choice of a winner the same
    // input each time.
    std::sort(copies.begin(), copies.end());
    return copies;
}

// Gathers the slot and its readable copies, lets SlotConflict choose one and makes that the slot.
// Success with exists false means there was nothing to choose from, which Open treats as a new
// slot.
SlotStatus LocalAccount::Resolve(const std::string& slotName, SlotFile::Contents& winner, bool& exists) {
    const fs::path slot = SlotPath(slotName);
    std::string why;
    SlotFile::Contents own;
    const SlotStatus ownStatus = SlotFile::Read(slot, own, why);
    // A slot file we cannot trust is left as it is, copies and all: nothing may replace it.
    if (ownStatus != SlotStatus::Success && ownStatus != SlotStatus::SlotMissing) {
        log_.Warning("Saved game " + LogValue(slotName) + ": " + LogValue(why));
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
            log_.Warning("Saved game copy " + LogValue(copy.filename().string()) + " ignored: " + LogValue(why));
        }
    }
    exists = !candidates.empty();
    if (!exists) return SlotStatus::Success;
    winner = candidates[SlotConflict::Winner(candidates)];
    // A copy may carry another name inside, and its contents are about to be written under this
    // one.
    winner.name = slotName;
    // With no copies the slot on disk is the winner already, so nothing is written.
    if (copies.empty()) return SlotStatus::Success;

    if (!AtomicFile::Write(slot, SlotFile::Format(winner), {}, why)) {
        log_.Error("Saved game " + LogValue(slotName) + ": conflict not resolved: " + LogValue(why));
        return SlotStatus::WriteFailed;
    }
    // The copies are moved only once the winner is on disk, so a failed write leaves them for the
    // next Open to merge again. Unreadable copies took no part in the choice but are moved with
    // the rest.
    for (const fs::path& copy : copies) {
        if (!AtomicFile::MoveAside(copy, kResolvedSuffix, why)) log_.Warning(LogValue(why));
    }
    log_.Info("Saved game " + LogValue(slotName) + ": kept the copy with the longest play time of " +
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
    } else {
        SlotFile::Contents contents;
        status = Resolve(slotName, contents, metadata.exists);
        if (status == SlotStatus::Success) {
            // Read and Commit answer NotOpen without this flag, so a failed open cannot lead to a
            // write. A new slot gets it too, with exists left false.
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
    } else {
        // The bytes come from the disk now, not from the time of Open, so a Commit made in between
        // is seen.
        SlotFile::Contents contents;
        std::string why;
        status = SlotFile::Read(SlotPath(metadata.name), contents, why);
        // A slot that was never written reads as no bytes; one that went away since is missing.
        if (status == SlotStatus::SlotMissing && !metadata.exists) status = SlotStatus::Success;
        if (status == SlotStatus::Success) {
            bytes = std::move(contents.data);
        } else {
            log_.Warning("Saved game " + LogValue(metadata.name) + ": " + LogValue(why));
        }
    }
    if (done) done(status, bytes);
}

void LocalAccount::Commit(const SlotMetadata& metadata, const SlotMetadataUpdate& update, const std::string& bytes,
                          const CommitDone& done) {
    // Changed only after a good write, so a failed commit hands back the metadata that came in.
    SlotMetadata written = metadata;
    SlotStatus status = SlotStatus::Success;
    if (!signedIn_) {
        status = SlotStatus::NotSignedIn;
    } else if (!metadata.isOpen || !IsGoodSlotName(metadata.name)) {
        status = SlotStatus::NotOpen;
    } else {
        const fs::path slot = SlotPath(metadata.name);
        SlotFile::Contents present;
        std::string why;
        // Something not ours that appeared since the open is not written over.
        const SlotStatus now = SlotFile::Read(slot, present, why);
        if (now == SlotStatus::NotOurSlot) {
            status = now;
            log_.Warning("Saved game " + LogValue(metadata.name) + " not written: " + LogValue(why));
        } else {
            // One clock reading serves both the sum and accountedUntil_, so no time slips between
            // them. With 100 seconds in the metadata, accountedUntil_ at 20 and the clock at 50,
            // the slot gets 130; a clock that went back adds 0.
            const double played = clock_();
            SlotFile::Contents contents;
            contents.name = metadata.name;
            contents.description = update.description;
            contents.playedSeconds = metadata.playedSeconds + std::max(0.0, played - accountedUntil_);
            contents.data = bytes;
            if (AtomicFile::Write(slot, SlotFile::Format(contents), {}, why)) {
                // Moved on only after a good write; after a failed one the next Commit still
                // counts the same seconds.
                accountedUntil_ = played;
                written.description = contents.description;
                written.playedSeconds = contents.playedSeconds;
                written.exists = true;
            } else {
                status = SlotStatus::WriteFailed;
                log_.Error("Saved game " + LogValue(metadata.name) + " not written: " + LogValue(why));
            }
        }
    }
    if (done) done(status, written);
}

}  // namespace engine
