#include "render/PixelBlend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define KESTRAVA_WIDE_BLEND 1
#endif

namespace engine {

namespace {

// t / 255 rounded, for t up to 255 * 255.
constexpr uint32_t Div255(uint32_t t) {
    t += 128;
    return (t + (t >> 8)) >> 8;
}

#if defined(__SSE2__)
// Four pixels: per 16-bit channel, (s * a + d * (255 - a)) / 255, with the source's alpha byte
// taken as 255 so the frame's alpha becomes a + d * (1 - a).
inline __m128i Blend4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i c255 = _mm_set1_epi16(255);
    const __m128i c128 = _mm_set1_epi16(128);
    __m128i a = _mm_srli_epi32(s, 24);
    a = _mm_or_si128(a, _mm_slli_epi32(a, 16));  // a in both halves of each pixel
    const __m128i aLo = _mm_unpacklo_epi32(a, a), aHi = _mm_unpackhi_epi32(a, a);
    const __m128i solid = _mm_or_si128(s, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    auto half = [&](__m128i sc, __m128i dc, __m128i av) {
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(sc, av), _mm_mullo_epi16(dc, _mm_sub_epi16(c255, av)));
        t = _mm_add_epi16(t, c128);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    const __m128i lo = half(_mm_unpacklo_epi8(solid, zero), _mm_unpacklo_epi8(d, zero), aLo);
    const __m128i hi = half(_mm_unpackhi_epi8(solid, zero), _mm_unpackhi_epi8(d, zero), aHi);
    return _mm_packus_epi16(lo, hi);
}
#endif

}  // namespace

uint32_t BlendArgbPixel(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const uint32_t na = 255 - a;
    const uint32_t r = Div255(((s >> 16) & 0xFF) * a + ((d >> 16) & 0xFF) * na);
    const uint32_t g = Div255(((s >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * na);
    const uint32_t b = Div255((s & 0xFF) * a + (d & 0xFF) * na);
    const uint32_t outA = Div255(255 * a + (d >> 24) * na);
    return outA << 24 | r << 16 | g << 8 | b;
}

namespace {

// Four pixels at a time (or one, without SSE2): every x86-64 CPU has it.
void BlendRowsNarrow(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h) {
    for (int y = 0; y < h; ++y) {
        const uint32_t* s = src + static_cast<std::ptrdiff_t>(y) * srcPitch;
        uint32_t* d = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
        int x = 0;
#if defined(__SSE2__)
        const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        for (; x + 4 <= w; x += 4) {
            const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
            const __m128i alpha = _mm_and_si128(sv, alphaMask);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF) continue;
            __m128i* out = reinterpret_cast<__m128i*>(d + x);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF) {
                _mm_storeu_si128(out, sv);
                continue;
            }
            _mm_storeu_si128(out, Blend4(sv, _mm_loadu_si128(out)));
        }
#endif
        for (; x < w; ++x) d[x] = BlendArgbPixel(s[x], d[x]);
    }
}

#if defined(KESTRAVA_WIDE_BLEND)
// Blend4's arithmetic on eight pixels; the unpacks and the pack work within each 128-bit half, so
// the pixels come out in their own order.
__attribute__((target("avx2"))) inline __m256i BlendHalf8(__m256i sc, __m256i dc, __m256i av) {
    const __m256i c255 = _mm256_set1_epi16(255);
    const __m256i c128 = _mm256_set1_epi16(128);
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(sc, av), _mm256_mullo_epi16(dc, _mm256_sub_epi16(c255, av)));
    t = _mm256_add_epi16(t, c128);
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

__attribute__((target("avx2"))) inline __m256i Blend8(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i a = _mm256_srli_epi32(s, 24);
    a = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
    const __m256i aLo = _mm256_unpacklo_epi32(a, a), aHi = _mm256_unpackhi_epi32(a, a);
    const __m256i solid = _mm256_or_si256(s, _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
    const __m256i lo = BlendHalf8(_mm256_unpacklo_epi8(solid, zero), _mm256_unpacklo_epi8(d, zero), aLo);
    const __m256i hi = BlendHalf8(_mm256_unpackhi_epi8(solid, zero), _mm256_unpackhi_epi8(d, zero), aHi);
    return _mm256_packus_epi16(lo, hi);
}

// Eight pixels at a time on CPUs with AVX2; the row tails go to the narrow path.
__attribute__((target("avx2"))) void BlendRowsWide(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch,
                                                   int w, int h) {
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    for (int y = 0; y < h; ++y) {
        const uint32_t* s = src + static_cast<std::ptrdiff_t>(y) * srcPitch;
        uint32_t* d = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
        int x = 0;
        for (; x + 8 <= w; x += 8) {
            const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
            const __m256i alpha = _mm256_and_si256(sv, alphaMask);
            if (_mm256_testz_si256(alpha, alpha)) continue;
            __m256i* out = reinterpret_cast<__m256i*>(d + x);
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaMask)) == -1) {
                _mm256_storeu_si256(out, sv);
                continue;
            }
            _mm256_storeu_si256(out, Blend8(sv, _mm256_loadu_si256(out)));
        }
        if (x < w) BlendRowsNarrow(s + x, 0, d + x, 0, w - x, 1);
    }
}

bool CpuHasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#endif

}  // namespace

bool WideBlendAvailable() {
#if defined(KESTRAVA_WIDE_BLEND)
    return CpuHasAvx2();
#else
    return false;
#endif
}

void BlendArgbOver(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h) {
#if defined(KESTRAVA_WIDE_BLEND)
    if (CpuHasAvx2()) {
        BlendRowsWide(src, srcPitch, dst, dstPitch, w, h);
        return;
    }
#endif
    BlendRowsNarrow(src, srcPitch, dst, dstPitch, w, h);
}

void BlendArgbOverNarrow(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h) {
    BlendRowsNarrow(src, srcPitch, dst, dstPitch, w, h);
}

uint32_t TintArgbPixel(uint32_t s, uint32_t t) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) out |= Div255(((s >> shift) & 0xFF) * ((t >> shift) & 0xFF)) << shift;
    return out;
}

namespace {

void StretchArgb(const ScaledCopy& c, uint32_t* frame, int framePitch, int x0, int y0, int x1, int y1, bool blend) {
    x0 = std::max(x0, c.dx), y0 = std::max(y0, c.dy);
    x1 = std::min(x1, c.dx + c.dw), y1 = std::min(y1, c.dy + c.dh);
    if (x1 <= x0 || y1 <= y0 || c.sw <= 0 || c.sh <= 0) return;
    // Each output pixel takes the source pixel under its centre.
    std::vector<int> columns(static_cast<size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x) {
        const int64_t at = (int64_t{2 * (x - c.dx) + 1} * c.sw) / (2 * int64_t{c.dw});
        columns[static_cast<size_t>(x - x0)] = c.sx + static_cast<int>(std::min<int64_t>(at, c.sw - 1));
    }
    const bool tinted = c.tint != 0xFFFFFFFFu;
    // Unscaled, each row is a run of the source as it is; a tint of white at some alpha only
    // scales the alpha byte (the colour channels times 255 / 255 stay as they are).
    const bool unscaled = c.sw == c.dw && c.sh == c.dh;
    const bool alphaOnly = (c.tint & 0xFFFFFFu) == 0xFFFFFFu;
    const uint32_t tintAlpha = c.tint >> 24;
    std::vector<uint32_t> row(columns.size());
    for (int y = y0; y < y1; ++y) {
        const int64_t at = (int64_t{2 * (y - c.dy) + 1} * c.sh) / (2 * int64_t{c.dh});
        const uint32_t* srcRow =
            c.src + static_cast<std::ptrdiff_t>(c.sy + std::min<int64_t>(at, c.sh - 1)) * c.srcPitch;
        uint32_t* out = frame + static_cast<std::ptrdiff_t>(y) * framePitch + x0;
        const uint32_t* from = srcRow + c.sx + (x0 - c.dx);
        if (unscaled && !tinted) {
            if (blend)
                BlendArgbOver(from, 0, out, 0, static_cast<int>(row.size()), 1);
            else
                std::copy(from, from + row.size(), out);
            continue;
        }
        if (unscaled && alphaOnly) {
            for (size_t i = 0; i < row.size(); ++i) {
                const uint32_t p = from[i];
                row[i] = (p & 0xFFFFFFu) | Div255((p >> 24) * tintAlpha) << 24;
            }
        } else {
            for (size_t i = 0; i < columns.size(); ++i) {
                const uint32_t p = srcRow[columns[i]];
                row[i] = tinted && p >> 24 ? TintArgbPixel(p, c.tint) : p;
            }
        }
        if (blend)
            BlendArgbOver(row.data(), 0, out, 0, static_cast<int>(row.size()), 1);
        else
            std::copy(row.begin(), row.end(), out);
    }
}

}  // namespace

void BlendArgbScaled(const ScaledCopy& c, uint32_t* frame, int framePitch, int x0, int y0, int x1, int y1) {
    StretchArgb(c, frame, framePitch, x0, y0, x1, y1, true);
}

void CopyArgbScaled(const ScaledCopy& c, uint32_t* out, int outPitch, int x0, int y0, int x1, int y1) {
    StretchArgb(c, out, outPitch, x0, y0, x1, y1, false);
}

void DrawArgbRotated(const RotatedCopy& c, uint32_t* out, int outPitch, int x0, int y0, int x1, int y1, bool blend) {
    if (c.sw <= 0 || c.sh <= 0 || c.w <= 0 || c.h <= 0) return;
    const double r = c.angle * std::numbers::pi / 180.0;
    const float cosA = static_cast<float>(std::cos(r)), sinA = static_cast<float>(std::sin(r));
    // The turned rectangle's bounds, clipped.
    const float hx = (std::fabs(c.w * cosA) + std::fabs(c.h * sinA)) / 2;
    const float hy = (std::fabs(c.w * sinA) + std::fabs(c.h * cosA)) / 2;
    x0 = std::max(x0, static_cast<int>(std::floor(c.cx - hx)));
    y0 = std::max(y0, static_cast<int>(std::floor(c.cy - hy)));
    x1 = std::min(x1, static_cast<int>(std::ceil(c.cx + hx)));
    y1 = std::min(y1, static_cast<int>(std::ceil(c.cy + hy)));
    if (x1 <= x0 || y1 <= y0) return;
    // Source pixels per output pixel along the rectangle's own axes.
    const float kx = static_cast<float>(c.sw) / c.w, ky = static_cast<float>(c.sh) / c.h;
    const bool tinted = c.tint != 0xFFFFFFFFu;
    std::vector<uint32_t> row(static_cast<size_t>(x1 - x0));
    // Where along a row px (from the centre) the turned rectangle can lie: u in [0, w) bounds px by
    // cosA, v in [0, h) by -sinA. Two pixels of slack each side, and the exact test per pixel below,
    // keep the pixels the ones a test of every pixel of the bounds gives.
    auto narrow = [](double k, double offset, double size, double& lo, double& hi) {
        if (std::fabs(k) < 1e-6) return;
        double a = (-size / 2 - offset) / k, b = (size / 2 - offset) / k;
        if (a > b) std::swap(a, b);
        lo = std::max(lo, a);
        hi = std::min(hi, b);
    };
    for (int y = y0; y < y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f - c.cy;
        double lo = -1e9, hi = 1e9;
        narrow(cosA, static_cast<double>(py) * sinA, c.w, lo, hi);
        narrow(-sinA, static_cast<double>(py) * cosA, c.h, lo, hi);
        const double spanFrom = std::floor(lo + c.cx - 0.5) - 2, spanTo = std::ceil(hi + c.cx - 0.5) + 3;
        const int rowX0 = spanFrom > x0 ? static_cast<int>(std::min<double>(spanFrom, x1)) : x0;
        const int rowX1 = spanTo < x1 ? static_cast<int>(std::max<double>(spanTo, rowX0)) : x1;
        // Stepped from the bounds' left edge as ever, so every px rounds as it did.
        float px = static_cast<float>(x0) + 0.5f - c.cx;
        for (int x = x0; x < rowX0; ++x) px += 1;
        int first = -1, last = -1;
        for (int x = rowX0; x < rowX1; ++x, px += 1) {
            // Back from the screen into the unturned rectangle, corner at 0, 0.
            const float u = px * cosA + py * sinA + c.w / 2, v = -px * sinA + py * cosA + c.h / 2;
            uint32_t p = 0;
            if (u >= 0 && v >= 0 && u < c.w && v < c.h) {
                int ix = std::min(static_cast<int>(u * kx), c.sw - 1),
                    iy = std::min(static_cast<int>(v * ky), c.sh - 1);
                if (c.flipX) ix = c.sw - 1 - ix;
                if (c.flipY) iy = c.sh - 1 - iy;
                p = c.src[static_cast<std::ptrdiff_t>(c.sy + iy) * c.srcPitch + c.sx + ix];
                if (tinted && p >> 24) p = TintArgbPixel(p, c.tint);
                if (first < 0) first = x - x0;
                last = x - x0;
            }
            row[static_cast<size_t>(x - x0)] = p;
        }
        if (first < 0) continue;
        uint32_t* to = out + static_cast<std::ptrdiff_t>(y) * outPitch + x0;
        if (blend)
            BlendArgbOver(row.data() + first, 0, to + first, 0, last - first + 1, 1);
        else
            std::copy(row.begin() + first, row.begin() + last + 1, to + first);
    }
}

}  // namespace engine
