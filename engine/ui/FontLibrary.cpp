/*
 * Finds the UI font file and opens it on demand, keeping one open font per weight and pixel size.
 * Get starts SDL_ttf on first use, asks FontFile for the path, and stores the opened font in
 * fonts_, which owns it. The pointers handed out stay valid until the library is destroyed, so
 * callers must not close them.
 */
#include "ui/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine {

void FontDeleter::operator()(TTF_Font* font) const noexcept {
    TTF_CloseFont(font);
}

FontLibrary::~FontLibrary() {
    // Members are destroyed after this body, so the fonts are closed by hand here: SDL_ttf must
    // still be running when they go.
    fonts_.clear();
    if (ttfReady_) TTF_Quit();
}

std::filesystem::path FontLibrary::FontDir() {
    // A variable that is set but empty counts as unset, here and in FontFile.
    if (const char* dir = std::getenv("KESTRAVA_FONT_DIR"); dir && *dir) return dir;
    return "/usr/share/fonts/truetype/dejavu";
}

namespace {

// Asks fontconfig where DejaVu Sans lives when it is not in Debian's folder; empty when it has none.
std::filesystem::path MatchWithFontconfig(bool bold) {
    std::filesystem::path found;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(bold ? "DejaVu Sans:bold" : "DejaVu Sans"));
    if (pattern) {
        // Fontconfig needs both substitutions made on the pattern before FcFontMatch, or the match
        // may be wrong.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* family = nullptr;
            FcChar8* file = nullptr;
            // fontconfig always answers with something; only DejaVu Sans itself will do.
            if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                std::string(reinterpret_cast<const char*>(family)) == "DejaVu Sans") {
                // The string belongs to match, so it is copied into the path before the pattern is
                // destroyed.
                found = reinterpret_cast<const char*>(file);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return found;
}

}  // namespace

std::filesystem::path FontLibrary::FontFile(bool bold) {
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    const bool chosen = std::getenv("KESTRAVA_FONT_DIR") && *std::getenv("KESTRAVA_FONT_DIR");
    std::filesystem::path file = FontDir() / name;
    std::error_code ec;
    // A chosen folder is returned without a check, so a font missing there is reported by Get
    // instead of being replaced by a system one.
    if (chosen || std::filesystem::is_regular_file(file, ec)) return file;
    std::filesystem::path matched = MatchWithFontconfig(bold);
    // With no match the Debian path is returned, which gives the error in Get a file to name.
    return matched.empty() ? file : matched;
}

TTF_Font* FontLibrary::Get(bool bold, int pixelSize) {
    // Clamped before the key is made, so sizes 0 and 1 share one font.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    const auto key = std::make_pair(bold, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    if (!ttfReady_) {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
        // Set after a successful start, so a failed one is tried again at the next call and is not
        // paired with TTF_Quit.
        ttfReady_ = true;
    }
    const std::filesystem::path file = FontFile(bold);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        throw std::runtime_error("UI font " + file.string() +
                                 " not found: install the Debian package fonts-dejavu-core "
                                 "(or set KESTRAVA_FONT_DIR to a folder holding DejaVu Sans)");
    }
    FontPtr font{TTF_OpenFont(file.string().c_str(), pixelSize)};
    if (!font) throw std::runtime_error("cannot open UI font " + file.string() + ": " + TTF_GetError());
    // A font is stored once it has opened; a failure throws above and leaves the map as it was.
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

}  // namespace engine
