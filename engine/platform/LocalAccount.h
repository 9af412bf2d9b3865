#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/SlotFile.h"
#include "platform/SlotMetadata.h"
#include "platform/SlotStatus.h"

namespace engine {

class Engine;
class Log;

// The game-services account of this machine, played by ourselves: one local player who signs in
// and out, and saved-game slots kept as files in the account's folder inside the data folder
// ("account/<slot>.slot"), written atomically like the preferences file.
//
// Completions are called on the main thread before the request returns.
//
// Conflicts: a copy of a slot saved elsewhere (another data folder, a file-sync tool) is put beside
// it as "<slot>.conflict<anything>.slot". Opening the slot merges the copies by the longest play
// time, writes the winner as the slot and moves the copies aside (".resolved").
//
// Paths: the folder is fixed when the account is made and a slot's file is named only from a slot
// name of letters, digits, "-" and "_"; nothing read from a file or a request can point elsewhere.
// A link (or anything but a folder) in the account folder's place is refused at sign-in and at
// every request after it, so swapping one in while signed in sends nothing elsewhere.
class LocalAccount {
public:
    static constexpr const char* kFolderName = "account";
    static constexpr const char* kSlotExtension = ".slot";
    static constexpr const char* kConflictMark = ".conflict";
    static constexpr const char* kResolvedSuffix = ".resolved";
    // Every log line about a slot starts so.
    static constexpr const char* kLogPrefix = "Saved game ";
    // The error a refused sign-in reports.
    static constexpr const char* kSignInRefused = "refused by --sign-in-fails";

    using SignInDone = std::function<void(bool success, const std::string& error)>;
    using OpenDone = std::function<void(SlotStatus status, const SlotMetadata& metadata)>;
    using ReadDone = std::function<void(SlotStatus status, const std::string& bytes)>;
    using CommitDone = std::function<void(SlotStatus status, const SlotMetadata& metadata)>;
    // Seconds played so far in this run; the account adds what passed since the last commit to
    // the slot's play time.
    using PlayClock = std::function<double()>;

    // In the engine's data folder; sign-ins fail when the engine was told so.
    explicit LocalAccount(Engine& engine);
    LocalAccount(Log& log, const std::filesystem::path& dataFolder, PlayClock clock);

    // Makes every later sign-in fail (the error path can then be seen), or lets them succeed again.
    void SetSignInFails(bool fails) { signInFails_ = fails; }

    void Authenticate(const SignInDone& done);
    void SignOut() { signedIn_ = false; }
    bool IsAuthenticated() const { return signedIn_; }

    // Opens the slot, merging any conflict copies; a slot never written opens as new.
    void Open(const std::string& slotName, const OpenDone& done);
    // The slot's bytes: none for a new slot.
    void Read(const SlotMetadata& metadata, const ReadDone& done);
    void Commit(const SlotMetadata& metadata, const SlotMetadataUpdate& update, const std::string& bytes,
                const CommitDone& done);

    const std::filesystem::path& folder() const { return folder_; }
    // Where a slot of a good name lives; empty for any other name.
    std::filesystem::path SlotPath(const std::string& slotName) const;
    static bool IsGoodSlotName(const std::string& slotName);

private:
    // Why the account folder cannot be used now (a link, not a folder); empty when it can.
    std::string FolderRefusal() const;
    // Writes a slot file; the account folder is made again if it went, the data folder never.
    bool WriteSlot(const std::filesystem::path& file, const std::string& text, std::string& why);
    // The conflict copies beside the slot, in name order.
    std::vector<std::filesystem::path> ConflictCopies(const std::string& slotName) const;
    SlotStatus Resolve(const std::string& slotName, SlotFile::Contents& winner, bool& exists);

    Log& log_;
    std::filesystem::path folder_;
    PlayClock clock_;
    bool signInFails_ = false;
    bool signedIn_ = false;
    // The play clock when play time was last put into a slot.
    double accountedUntil_ = 0;
};

}  // namespace engine
