/*
 * Looks the key up in the renderer's texture cache and calls makeSvg only on a miss, so the key
 * must name everything that changes the picture, size included.
 */
#include "art/SvgTexture.h"

#include "render/Renderer.h"
#include "render/SvgRaster.h"
#include "render/TextureCache.h"

namespace content {

engine::Texture* SvgTexture(engine::Renderer& renderer, const std::string& key, int w, int h,
                            const std::function<std::string()>& makeSvg) {
    if (engine::Texture* made = renderer.textures().Find(key)) return made;
    return renderer.textures().Put(key, engine::RasteriseSvg(makeSvg(), w, h));
}

}  // namespace content
