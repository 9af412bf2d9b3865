#pragma once
#include <cstdint>

namespace engine {

// Blends straight-alpha ARGB pixels over an ARGB frame (source over, the frame's alpha kept as
// coverage). Several pixels at a time where the CPU allows; fully clear and fully solid runs are
// skipped or copied. Pitches are in pixels.
// Eight pixels at a time on CPUs with AVX2 (chosen when first run), else four with SSE2.
void BlendArgbOver(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h);
// The same blend never taking the eight-pixel path, so both paths can be checked on one CPU.
void BlendArgbOverNarrow(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h);
// Whether BlendArgbOver takes the eight-pixel path on this CPU.
bool WideBlendAvailable();

// One pixel of the same blend, for the edges and for checking the wide path.
uint32_t BlendArgbPixel(uint32_t src, uint32_t dst);

// A source rectangle of straight-alpha ARGB pixels stretched (nearest pixel, as SDL's software
// renderer does) over the destination rectangle dx, dy, dw, dh, multiplied by an ARGB tint and
// blended over the frame; only the part inside the clip (x0 <= x < x1, y0 <= y < y1) is drawn.
struct ScaledCopy {
    const uint32_t* src;
    int srcPitch;
    int sx, sy, sw, sh;
    int dx, dy, dw, dh;
    uint32_t tint;
};
void BlendArgbScaled(const ScaledCopy& copy, uint32_t* frame, int framePitch, int x0, int y0, int x1, int y1);
// The same stretched and tinted pixels stored as they are, for making ready looks.
void CopyArgbScaled(const ScaledCopy& copy, uint32_t* out, int outPitch, int x0, int y0, int x1, int y1);

// A source rectangle drawn over a w x h rectangle centred on cx, cy (output pixels), mirrored
// first, then turned clockwise by the angle (degrees, y down) about its centre; nearest pixel.
struct RotatedCopy {
    const uint32_t* src;
    int srcPitch;
    int sx, sy, sw, sh;
    float cx, cy, w, h;
    float angle;
    bool flipX, flipY;
    uint32_t tint;
};
// Blended over the frame (or, with blend off, stored as it is), inside the clip only.
// Eight pixels at a time on CPUs with AVX2, giving the very same pixels.
void DrawArgbRotated(const RotatedCopy& copy, uint32_t* out, int outPitch, int x0, int y0, int x1, int y1, bool blend);
// The same copy one pixel at a time, so both paths can be checked on one CPU.
void DrawArgbRotatedNarrow(const RotatedCopy& copy, uint32_t* out, int outPitch, int x0, int y0, int x1, int y1,
                           bool blend);

// The tint applied to one pixel: each channel multiplied, alpha included.
uint32_t TintArgbPixel(uint32_t src, uint32_t tint);

}  // namespace engine
