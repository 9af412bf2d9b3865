/*
 * Runs the texture cache against a real renderer: bitmaps and SVG files loaded from a fresh
 * directory, art painted by key, and textures let go when too many bytes are held. The first
 * fixture collects the log's error entries, so tests can count reports as well as look at returned
 * pointers. The budget fixture adds square art of one fixed size and counts paintings per key,
 * which tells a kept texture from one painted again. Frames are imitated by calling NextPass by
 * hand, and the order of Find, Generated and NextPass calls decides which texture is the least
 * recently used.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "RenderFixtures.h"
#include "render/ArgbImage.h"
#include "render/Texture.h"

using render_test::SurfaceTarget;

namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    // Only Error entries are collected, so other log lines cannot upset the counts. The echo is
    // off because several tests provoke errors on purpose.
    TextureCacheTest() {
        dir_ = testing_support::FreshDataDir("textures");
        errors_ = target_.log().Subscribe([this](const engine::LogEntry& e) {
            if (e.type == engine::LogType::Error) errorTexts_.push_back(e.text);
        });
        target_.log().SetEchoToStderr(false);
        cache().SetRoot(dir_);
    }
    // This body runs before the members are destroyed, so the files go while the cache still
    // exists; nothing may load from dir_ after it.
    ~TextureCacheTest() override { std::filesystem::remove_all(dir_); }

    engine::TextureCache& cache() { return target_.renderer().textures(); }

    // The ASSERT returns from this helper only, not from the test that called it: after a failed
    // save the test goes on and its Load fails too.
    void WritePng(const std::string& name, int w, int h) {
        const engine::SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)};
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
        ASSERT_EQ(IMG_SavePNG(s.get(), (dir_ / name).c_str()), 0) << IMG_GetError();
    }
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before a test loads it. Its natural size is 20 x 10.
    void WriteSvg(const std::string& name) {
        std::ofstream(dir_ / name)
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
            << R"(<rect width="20" height="10" fill="#4E6B3A"/></svg>)";
    }

    SurfaceTarget target_{108, 192};
    std::filesystem::path dir_;
    std::vector<std::string> errorTexts_;
    // Declared last and so destroyed first: the callback writes to errorTexts_, which must outlive
    // the subscription.
    engine::Connection errors_;
};

// 12 x 7 is not square, so width and height taken the wrong way round would show.
TEST_F(TextureCacheTest, PngLoadsOnceWhateverSizeIsAsked) {
    WritePng("hull.png", 12, 7);
    engine::Texture* a = cache().Load("hull.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width(), 12);
    EXPECT_EQ(a->height(), 7);
    EXPECT_EQ(cache().Load("hull.png"), a);
    EXPECT_EQ(cache().Load("hull.png", 64, 64), a) << "bitmaps are not re-read per size";
    EXPECT_EQ(cache().Load(dir_ / "hull.png"), a) << "an absolute path names the same file";
    EXPECT_TRUE(errorTexts_.empty());
}

// For SVG the size asked for is part of what identifies a texture: 200 x 100 gives a second one
// beside the natural 20 x 10, and asking for it again finds that same one.
TEST_F(TextureCacheTest, SvgIsRasterisedAtTheAskedSize) {
    WriteSvg("turret.svg");
    engine::Texture* natural = cache().Load("turret.svg");
    ASSERT_NE(natural, nullptr);
    EXPECT_EQ(natural->width(), 20);
    EXPECT_EQ(natural->height(), 10);

    engine::Texture* big = cache().Load("turret.svg", 200, 100);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->width(), 200);
    EXPECT_EQ(big->height(), 100);
    EXPECT_NE(big, natural);
    EXPECT_EQ(cache().Load("turret.svg", 200, 100), big);
    EXPECT_TRUE(errorTexts_.empty());
}

TEST_F(TextureCacheTest, MissingFileGivesNullAndOneError) {
    // The SVG is asked for at widths 32, 33 and 34, so an error remembered per size instead of per
    // file would be logged three times. Six failed loads must leave two entries.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cache().Load("art/nothing.png"), nullptr);
        EXPECT_EQ(cache().Load("art/nothing.svg", 32 + i, 32), nullptr);
    }
    ASSERT_EQ(errorTexts_.size(), 2u) << "one per missing file";
    EXPECT_NE(errorTexts_[0].find("nothing.png"), std::string::npos) << errorTexts_[0];
    EXPECT_NE(errorTexts_[1].find("nothing.svg"), std::string::npos) << errorTexts_[1];
}

TEST_F(TextureCacheTest, NotAnImageIsAnErrorToo) {
    std::ofstream(dir_ / "broken.png") << "this is not a png";
    EXPECT_EQ(cache().Load("broken.png"), nullptr);
    EXPECT_EQ(errorTexts_.size(), 1u);
}

TEST_F(TextureCacheTest, GeneratedArtIsPaintedOncePerKey) {
    int paints = 0;
    auto paint = [&](SDL_Surface* s) {
        ++paints;
        EXPECT_EQ(s->w, 16);
        EXPECT_EQ(s->h, 8);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    };
    engine::Texture* a = cache().Generated("art/star", 16, 8, paint);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache().Generated("art/star", 16, 8, paint), a);
    EXPECT_EQ(cache().Find("art/star"), a);
    EXPECT_EQ(paints, 1);

    // From here on the old pointer is not used. The next texture is checked for null only, since
    // it could be given the same address; the paint count proves it is new.
    cache().Remove("art/star");
    EXPECT_EQ(cache().Find("art/star"), nullptr);
    ASSERT_NE(cache().Generated("art/star", 16, 8, paint), nullptr);
    EXPECT_EQ(paints, 2);
}

// Art drawn by code the cache may let go of, the way the game's is: each a plain colour.
class TextureBudgetTest : public TextureCacheTest {
protected:
    static constexpr int kSide = 80;  // larger than the tiny textures that keep a copy of their pixels
    // 80 * 80 * 4 = 25600 bytes. The budgets below are multiples of this, so each reads as a
    // number of textures.
    static constexpr int64_t kBytes = int64_t{kSide} * kSide * 4;
    // Red comes from the key's length, 40 for "a" and 80 for "bb", so these differ in their
    // pixels; from seven letters on it wraps in the cast to Uint8. The painter holds key by
    // reference and must run before Art returns.
    engine::Texture* Art(const std::string& key) {
        return cache().Generated(key, kSide, kSide, [&](SDL_Surface* s) {
            ++paints[key];
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, static_cast<Uint8>(key.size() * 40), 90, 200, 255));
        });
    }
    std::map<std::string, int> paints;
};

TEST_F(TextureBudgetTest, OverTheBudgetTheLeastRecentlyUsedGoFirst) {
    cache().SetByteBudget(3 * kBytes);
    cache().NextPass();
    Art("a");
    Art("bb");
    Art("ccc");
    cache().NextPass();
    // Only "bb" is left with its last use in the first pass. "dddd" then makes 102400 bytes
    // against a budget of 76800, so one texture has to go.
    cache().Find("ccc");
    cache().Find("a");
    cache().NextPass();
    Art("dddd");
    EXPECT_EQ(cache().bytes(), 4 * kBytes) << "a pass may go over; the next one lets go";
    cache().NextPass();
    EXPECT_FALSE(cache().Has("bb")) << "used longest ago";
    for (const char* kept : {"a", "ccc", "dddd"}) EXPECT_TRUE(cache().Has(kept)) << kept;
    EXPECT_EQ(cache().bytes(), 3 * kBytes);
}

TEST_F(TextureBudgetTest, NeverLetsGoOfWhatTheLastPassUsed) {
    cache().SetByteBudget(kBytes);
    cache().NextPass();
    engine::Texture* a = Art("a");
    engine::Texture* b = Art("bb");
    cache().NextPass();
    // Both drawn by the frame just recorded: a frame drawing them again must find them.
    EXPECT_EQ(cache().Find("a"), a);
    EXPECT_EQ(cache().Find("bb"), b);
    // The pass ending here used both, so both stay although they hold twice the budget. The next
    // one uses "bb" alone, and "a" goes when it ends.
    cache().NextPass();
    cache().Find("bb");
    cache().NextPass();
    EXPECT_FALSE(cache().Has("a"));
    EXPECT_TRUE(cache().Has("bb"));
}

TEST_F(TextureBudgetTest, ArtMadeAheadStaysUntilAFrameHasDrawnIt) {
    cache().SetByteBudget(kBytes);
    cache().NextPass();
    Art("a");
    engine::ArgbImage image = engine::ArgbImage::Transparent(kSide, kSide);
    // The last argument marks the picture as made ahead. With "a" it holds twice the budget, and
    // through three passes that draw neither, "a" is the one to go. Find ends the protection.
    cache().Put("ahead", std::move(image), true);
    for (int pass = 0; pass < 3; ++pass) cache().NextPass();
    EXPECT_FALSE(cache().Has("a"));
    EXPECT_TRUE(cache().Has("ahead")) << "the scene it was made for has not drawn it yet";
    cache().Find("ahead");
    Art("bb");
    cache().NextPass();
    cache().Find("bb");
    cache().NextPass();
    EXPECT_FALSE(cache().Has("ahead")) << "drawn once, it is as any other";
}

TEST_F(TextureBudgetTest, ALookLetGoIsMadeAgainTheSame) {
    cache().KeepPixels(true);  // to compare them; each texture holds twice the bytes then
    // With pixels kept, a texture counts 51200 bytes, so this budget has room for just one.
    cache().SetByteBudget(2 * kBytes);
    engine::Texture* first = Art("a");
    // The id and the pixels are copied now because first must not be read once the cache has let
    // the texture go.
    const uint64_t firstId = first->id();
    const std::vector<uint32_t> pixels(first->pixels(), first->pixels() + ptrdiff_t{kSide} * kSide);
    cache().NextPass();
    Art("bb");
    cache().NextPass();
    cache().NextPass();
    ASSERT_FALSE(cache().Has("a"));
    engine::Texture* again = Art("a");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(paints["a"], 2);
    EXPECT_NE(again->id(), firstId) << "a new texture: a recorded frame holding the old one draws anew";
    EXPECT_EQ(std::vector<uint32_t>(again->pixels(), again->pixels() + ptrdiff_t{kSide} * kSide), pixels);
}

TEST_F(TextureBudgetTest, ReleasingKeepsTheEnginesOwnAndWhatTheLatestPassUsed) {
    const uint64_t white = cache().White().id();
    cache().NextPass();
    Art("a");
    Art("bb");
    cache().NextPass();
    cache().Find("bb");
    // "bb" was found in the current pass and "a" only in the one before. ReleaseAll below makes no
    // such exception: "bb" goes even though this pass used it.
    cache().ReleaseUnused();
    EXPECT_FALSE(cache().Has("a"));
    EXPECT_TRUE(cache().Has("bb"));
    cache().ReleaseAll();
    EXPECT_FALSE(cache().Has("bb"));
    EXPECT_EQ(cache().White().id(), white) << "the white texture solid fills are told by stays";
    EXPECT_EQ(cache().bytes(), cache().White().bytes());
}

// Screens that each draw a backdrop as large as the output: the main menu's landscape, the map
// table of the play menu, and a full-screen panel over them that draws neither.
TEST_F(TextureBudgetTest, OfTheBackdropsNotDrawnLatelyOnlyTheLastDrawnIsKept) {
    // The limit itself counts as a backdrop: Art's 25600 bytes reach it exactly, while an 8 x 8
    // picture has 256.
    cache().SetBackdropBytes(kBytes);  // the test's art is backdrop-sized; small's is not
    auto small = [&](const std::string& key) {
        return cache().Generated(key, 8, 8, [](SDL_Surface* s) { SDL_FillRect(s, nullptr, 0xFF3366FFu); });
    };
    cache().NextPass();
    Art("landscape");
    small("icon");
    cache().NextPass();
    Art("maptable");
    for (int pass = 0; pass < 3; ++pass) {
        cache().NextPass();
        cache().Find("maptable");
    }
    EXPECT_TRUE(cache().Has("landscape")) << "one backdrop not on screen is kept, to go back to";

    // The panel covers both: before its first picture is made the older backdrop goes.
    cache().NextPass();
    // Taken after NextPass but before the panel is made, so the drop measured below happens inside
    // that call. The panel adds far less than the backdrop that goes.
    const int64_t before = cache().bytes();
    small("panel");
    EXPECT_FALSE(cache().Has("landscape"));
    EXPECT_TRUE(cache().Has("maptable")) << "drawn last";
    EXPECT_TRUE(cache().Has("icon")) << "small art is the budget's business";
    EXPECT_LT(cache().bytes(), before);

    // Back on the play menu, then the landscape again: each time the other one is kept.
    cache().NextPass();
    // The map table is found, not painted, so its count stays at one. The landscape was let go and
    // has to be painted a second time.
    cache().Find("maptable");
    cache().NextPass();
    Art("landscape");
    for (int pass = 0; pass < 3; ++pass) {
        cache().NextPass();
        cache().Find("landscape");
    }
    EXPECT_TRUE(cache().Has("maptable"));
    EXPECT_EQ(paints["landscape"], 2);
    EXPECT_EQ(paints["maptable"], 1);
}

}  // namespace
