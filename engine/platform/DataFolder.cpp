/*
 * Picks the default profile folder and gets a given folder ready for use, reporting failure as a
 * sentence ending.
 */
#include "platform/DataFolder.h"

#include <SDL.h>

#include <system_error>

#include "core/SdlPtr.h"

namespace engine {

namespace fs = std::filesystem;

fs::path DataFolder::Default() {
    fs::path dir;
    if (const SdlStringPtr p{SDL_GetPrefPath("Kestrava", "Kestrava")}) dir = p.get();
    return dir.empty() ? fs::path(".") : dir;
}

bool DataFolder::Prepare(const fs::path& folder, std::string& why) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::exists(status)) {
        if (fs::is_directory(status)) return true;
        why = "is not a folder";
        return false;
    }
    fs::create_directories(folder, ec);
    // is_directory reuses ec, so a failed look at the new folder supplies the message too; the
    // fixed text serves when ec is clear and still no folder is there.
    if (ec || !fs::is_directory(folder, ec)) {
        why = "cannot be made: " + (ec ? ec.message() : std::string("something else stands in its way"));
        return false;
    }
    return true;
}

}  // namespace engine
