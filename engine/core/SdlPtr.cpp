/*
 * Gives each SDL handle owner declared in the header its matching SDL release call; unique_ptr
 * skips the deleter when it holds null.
 */
#include "core/SdlPtr.h"

#include <SDL.h>

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const noexcept {
    SDL_FreeSurface(surface);
}
void TextureDeleter::operator()(SDL_Texture* texture) const noexcept {
    SDL_DestroyTexture(texture);
}
void RendererDeleter::operator()(SDL_Renderer* renderer) const noexcept {
    SDL_DestroyRenderer(renderer);
}
void WindowDeleter::operator()(SDL_Window* window) const noexcept {
    SDL_DestroyWindow(window);
}
// Closing also frees the SDL_RWops itself; the result code is dropped, as a deleter has no way to
// return it.
void RWopsDeleter::operator()(SDL_RWops* rw) const noexcept {
    SDL_RWclose(rw);
}
void WavDeleter::operator()(uint8_t* buffer) const noexcept {
    SDL_FreeWAV(buffer);
}
void SdlFreeDeleter::operator()(void* memory) const noexcept {
    SDL_free(memory);
}

}  // namespace engine
