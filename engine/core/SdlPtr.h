#pragma once
// Owners for SDL's C handles: each is freed by its own function when its owner goes, on every path.
// SDL's types are only named here, so a header may hold these without pulling SDL in; game code
// has no SDL handles and never needs this.
#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_RWops;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
typedef struct _TTF_Font TTF_Font;  // NOLINT: SDL_ttf's own spelling
struct Mix_Chunk;

namespace engine {

// Each frees with the function SDL pairs with the handle's maker. The plain SDL ones are defined in
// core, the font's in ui (SDL_ttf) and the sound chunk's in audio (SDL_mixer).
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const noexcept;
};
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const noexcept;
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const noexcept;
};
struct WindowDeleter {
    void operator()(SDL_Window* window) const noexcept;
};
struct RWopsDeleter {
    void operator()(SDL_RWops* rw) const noexcept;
};
// Sound bytes from SDL_LoadWAV_RW.
struct WavDeleter {
    void operator()(uint8_t* buffer) const noexcept;
};
// Memory SDL hands out for the caller to free (SDL_GetPrefPath and the like).
struct SdlFreeDeleter {
    void operator()(void* memory) const noexcept;
};
struct FontDeleter {
    void operator()(TTF_Font* font) const noexcept;
};
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const noexcept;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RWopsPtr = std::unique_ptr<SDL_RWops, RWopsDeleter>;
using WavPtr = std::unique_ptr<uint8_t, WavDeleter>;
using SdlStringPtr = std::unique_ptr<char, SdlFreeDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

}  // namespace engine
