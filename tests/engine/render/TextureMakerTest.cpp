// Art made off the main thread: an SVG picture rasterised on a worker and kept by the main thread
// is the texture the frame that first draws it would have made, pixel for pixel.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "RenderFixtures.h"
#include "render/SvgRaster.h"
#include "render/Texture.h"
#include "render/TextureMaker.h"

using render_test::SurfaceTarget;

namespace {

// A picture with soft edges and translucency, of its own proportions.
std::string Picture(int w, int h) {
    const std::string sw = std::to_string(w), sh = std::to_string(h);
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + sw + "' height='" + sh + "' viewBox='0 0 " + sw + " " +
           sh + "'><rect x='3' y='2' width='" + std::to_string(w - 9) + "' height='" + std::to_string(h - 7) +
           "' rx='11' fill='#8E8B5A'/><ellipse cx='" + std::to_string(w / 2) + "' cy='" + std::to_string(h / 3) +
           "' rx='" + std::to_string(w / 3) + "' ry='" + std::to_string(h / 5) +
           "' fill='#E8E2C4' opacity='0.6'/><path d='M4," + sh + " L" + sw +
           ",0' stroke='#1E2116' "
           "stroke-width='5' opacity='0.8'/></svg>";
}

std::vector<uint32_t> PixelsOf(const engine::Texture* t) {
    if (!t || !t->pixels()) return {};
    return {t->pixels(), t->pixels() + static_cast<size_t>(t->width()) * static_cast<size_t>(t->height())};
}

// How the frame that first draws SVG art made its texture: rasterised, stretched unblended onto a
// transparent picture of the size asked for, converted and copied into a texture.
std::vector<uint32_t> AsTheFrameMadeIt(engine::TextureCache& cache, const std::string& svg, int w, int h) {
    engine::Texture* t = cache.Generated("frame-made", w, h, [&](SDL_Surface* target) {
        const engine::RWopsPtr in{SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()))};
        const engine::SurfacePtr art{in ? IMG_LoadSizedSVG_RW(in.get(), w, h) : nullptr};
        if (!art) return;
        SDL_SetSurfaceBlendMode(art.get(), SDL_BLENDMODE_NONE);
        SDL_Rect whole{0, 0, target->w, target->h};
        SDL_BlitScaled(art.get(), nullptr, target, &whole);
    });
    std::vector<uint32_t> pixels = PixelsOf(t);
    cache.Remove("frame-made");
    return pixels;
}

class TextureMakerTest : public ::testing::Test {
protected:
    TextureMakerTest() { cache().KeepPixels(true); }
    engine::TextureCache& cache() { return target_.renderer().textures(); }
    // Keeps what the workers finish until nothing waits, for a few seconds at most.
    bool KeepAll(engine::TextureMaker& maker) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!maker.Keep(std::chrono::milliseconds(5))) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    SurfaceTarget target_{108, 192};
};

TEST_F(TextureMakerTest, AWorkersPictureIsTheTextureTheFrameWouldHaveMade) {
    struct Case {
        const char* what;
        std::string svg;
        int w, h;
    };
    const Case cases[] = {
        {"at its own proportions, in several bands of rows", Picture(320, 240), 320, 240},
        {"stretched to other proportions", Picture(100, 100), 180, 60},
    };
    engine::TextureMaker maker(cache());
    maker.SetWorkers(2);
    for (const Case& c : cases)
        maker.Make(c.what, [svg = c.svg, w = c.w, h = c.h] { return engine::RasteriseSvg(svg, w, h); });
    EXPECT_EQ(maker.waiting(), 2u);
    ASSERT_TRUE(KeepAll(maker));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Texture* made = cache().Find(c.what);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->width(), c.w);
        EXPECT_EQ(made->height(), c.h);
        EXPECT_EQ(PixelsOf(made), AsTheFrameMadeIt(cache(), c.svg, c.w, c.h));
    }
}

TEST_F(TextureMakerTest, PaintsOnlyWhatTheCacheLacksAndKeepsWhatAFrameMadeMeanwhile) {
    engine::TextureMaker maker(cache());
    maker.SetWorkers(1);
    std::atomic<int> paints{0};
    auto paint = [&paints](int shade) {
        return [&paints, shade] {
            ++paints;
            engine::ArgbImage image = engine::ArgbImage::Transparent(8, 8);
            SDL_FillRect(image.surface(), nullptr, static_cast<Uint32>(0xFF000000u | shade));
            return image;
        };
    };
    engine::Texture* kept = cache().Put("held", engine::ArgbImage::Transparent(8, 8));
    maker.Make("held", paint(1));
    maker.Make("new", paint(2));
    maker.Make("new", paint(3));
    EXPECT_EQ(maker.waiting(), 1u) << "a key kept or waiting already is not asked for again";
    // A frame that could not wait made it itself; the worker's picture is dropped.
    engine::Texture* meanwhile = cache().Put("new", engine::ArgbImage::Transparent(8, 8));
    ASSERT_TRUE(KeepAll(maker));
    EXPECT_EQ(paints.load(), 1);
    EXPECT_EQ(cache().Find("held"), kept);
    EXPECT_EQ(cache().Find("new"), meanwhile);
}

TEST_F(TextureMakerTest, WithoutWorkersItPaintsWhenKeptAndOffItMakesNothing) {
    engine::TextureMaker atOnce(cache());
    atOnce.SetWorkers(0);
    atOnce.Make("now", [] { return engine::ArgbImage::Transparent(4, 4); });
    EXPECT_FALSE(cache().Has("now")) << "not before it is kept";
    EXPECT_TRUE(atOnce.Keep(std::chrono::microseconds(0)));
    EXPECT_TRUE(cache().Has("now"));

    engine::TextureMaker off(cache());
    EXPECT_FALSE(off.on());
    off.Make("never", [] { return engine::ArgbImage::Transparent(4, 4); });
    EXPECT_EQ(off.waiting(), 0u);
    EXPECT_TRUE(off.Keep(std::chrono::microseconds(0)));
    EXPECT_FALSE(cache().Has("never"));
}

// Two large pictures are never painted side by side (each painting holds copies of its picture,
// and two at once made the scene change's memory peak), while small ones go on beside a large one.
TEST_F(TextureMakerTest, LargePicturesArePaintedOneAtATimeAndSmallOnesBesideThem) {
    engine::TextureMaker maker(cache());
    maker.SetWorkers(3);
    maker.SetLargePixels(1000);
    std::atomic<int> largeNow{0}, mostLarge{0}, smallBesideLarge{0};
    std::atomic<bool> smallDone{false};
    // A large painting lasts until the small one is done (two seconds at most), so the small one
    // meets a large one painting whenever it is let beside it.
    auto large = [&] {
        const int now = ++largeNow;
        for (int most = mostLarge.load(); now > most && !mostLarge.compare_exchange_weak(most, now);) {
        }
        for (int i = 0; i < 200 && !smallDone; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        --largeNow;
        return engine::ArgbImage::Transparent(4, 4);
    };
    auto small = [&] {
        if (largeNow.load() > 0) ++smallBesideLarge;
        smallDone = true;
        return engine::ArgbImage::Transparent(4, 4);
    };
    maker.Make("large 1", large, 1000);
    maker.Make("large 2", large, 5000);
    maker.Make("large 3", large, 1000);
    maker.Make("small", small, 999);
    ASSERT_TRUE(KeepAll(maker));
    EXPECT_EQ(mostLarge.load(), 1);
    EXPECT_EQ(smallBesideLarge.load(), 1) << "the small one is not held back behind the large ones";
    for (const char* key : {"large 1", "large 2", "large 3", "small"}) EXPECT_TRUE(cache().Has(key)) << key;
}

}  // namespace
