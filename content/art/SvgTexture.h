#pragma once
#include <functional>
#include <string>

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace content {

// The texture cached under key, or, the first time, the SVG text makeSvg gives rasterised at
// w x h pixels. Null only when the SVG does not parse; the cache keeps the empty texture.
engine::Texture* SvgTexture(engine::Renderer& renderer, const std::string& key, int w, int h,
                            const std::function<std::string()>& makeSvg);

}  // namespace content
