/*
 * Settles where the data lives, then makes sure a folder is there. Default corrects the
 * environment before SDL reads it, and Prepare accepts an existing folder or creates the whole
 * path.
 */
#include "platform/DataFolder.h"

#include <SDL.h>
#include <stdlib.h>

#include <system_error>

#include "core/SdlPtr.h"

namespace engine {

namespace fs = std::filesystem;

fs::path DataFolder::Default() {
    if (const char* xdg = ::getenv("XDG_DATA_HOME"); xdg && !fs::path(xdg).is_absolute()) {
        // Asked at start-up, before the engine starts threads that could read the environment.
        ::unsetenv("XDG_DATA_HOME");
    }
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
    // The second check reuses ec, so a path that simply is not a folder leaves it clear and gets
    // the fallback wording instead of a system message.
    if (ec || !fs::is_directory(folder, ec)) {
        why = "cannot be made: " + (ec ? ec.message() : std::string("something else stands in its way"));
        return false;
    }
    return true;
}

}  // namespace engine
