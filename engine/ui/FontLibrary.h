#pragma once
#include <filesystem>
#include <map>
#include <utility>

#include "core/SdlPtr.h"

namespace engine {

// The UI font (DejaVu Sans, regular and bold) opened once per pixel size. Each engine has its own
// (engine.service<FontLibrary>()), and its fonts close with it.
class FontLibrary {
public:
    FontLibrary() = default;
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Throws std::runtime_error naming the missing file and the package that provides it.
    TTF_Font* Get(bool bold, int pixelSize);
    // Fonts open now.
    int openCount() const { return static_cast<int>(fonts_.size()); }
    // Closes every font; Get opens again what it is asked for. Each size holds a few hundred
    // kilobytes of glyphs and tables, and a scene that replaces another uses sizes of its own.
    void CloseAll() { fonts_.clear(); }
    // KESTRAVA_FONT_DIR when set, else the Debian folder of fonts-dejavu-core.
    static std::filesystem::path FontDir();
    // The file to open: in the chosen folder when KESTRAVA_FONT_DIR is set, else in Debian's folder,
    // else wherever fontconfig knows DejaVu Sans to be.
    static std::filesystem::path FontFile(bool bold);

private:
    std::map<std::pair<bool, int>, FontPtr> fonts_;
    // SDL_ttf counts its users: each library starts it once and stops it after closing its fonts.
    bool ttfReady_ = false;
};

}  // namespace engine
