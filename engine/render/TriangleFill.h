#pragma once
#include <cstdint>

namespace engine {

// A triangle corner in output pixels with its straight-alpha ARGB colour.
struct ColouredCorner {
    float x, y;
    uint32_t argb;
};

// A triangle whose colour runs smoothly between its corners, blended over an ARGB frame as SDL's
// software renderer blends its untextured triangles, but with no surface made per triangle. A pixel
// is inside when its centre is; on an edge, the top-left rule decides, so triangles sharing an edge
// (a ribbon) never blend a pixel twice. Only the part inside the clip (x0 <= x < x1, y0 <= y < y1)
// is drawn.
void FillArgbTriangle(ColouredCorner a, ColouredCorner b, ColouredCorner c, uint32_t* frame, int framePitch, int x0,
                      int y0, int x1, int y1);

}  // namespace engine
