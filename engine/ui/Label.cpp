/*
 * Lays out marked-up text in a box, bakes it into one texture and answers where its lines and
 * links are. Shaped parses the text, wraps it and picks the font size, and caches the result in
 * shape_; Draw, LineRect and LinkAt all start from it. Draw bakes a new texture when something
 * visible in it has changed, and otherwise reuses texture_ as described by raster_. Layout is in
 * canvas units and painting in pixels, with scale as pixels per unit. Queries use lastScale_, the
 * scale of the latest draw, so they agree with what is shown.
 */
#include "ui/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/SdlPtr.h"
#include "render/Texture.h"
#include "ui/FontLibrary.h"
#include "ui/TextUnderlays.h"
#include "ui/UiDrawContext.h"

namespace engine {

namespace {

// Where shrinking stops. A fontSize already below it is used as it is.
constexpr int kSmallestSize = 8;

// The share of a line's free width that goes on its left: 0, a half or 1.
float Column(Label::Align a) {
    switch (a) {
        case Label::Align::TopLeft:
        case Label::Align::Left:
        case Label::Align::BottomLeft:
            return 0;
        case Label::Align::TopRight:
        case Label::Align::Right:
        case Label::Align::BottomRight:
            return 1;
        default:
            return 0.5f;
    }
}

// The same for the block of lines: the share of the free height that goes above it.
float Row(Label::Align a) {
    switch (a) {
        case Label::Align::TopLeft:
        case Label::Align::Top:
        case Label::Align::TopRight:
            return 0;
        case Label::Align::BottomLeft:
        case Label::Align::Bottom:
        case Label::Align::BottomRight:
            return 1;
        default:
            return 0.5f;
    }
}

int PixelSize(int size, float scale) {
    // Size 30 at scale 0.5 opens a 15 pixel font; a very small scale still yields 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

int TextWidth(TTF_Font* font, std::string_view s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    // SDL_ttf wants a terminated string, which a view into the middle of the text is not.
    const std::string copy(s);
    TTF_SizeUTF8(font, copy.c_str(), &w, &h);
    return w;
}

Uint8 Byte(float v) {
    // Clamped first, because a value outside 0 to 1 would wrap around in eight bits; 0.5 becomes
    // 128.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

}  // namespace

Label::Label() = default;
Label::~Label() = default;

std::string Label::StripMarkup(std::string_view t) {
    return TextMarkup::Parse(t).plain;
}

std::string Label::plainText() const {
    return StripMarkup(text);
}

TextLayout::Measure Label::MeasureAt(int size, float scale) const {
    TTF_Font* font = engine().service<FontLibrary>().Get(bold, PixelSize(size, scale));
    // The font measures in pixels, and dividing by scale brings the width back to canvas units for
    // the layout. The captured pointer belongs to the FontLibrary.
    return [font, scale](std::string_view s) { return static_cast<float>(TextWidth(font, s)) / scale; };
}

const Label::Shape& Label::Shaped(float scale) const {
    const RectF box = rect();
    Shape& s = shape_;
    // The key holds what the layout depends on, so a new input must be added both to this test and
    // to the assignments below, or a stale layout is returned. Alignment is left out because it is
    // applied later, by LineX and BlockY.
    if (s.scale == scale && s.text == text && s.fontSize == fontSize && s.bold == bold && s.wrap == wrap &&
        s.shrink == shrinkToFit && s.boxW == box.w && s.boxH == box.h) {
        return s;
    }
    s.text = text;
    s.fontSize = fontSize;
    s.bold = bold;
    s.wrap = wrap;
    s.shrink = shrinkToFit;
    s.boxW = box.w;
    s.boxH = box.h;
    s.scale = scale;
    s.markup = TextMarkup::Parse(text);
    int size = std::max(1, fontSize);
    // Wrapping depends on the size, so the text is laid out afresh at each size until it fits.
    while (true) {
        TTF_Font* font = engine().service<FontLibrary>().Get(bold, PixelSize(size, scale));
        const float lineHeight = static_cast<float>(TTF_FontLineSkip(font)) / scale;
        s.layout = TextLayout::Build(s.markup.plain, box.w, wrap, lineHeight, MeasureAt(size, scale));
        s.size = size;
        if (!shrinkToFit || size <= kSmallestSize || s.layout.FitsIn(box.w, box.h)) break;
        // Large sizes drop by 2 and small ones by 1: 28 goes to 26, 24, 23 and on down to 8.
        size = std::max(kSmallestSize, size - (size > 24 ? 2 : 1));
    }
    return s;
}

int Label::shownFontSize() const {
    // Usually answered from the cache that the last draw filled.
    return Shaped(lastScale_).size;
}

size_t Label::lineCount() const {
    return Shaped(lastScale_).layout.lines.size();
}

float Label::LineX(const TextLayout::Line& line, float boxW) const {
    // In a box of 300 a line of 100 starts at 0, 100 or 200. A centred line wider than the box
    // starts left of it, at a negative x.
    return (boxW - line.width) * Column(alignment);
}

float Label::BlockY(float blockH, float boxH) const {
    // Text taller than the box likewise runs over the top when aligned to the bottom, and over
    // both edges when centred.
    return (boxH - blockH) * Row(alignment);
}

RectF Label::LineRect(size_t index) const {
    const Shape& s = Shaped(lastScale_);
    // An index past the last line gives an empty rect.
    if (index >= s.layout.lines.size()) return {};
    const RectF box = rect();
    const auto& line = s.layout.lines[index];
    const float top = box.y + BlockY(s.layout.height(), box.h) + s.layout.lineHeight * static_cast<float>(index);
    return {box.x + LineX(line, box.w), top, line.width, s.layout.lineHeight};
}

std::optional<std::string> Label::LinkAt(Vec2 p) const {
    const Shape& s = Shaped(lastScale_);
    if (s.markup.links.empty()) return std::nullopt;
    const auto measure = MeasureAt(s.size, lastScale_);
    const std::string_view plain = s.markup.plain;
    for (size_t i = 0; i < s.layout.lines.size(); ++i) {
        const RectF lr = LineRect(i);
        // The bottom edge is excluded, so a point between two lines belongs to the lower one.
        if (p.y < lr.y || p.y >= lr.y + lr.h) continue;
        const auto& line = s.layout.lines[i];
        for (const auto& link : s.markup.links) {
            // Narrows the link to this line's bytes. A link wrapped over two lines is thus tested
            // once on each, and a >= b means that no part of it lies here.
            const size_t a = std::max(link.begin, line.begin), b = std::min(link.end, line.end);
            if (a >= b) continue;
            // The text before the link is measured from the start of the line, the same way Draw
            // places its runs, so the tap area matches the painted glyphs.
            const float xa = lr.x + measure(plain.substr(line.begin, a - line.begin));
            const float xb = lr.x + measure(plain.substr(line.begin, b - line.begin));
            if (p.x >= xa && p.x < xb) return link.id;
        }
    }
    return std::nullopt;
}

void Label::OnDestroy() {
    // With texture_ empty the comparison in Draw fails, so raster_ needs no reset.
    texture_.reset();
}

void Label::Draw(UiDrawContext& ctx) {
    Renderer& r = ctx.renderer();
    // Layout and the texture's rect divide by scale, so a renderer without a positive one is
    // treated as 1.
    const float scale = r.scale() > 0 ? r.scale() : 1;
    lastScale_ = scale;
    const Shape& s = Shaped(scale);
    const RectF box = rect();
    if (s.markup.plain.empty() || s.layout.widest <= 0 || color.a <= 0) return;

    // The underlays are compared in place and copied only when the text is rasterised again.
    Raster want{s.markup.plain, s.size, bold,          color.r, color.g,   color.b, linkColor.r, linkColor.g,
                linkColor.b,    {},     underlayColor, scale,   alignment, box.w,   box.h,       {}};
    // The box's size counts but its position does not, so a label that merely moves keeps its
    // texture; raster_.local is relative to the box for that reason. The text's alpha is absent
    // too, while that of underlayColor is baked in and so compared.
    const bool same = texture_ && raster_.text == want.text && raster_.size == want.size && raster_.bold == want.bold &&
                      raster_.r == want.r && raster_.g == want.g && raster_.b == want.b && raster_.lr == want.lr &&
                      raster_.lg == want.lg && raster_.lb == want.lb && raster_.underlays == underlays &&
                      raster_.underlayColor == want.underlayColor && raster_.scale == want.scale &&
                      raster_.alignment == want.alignment && raster_.boxW == want.boxW && raster_.boxH == want.boxH;
    if (!same) {
        TTF_Font* font = engine().service<FontLibrary>().Get(bold, PixelSize(s.size, scale));
        const auto& lines = s.layout.lines;
        const float blockY = BlockY(s.layout.height(), box.h);
        // The range starts inside out so that the first line with a width sets it. Centred lines
        // of 100 and 60 in a box of 300 give 100 to 200, and the texture is that wide instead of
        // the whole box.
        float left = box.w, right = 0;
        for (const auto& line : lines) {
            if (line.width <= 0) continue;
            left = std::min(left, LineX(line, box.w));
            right = std::max(right, LineX(line, box.w) + line.width);
        }
        // Glyph positions are rounded to whole pixels, and the extra column leaves room for that.
        const int pw = std::max(1, static_cast<int>(std::ceil((right - left) * scale)) + 1);
        const int ph = std::max(1, static_cast<int>(std::ceil(s.layout.height() * scale)));
        // The text's lines in a base and a link colour on a surface of their own.
        auto paint = [&](Color baseColor, Color linkColour, Uint8 alpha) {
            SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888)};
            // A null surface makes Draw return before texture_ and raster_ are touched, so the
            // next draw tries again.
            if (!surface) return surface;
            // Transparent pixels carry the text colour so blended glyph edges keep it.
            SDL_FillRect(surface.get(), nullptr,
                         SDL_MapRGBA(surface->format, Byte(baseColor.r), Byte(baseColor.g), Byte(baseColor.b), 0));
            const SDL_Color base{Byte(baseColor.r), Byte(baseColor.g), Byte(baseColor.b), alpha};
            const SDL_Color link{Byte(linkColour.r), Byte(linkColour.g), Byte(linkColour.b), alpha};
            const std::string_view plain = s.markup.plain;
            for (size_t i = 0; i < lines.size(); ++i) {
                const auto& line = lines[i];
                const int y = static_cast<int>(std::lround(s.layout.lineHeight * static_cast<float>(i) * scale));
                // Measured from the texture's left edge, which is the leftmost line's start and
                // not the box's.
                const float lineLeft = (LineX(line, box.w) - left) * scale;
                size_t pos = line.begin;
                while (pos < line.end) {
                    // A run is a stretch that is all link (one link) or all plain text.
                    const TextMarkup::Link* here = s.markup.LinkAtByte(pos);
                    size_t end = line.end;
                    if (here) {
                        end = std::min(end, here->end);
                    } else {
                        // Plain text runs up to the nearest link that starts later, or to the end
                        // of the line. With bytes 0 to 20 and a link at 5 to 9, the runs are 0 to
                        // 5, 5 to 9 and 9 to 20.
                        for (const auto& l : s.markup.links) {
                            if (l.begin > pos) end = std::min(end, l.begin);
                        }
                    }
                    const std::string run(plain.substr(pos, end - pos));
                    if (const SurfacePtr glyphs{TTF_RenderUTF8_Blended(font, run.c_str(), here ? link : base)}) {
                        // Measuring the whole text before the run, instead of adding up the widths
                        // of earlier runs, keeps rounding errors from piling up. The width is
                        // already in pixels, so it is not scaled.
                        const int x = static_cast<int>(std::lround(
                            lineLeft +
                            static_cast<float>(TextWidth(font, plain.substr(line.begin, pos - line.begin)))));
                        SDL_Rect at{x, y, glyphs->w, glyphs->h};
                        // Blending keeps the previous run's pixels where the glyph boxes overlap;
                        // a plain copy would overwrite them with transparent ones.
                        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
                        SDL_BlitSurface(glyphs.get(), nullptr, surface.get(), &at);
                    }
                    pos = end;
                }
            }
            return surface;
        };
        // The text's own alpha is applied when it is drawn, so a fading label keeps its texture.
        SurfacePtr surface = paint(color, linkColor, 255);
        if (!surface) return;
        SDL_Point origin{0, 0};
        if (!underlays.empty()) {
            std::vector<SDL_Point> offsets;
            for (const Vec2 o : underlays) {
                // Offsets are given in canvas units and baked in pixels, so they grow with the
                // scale as the glyphs do.
                offsets.push_back(
                    {static_cast<int>(std::lround(o.x * scale)), static_cast<int>(std::lround(o.y * scale))});
            }
            // Links take the underlay colour too, so the layer beneath the text has a single
            // colour.
            const SurfacePtr dark = paint(underlayColor, underlayColor, Byte(underlayColor.a));
            if (!dark) return;
            surface = BakeTextUnderlays(surface.get(), dark.get(), offsets, origin);
            if (!surface) return;
        }
        texture_ = r.CreateTexture(surface.get());
        r.CountTextRender();
        // Back in canvas units, relative to the box. The origin is subtracted so the text stays
        // where it was laid out when underlays widen the surface: an origin of 4 pixels at scale 2
        // moves the rect 2 units left.
        want.local = {left - static_cast<float>(origin.x) / scale, blockY - static_cast<float>(origin.y) / scale,
                      static_cast<float>(surface->w) / scale, static_cast<float>(surface->h) / scale};
        want.underlays = underlays;
        // Stored together with the new texture, after the early returns, so raster_ describes the
        // texture last baked.
        raster_ = std::move(want);
    }
    // Without a texture nothing is drawn, and the next draw bakes again.
    if (!texture_) return;
    const RectF dst{box.x + raster_.local.x, box.y + raster_.local.y, raster_.local.w, raster_.local.h};
    // The colours are already in the texture, so the tint is white and carries just the label's
    // alpha.
    r.DrawTexture(*texture_, dst, Color{1, 1, 1, color.a});
}

}  // namespace engine
