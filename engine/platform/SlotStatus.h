#pragma once

namespace engine {

// How a request to the account's saved-game slot ended. The game tells only Success apart; the
// others say why in the log.
enum class SlotStatus {
    Success,
    NotSignedIn,
    // The slot name is not one of ours (letters, digits, "-" and "_", at most 64).
    BadSlotName,
    // The request named a slot that was not opened first.
    NotOpen,
    // The slot was there when it was opened and is gone now.
    SlotMissing,
    // The file is ours but cannot be read or is damaged.
    SlotUnreadable,
    // The file at the slot's place was not written by this game; it is never read or replaced.
    NotOurSlot,
    WriteFailed,
    // The text is more than a slot holds (SlotFile::kMaxBytes): it could never be read back.
    TooBig,
    // The account folder is a link or no folder at all: the slots stay inside the data folder.
    BadFolder,
};

// "success", "slot missing", ... for log lines.
const char* SlotStatusText(SlotStatus status);

}  // namespace engine
