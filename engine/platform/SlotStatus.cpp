/*
 * Maps each slot status to a short fixed text for log lines; the strings are literals, so the
 * caller never frees them.
 */
#include "platform/SlotStatus.h"

namespace engine {

const char* SlotStatusText(SlotStatus status) {
    switch (status) {
        case SlotStatus::Success:
            return "success";
        case SlotStatus::NotSignedIn:
            return "not signed in";
        case SlotStatus::BadSlotName:
            return "bad slot name";
        case SlotStatus::NotOpen:
            return "slot not open";
        case SlotStatus::SlotMissing:
            return "slot missing";
        case SlotStatus::SlotUnreadable:
            return "slot unreadable";
        case SlotStatus::NotOurSlot:
            return "not a saved game of ours";
        case SlotStatus::WriteFailed:
            return "write failed";
        case SlotStatus::TooBig:
            return "too big for a slot";
        case SlotStatus::BadFolder:
            return "account folder refused";
    }
    // Reached only by a value outside the enumerators, such as a cast integer; without it the
    // function would end with no return value.
    return "unknown";
}

}  // namespace engine
