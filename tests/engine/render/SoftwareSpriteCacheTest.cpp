// The ready-made looks of the software renderer within their byte budget: which look goes to make
// room, which never does, and that a look made again is the same picture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RenderFixtures.h"
#include "render/SoftwareSpriteCache.h"
#include "render/Texture.h"

using render_test::SurfaceTarget;

namespace {

class LookBudgetTest : public ::testing::Test {
protected:
    static constexpr int kSide = 100;  // output pixels of each look
    static constexpr int64_t kBytes = int64_t{kSide} * kSide * 4;

    LookBudgetTest() : looks_(target_.renderer().sdl()) {
        art_ = target_.renderer().textures().Generated("test/art", 16, 16, [](SDL_Surface* s) {
            SDL_Rect half{0, 0, 8, 16};
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 160, 90, 255));
            SDL_FillRect(s, &half, SDL_MapRGBA(s->format, 230, 200, 40, 140));
        });
        looks_.SetByteBudget(2 * kBytes);
    }
    // The art at kSide x kSide pixels, told apart by the tint.
    engine::SoftwareSpriteCache::Look LookOf(uint32_t tint) const {
        return {art_->id(), 0, 0, 0, 0, kSide, kSide, 0, 0, tint};
    }
    // One frame drawing the looks; a new one is asked twice, as two sprites alike would.
    void Frame(std::initializer_list<uint32_t> tints) {
        looks_.BeginFrame();
        for (uint32_t t : tints) {
            if (!looks_.Find(*art_, LookOf(t))) looks_.Find(*art_, LookOf(t));
        }
    }
    bool Kept(uint32_t tint) {
        // Asked once in a frame of its own: a kept look answers, a missing one is only noted.
        looks_.BeginFrame();
        return looks_.Find(*art_, LookOf(tint)) != nullptr;
    }
    std::vector<uint32_t> PixelsOf(uint32_t tint) {
        const auto* hit = looks_.Find(*art_, LookOf(tint));
        if (!hit || !hit->texture) return {};
        SDL_Renderer* r = target_.renderer().sdl();
        std::vector<uint32_t> out(static_cast<size_t>(hit->w) * static_cast<size_t>(hit->h));
        SDL_Texture* before = SDL_GetRenderTarget(r);
        SDL_SetRenderTarget(r, hit->texture);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), hit->w * 4);
        SDL_SetRenderTarget(r, before);
        return out;
    }

    SurfaceTarget target_{540, 960};
    engine::SoftwareSpriteCache looks_;
    engine::Texture* art_ = nullptr;
};

TEST_F(LookBudgetTest, ANewLookTakesTheRoomOfTheLeastRecentlyDrawn) {
    Frame({0xFF0000FF});
    Frame({0x00FF00FF});
    Frame({0xFF0000FF});
    Frame({0x0000FFFF});
    EXPECT_EQ(looks_.size(), 2);
    EXPECT_EQ(looks_.bytes(), 2 * kBytes);
    EXPECT_TRUE(Kept(0xFF0000FF));
    EXPECT_TRUE(Kept(0x0000FFFF));
    EXPECT_FALSE(Kept(0x00FF00FF)) << "drawn longest ago";
}

TEST_F(LookBudgetTest, NoLookDrawnThisFrameMakesRoom) {
    Frame({0xFF0000FF, 0x00FF00FF});
    Frame({0xFF0000FF, 0x00FF00FF, 0x0000FFFF});
    EXPECT_EQ(looks_.size(), 2) << "the third is drawn directly instead";
    EXPECT_TRUE(Kept(0xFF0000FF));
    EXPECT_TRUE(Kept(0x00FF00FF));
}

TEST_F(LookBudgetTest, ALookLetGoIsMadeAgainTheSame) {
    Frame({0xFF8040C0});
    const std::vector<uint32_t> first = PixelsOf(0xFF8040C0);
    ASSERT_EQ(first.size(), static_cast<size_t>(kSide * kSide));
    Frame({0x00FF00FF});
    Frame({0x0000FFFF});
    ASSERT_FALSE(Kept(0xFF8040C0));
    Frame({0xFF8040C0});
    EXPECT_EQ(PixelsOf(0xFF8040C0), first);
}

}  // namespace
