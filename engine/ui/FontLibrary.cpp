#include "ui/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine {

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

std::filesystem::path FontLibrary::FontDir() {
    if (const char* dir = std::getenv("KESTRAVA_FONT_DIR"); dir && *dir) return dir;
    return "/usr/share/fonts/truetype/dejavu";
}

TTF_Font* FontLibrary::Get(bool bold, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    const auto key = std::make_pair(bold, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (!ttfReady_) {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
        ttfReady_ = true;
    }
    const std::filesystem::path file = FontDir() / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        throw std::runtime_error("UI font " + file.string() +
                                 " not found: install the Debian package fonts-dejavu-core "
                                 "(or set KESTRAVA_FONT_DIR to a folder holding DejaVu Sans)");
    }
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!font) throw std::runtime_error("cannot open UI font " + file.string() + ": " + TTF_GetError());
    fonts_.emplace(key, font);
    return font;
}

}  // namespace engine
