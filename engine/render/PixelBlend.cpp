#include "render/PixelBlend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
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
            if (blend) {
                BlendArgbOver(from, 0, out, 0, static_cast<int>(row.size()), 1);
            } else {
                std::copy(from, from + row.size(), out);
            }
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
        if (blend) {
            BlendArgbOver(row.data(), 0, out, 0, static_cast<int>(row.size()), 1);
        } else {
            std::copy(row.begin(), row.end(), out);
        }
    }
}

}  // namespace

void BlendArgbScaled(const ScaledCopy& c, uint32_t* frame, int framePitch, int x0, int y0, int x1, int y1) {
    StretchArgb(c, frame, framePitch, x0, y0, x1, y1, true);
}

void CopyArgbScaled(const ScaledCopy& c, uint32_t* out, int outPitch, int x0, int y0, int x1, int y1) {
    StretchArgb(c, out, outPitch, x0, y0, x1, y1, false);
}

namespace {

// What every row of one turned copy shares.
struct Turn {
    const RotatedCopy* c;
    float cosA, sinA;
    float kx, ky;  // source pixels per output pixel along the rectangle's own axes
    bool tinted;
    int x0;            // the bounds' left edge, clipped
    const float* pxs;  // from there on, each pixel centre's x from the rectangle's centre
};

// A row of pixels kept between calls (no allocation per sprite), with eight to spare.
uint32_t* RowBuffer(size_t width) {
    thread_local std::vector<uint32_t> row;
    if (row.size() < width + 8) row.resize(width + 8);
    return row.data();
}

// The rows of a turned copy within the clip: row(turn, y, py, from, to) for the part of row y that
// the rectangle can reach, from and to counted from the bounds' left edge.
template <class Row>
__attribute__((always_inline)) inline void TurnRows(const RotatedCopy& c, int x0, int y0, int x1, int y1, Row&& row) {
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
    // px stepped from the bounds' left edge as ever, the same on every row, so every px rounds as
    // it always did; eight to spare for the wide rows.
    thread_local std::vector<float> pxs;
    const auto width = static_cast<size_t>(x1 - x0);
    if (pxs.size() < width + 8) pxs.resize(width + 8);
    float px = static_cast<float>(x0) + 0.5f - c.cx;
    for (size_t i = 0; i < width + 8; ++i, px += 1) pxs[i] = px;
    const Turn turn{.c = &c,
                    .cosA = cosA,
                    .sinA = sinA,
                    .kx = static_cast<float>(c.sw) / c.w,
                    .ky = static_cast<float>(c.sh) / c.h,
                    .tinted = c.tint != 0xFFFFFFFFu,
                    .x0 = x0,
                    .pxs = pxs.data()};
    // Where along a row px (from the centre) the turned rectangle can lie: u in [0, w) bounds px by
    // cosA, v in [0, h) by -sinA. Two pixels of slack each side, and the exact test per pixel,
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
        row(turn, y, py, rowX0 - x0, rowX1 - x0);
    }
}

// The pixels of row[from, to); first and last become the first and last pixel inside the
// rectangle, and stay as they are when none is. Pixels outside it are 0.
void TurnRowNarrow(const Turn& t, float py, int from, int to, uint32_t* row, int& first, int& last) {
    const RotatedCopy& c = *t.c;
    for (int i = from; i < to; ++i) {
        // Back from the screen into the unturned rectangle, corner at 0, 0.
        const float px = t.pxs[i];
        const float u = px * t.cosA + py * t.sinA + c.w / 2, v = -px * t.sinA + py * t.cosA + c.h / 2;
        uint32_t p = 0;
        if (u >= 0 && v >= 0 && u < c.w && v < c.h) {
            int ix = std::min(static_cast<int>(u * t.kx), c.sw - 1),
                iy = std::min(static_cast<int>(v * t.ky), c.sh - 1);
            if (c.flipX) ix = c.sw - 1 - ix;
            if (c.flipY) iy = c.sh - 1 - iy;
            p = c.src[static_cast<std::ptrdiff_t>(c.sy + iy) * c.srcPitch + c.sx + ix];
            if (t.tinted && p >> 24) p = TintArgbPixel(p, c.tint);
            if (first < 0) first = i;
            last = i;
        }
        row[i] = p;
    }
}

// A row turned a pixel at a time into a row buffer, then blended or stored from its first to its
// last pixel inside the rectangle.
void DrawTurnedNarrow(const RotatedCopy& c, uint32_t* out, int outPitch, int x0, int y0, int x1, int y1, bool blend) {
    TurnRows(c, x0, y0, x1, y1, [&](const Turn& t, int y, float py, int from, int to) {
        uint32_t* row = RowBuffer(static_cast<size_t>(x1 - x0));
        int first = -1, last = -1;
        TurnRowNarrow(t, py, from, to, row, first, last);
        if (first < 0) return;
        uint32_t* at = out + static_cast<std::ptrdiff_t>(y) * outPitch + t.x0;
        if (blend) {
            BlendArgbOver(row + first, 0, at + first, 0, last - first + 1, 1);
        } else {
            std::copy(row + first, row + last + 1, at + first);
        }
    });
}

#if defined(KESTRAVA_WIDE_BLEND)
// Div255(p * t) per 16-bit channel; at most 255 * 255 + 128 + 254, so nothing overflows.
__attribute__((target("avx2"))) inline __m256i TintHalf8(__m256i pc, __m256i tc) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(pc, tc), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// TintArgbPixel on eight pixels, clear ones left as they are.
__attribute__((target("avx2"))) inline __m256i Tint8(__m256i p, __m256i tint) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = TintHalf8(_mm256_unpacklo_epi8(p, zero), _mm256_unpacklo_epi8(tint, zero));
    const __m256i hi = TintHalf8(_mm256_unpackhi_epi8(p, zero), _mm256_unpackhi_epi8(tint, zero));
    const __m256i clear =
        _mm256_cmpeq_epi32(_mm256_and_si256(p, _mm256_set1_epi32(static_cast<int>(0xFF000000u))), zero);
    return _mm256_blendv_epi8(_mm256_packus_epi16(lo, hi), p, clear);
}

// TurnRowNarrow eight pixels a step, each with its float operations in the same order (this file
// is built without contraction into fused multiply-adds, and the avx2 target has none), so every
// u and v, and so every pixel, is the same. block(i, p, inside, bits) takes pixels i to i + 7:
// 0 where outside the rectangle or past to, as the inside mask and its bits say.
template <class Block>
__attribute__((target("avx2"), always_inline)) inline void TurnRowWide(const Turn& t, float py, int from, int to,
                                                                       Block&& block) {
    const RotatedCopy& c = *t.c;
    const __m256 cosA = _mm256_set1_ps(t.cosA), sinA = _mm256_set1_ps(t.sinA);
    const __m256 uRow = _mm256_set1_ps(py * t.sinA), vRow = _mm256_set1_ps(py * t.cosA);
    const __m256 halfW = _mm256_set1_ps(c.w / 2), halfH = _mm256_set1_ps(c.h / 2);
    const __m256 w = _mm256_set1_ps(c.w), h = _mm256_set1_ps(c.h), kx = _mm256_set1_ps(t.kx), ky = _mm256_set1_ps(t.ky),
                 zero = _mm256_setzero_ps(), sign = _mm256_set1_ps(-0.f);
    const __m256i lastX = _mm256_set1_epi32(c.sw - 1), lastY = _mm256_set1_epi32(c.sh - 1);
    const __m256i pitch = _mm256_set1_epi32(c.srcPitch), lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i tint = _mm256_set1_epi32(static_cast<int>(c.tint));
    const int* base = reinterpret_cast<const int*>(c.src + static_cast<std::ptrdiff_t>(c.sy) * c.srcPitch + c.sx);
    for (int i = from; i < to; i += 8) {
        const __m256 x = _mm256_loadu_ps(t.pxs + i);
        const __m256 u = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(x, cosA), uRow), halfW);
        const __m256 v = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_xor_ps(x, sign), sinA), vRow), halfH);
        const __m256 inside =
            _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(u, zero, _CMP_GE_OQ), _mm256_cmp_ps(v, zero, _CMP_GE_OQ)),
                          _mm256_and_ps(_mm256_cmp_ps(u, w, _CMP_LT_OQ), _mm256_cmp_ps(v, h, _CMP_LT_OQ)));
        const __m256i in =
            _mm256_and_si256(_mm256_castps_si256(inside), _mm256_cmpgt_epi32(_mm256_set1_epi32(to - i), lanes));
        const int bits = _mm256_movemask_ps(_mm256_castsi256_ps(in));
        if (bits == 0) {
            block(i, _mm256_setzero_si256(), in, 0);
            continue;
        }
        // Outside lanes convert to anything; the gather leaves them 0.
        __m256i ix = _mm256_min_epi32(_mm256_cvttps_epi32(_mm256_mul_ps(u, kx)), lastX);
        __m256i iy = _mm256_min_epi32(_mm256_cvttps_epi32(_mm256_mul_ps(v, ky)), lastY);
        if (c.flipX) ix = _mm256_sub_epi32(lastX, ix);
        if (c.flipY) iy = _mm256_sub_epi32(lastY, iy);
        const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(iy, pitch), ix);
        __m256i p = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), base, at, in, 4);
        if (t.tinted) p = Tint8(p, tint);
        block(i, p, in, bits);
    }
}

// Blended straight into the frame. A pixel outside the rectangle is 0 and blends to what was
// there, so each block is blended whole, as BlendRowsWide would blend it; only the last block of
// a row, which may reach past the clip, keeps to its pixels inside.
struct WideBlendRow {
    uint32_t* out;
    int outPitch;
    __attribute__((target("avx2"))) void operator()(const Turn& t, int y, float py, int from, int to) const {
        uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * outPitch + t.x0;
        const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
        TurnRowWide(
            t, py, from, to, [&](int i, __m256i p, __m256i in, int bits) __attribute__((target("avx2"))) {
                const __m256i alpha = _mm256_and_si256(p, alphaMask);
                if (bits == 0 || _mm256_testz_si256(alpha, alpha)) return;
                __m256i* d = reinterpret_cast<__m256i*>(row + i);
                if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaMask)) == -1) {
                    _mm256_storeu_si256(d, p);  // all eight solid, so all inside
                } else if (i + 8 <= to) {
                    _mm256_storeu_si256(d, Blend8(p, _mm256_loadu_si256(d)));
                } else {
                    int* at = reinterpret_cast<int*>(row + i);
                    _mm256_maskstore_epi32(at, in, Blend8(p, _mm256_maskload_epi32(at, in)));
                }
            });
    }
};

// Stored into a row buffer, then copied from the first to the last pixel inside the rectangle.
struct WideStoreRow {
    uint32_t* out;
    int outPitch;
    uint32_t* buffer;
    __attribute__((target("avx2"))) void operator()(const Turn& t, int y, float py, int from, int to) const {
        int first = -1, last = -1;
        TurnRowWide(
            t, py, from, to, [&](int i, __m256i p, __m256i, int bits) __attribute__((target("avx2"))) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(buffer + i), p);
                if (bits == 0) return;
                if (first < 0) first = i + __builtin_ctz(static_cast<unsigned>(bits));
                last = i + 31 - __builtin_clz(static_cast<unsigned>(bits));
            });
        if (first < 0) return;
        uint32_t* at = out + static_cast<std::ptrdiff_t>(y) * outPitch + t.x0;
        std::copy(buffer + first, buffer + last + 1, at + first);
    }
};

__attribute__((target("avx2"))) void DrawTurnedWide(const RotatedCopy& c, uint32_t* out, int outPitch, int x0, int y0,
                                                    int x1, int y1, bool blend) {
    if (blend) {
        TurnRows(c, x0, y0, x1, y1, WideBlendRow{out, outPitch});
    } else {
        TurnRows(c, x0, y0, x1, y1, WideStoreRow{out, outPitch, RowBuffer(static_cast<size_t>(std::max(x1 - x0, 0)))});
    }
}
#endif

}  // namespace

void DrawArgbRotated(const RotatedCopy& c, uint32_t* out, int outPitch, int x0, int y0, int x1, int y1, bool blend) {
#if defined(KESTRAVA_WIDE_BLEND)
    // The wide rows gather with 32-bit offsets from the rectangle's corner.
    if (CpuHasAvx2() && c.sh > 0 && c.sw > 0 &&
        int64_t{c.sh - 1} * c.srcPitch + c.sw - 1 <= std::numeric_limits<int32_t>::max()) {
        DrawTurnedWide(c, out, outPitch, x0, y0, x1, y1, blend);
        return;
    }
#endif
    DrawTurnedNarrow(c, out, outPitch, x0, y0, x1, y1, blend);
}

void DrawArgbRotatedNarrow(const RotatedCopy& c, uint32_t* out, int outPitch, int x0, int y0, int x1, int y1,
                           bool blend) {
    DrawTurnedNarrow(c, out, outPitch, x0, y0, x1, y1, blend);
}

}  // namespace engine
