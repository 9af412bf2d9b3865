#pragma once
#include <functional>
#include <string>

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace content {

// The texture cached under key, or, the first time, the SVG text makeSvg gives rasterised at
// w x h pixels (a picture of other proportions stretched to them); SVG that does not parse gives a
// transparent texture. Null only when no texture can be made.
engine::Texture* SvgTexture(engine::Renderer& renderer, const std::string& key, int w, int h,
                            const std::function<std::string()>& makeSvg);

}  // namespace content
