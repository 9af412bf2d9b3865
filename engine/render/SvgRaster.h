#pragma once
#include <string_view>

#include "render/ArgbImage.h"

namespace engine {

// SVG text rasterised at exactly w x h pixels (at least 1 x 1): a picture of other proportions is
// stretched to fill them, and text that does not parse gives a transparent picture. Safe on any
// thread, so large art can be made off the main one.
ArgbImage RasteriseSvg(std::string_view svg, int w, int h);

}  // namespace engine
