/*
 * Draws the white rounded-rectangle art and dresses images and labels in the shared look.
 * MakePanel goes through MakeRounded, which stores a generator on the image; when that runs, it
 * reaches Rounded, whose pixels get their alpha from Coverage. The pixels are plain white, so one
 * texture per radius serves every tint.
 */
#include "ui/UiStyle.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "render/Renderer.h"
#include "render/TextureCache.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace engine {

namespace {

// Coverage of pixel (x, y) by a rounded rect of size n x n with corner radius rad (4x4 samples
// per pixel for smooth edges).
float Coverage(int x, int y, int n, float rad) {
    // Clamping a sample to the inner box finds the nearest point of that box, so only the corners
    // are cut by the circle; beside a straight edge the distance stays within rad. n must be at
    // least 2 * rad, or the clamp bounds cross.
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4;
            const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4;
            const float cx = std::clamp(px, rad, static_cast<float>(n) - rad);
            const float cy = std::clamp(py, rad, static_cast<float>(n) - rad);
            const float dx = px - cx, dy = py - cy;
            if (dx * dx + dy * dy <= rad * rad) ++inside;
        }
    }
    return static_cast<float>(inside) / 16.f;
}

Texture* Rounded(Renderer& r, int radius) {
    radius = std::max(1, radius);
    // Two corners plus a flat band of 4 pixels: radius 24 gives 52.
    const int n = radius * 2 + 4;
    return r.textures().Generated("ui/rounded/" + std::to_string(radius), n, n, [=](SDL_Surface* s) {
        SDL_LockSurface(s);
        for (int y = 0; y < n; ++y) {
            // Rows are found through pitch because a surface may pad them.
            auto* row =
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y * s->pitch));
            for (int x = 0; x < n; ++x) {
                const float a = Coverage(x, y, n, static_cast<float>(radius));
                row[x] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(std::lround(a * 255)));
            }
        }
        SDL_UnlockSurface(s);
    });
}

}  // namespace

Texture* UiStyle::RoundedTexture(Renderer& r, int radius) {
    return Rounded(r, radius);
}

void UiStyle::MakeRounded(Image& image, Color color, int radius) {
    image.sprite.clear();
    image.generated = [radius](Renderer& r) { return RoundedTexture(r, radius); };
    // Radius 24 gives 25, so each border also takes one flat pixel and the curve is never
    // stretched.
    const float border = static_cast<float>(radius + 1);  // leaves a 2-pixel middle to stretch
    image.slice = Image::Slice{border, border, border, border, 1};
    image.color = color;
}

void UiStyle::MakePanel(Image& image, Color color) {
    MakeRounded(image, color);
}

void UiStyle::MakeButtonLabel(Label& label) {
    label.bold = true;
    label.fontSize = kButtonTextSize;
    label.color = kText;
    label.alignment = Label::Align::Center;
}

}  // namespace engine
