#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/SlotStatus.h"

namespace engine {

// One saved-game slot on disk: a small JSON object that says it is ours ("format"), with the
// slot's name, description, play time and its text. The text is ASCII, so it stands in JSON as
// it is.
class SlotFile {
public:
    static constexpr const char* kFormat = "kestrava-saved-game";
    static constexpr int kVersion = 1;
    // No slot of ours comes near this; a bigger file is not read into memory.
    static constexpr size_t kMaxBytes = 1 << 20;

    struct Contents {
        std::string name;
        std::string description;
        double playedSeconds = 0;
        std::string data;
    };

    static std::string Format(const Contents& contents);
    // Success with `out` filled; SlotMissing when there is no file; NotOurSlot for a file that
    // does not carry our format mark (or is not JSON at all); SlotUnreadable for one of ours that
    // is damaged, or too big. `why` says what was wrong.
    static SlotStatus Read(const std::filesystem::path& file, Contents& out, std::string& why);
    static SlotStatus Parse(const std::string& text, Contents& out, std::string& why);
};

}  // namespace engine
