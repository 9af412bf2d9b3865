/*
 * Turns SVG text into a cached texture: a key the cache knows returns at once, and only a miss
 * calls makeSvg and gives the cache a function that paints its surface.
 */
#include "art/SvgTexture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "core/SdlPtr.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace content {

engine::Texture* SvgTexture(engine::Renderer& renderer, const std::string& key, int w, int h,
                            const std::function<std::string()>& makeSvg) {
    if (engine::Texture* made = renderer.textures().Find(key)) return made;
    const std::string svg = makeSvg();
    return renderer.textures().Generated(key, w, h, [&](SDL_Surface* target) {
        const engine::RWopsPtr in{SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()))};
        const engine::SurfacePtr art{in ? IMG_LoadSizedSVG_RW(in.get(), w, h) : nullptr};
        if (!art) return;
        // With blending off the blit copies the art's alpha as it is instead of mixing it with the
        // target.
        SDL_SetSurfaceBlendMode(art.get(), SDL_BLENDMODE_NONE);
        SDL_Rect whole{0, 0, target->w, target->h};
        SDL_BlitScaled(art.get(), nullptr, target, &whole);
    });
}

}  // namespace content
