// A busy battle moment drawn headless: the shell trails the renderer fills into its frame itself
// must look as SDL's own triangles did, and the clear left out under the field must not show.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "art/SceneryArt.h"
#include "audio/AudioSystem.h"
#include "battle/director/GameManager.h"
#include "battle/tank/ShotResult.h"
#include "battle/tank/TankScript.h"
#include "core/Engine.h"
#include "data/Storage.h"
#include "render/Renderer.h"
#include "render/SurfaceBackend.h"
#include "render/TextureCache.h"
#include "scenes/GameContent.h"
#include "scenes/battle/BattleHandOff.h"
#include "scenes/shell/Services.h"
#include "shell/SceneTable.h"
#include "support/TestEngine.h"

namespace {

uint32_t Pixel(SDL_Surface* s, int x, int y) {
    return static_cast<const uint32_t*>(
        s->pixels)[static_cast<size_t>(y) * static_cast<size_t>(s->pitch / 4) + static_cast<size_t>(x)];
}

std::vector<uint32_t> Pixels(SDL_Surface* s) {
    std::vector<uint32_t> out;
    out.reserve(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) out.push_back(Pixel(s, x, y));
    }
    return out;
}

bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
            return false;
    }
    return true;
}

// The busy battle moment: shells in flight from both sides with their trails, a burning tank, a
// smoke screen; drawn a few times, as in play, so the steady looks are ready-made.
struct BusyBattle {
    std::unique_ptr<engine::Engine> engine;
    engine::SurfaceBackend* backend = nullptr;
};

void StageBusyBattle(BusyBattle& busy) {
    busy.engine = std::make_unique<engine::Engine>(testing_support::QuietOptions("battle-frame-picture"));
    auto& engine = busy.engine;
    auto owned = std::make_unique<engine::SurfaceBackend>(*engine);
    busy.backend = owned.get();
    engine::SurfaceBackend& backend = *owned;
    engine->SetBackend(std::move(owned));
    engine->SetAudio(std::make_unique<engine::AudioSystem>(engine->log()));
    backend.renderer()->textures().SetRoot(content::ContentFolder());
    content::GameContent content = content::LoadGameContent();
    content.Register(*engine);
    content::BuildServices(*engine, content);
    engine->RunFrame(0);
    Storage& st = *Storage::instance;
    content::BattleHandOff::HandOff(
        st, 1, content::BattleHandOff::Team(st, *engine, content::BattleHandOff::StartingTeamNames()));
    engine->scenes().LoadScene(SceneTable::Index(SceneId::Battle));
    engine->RunFrame(0);
    GameManager& gm = *GameManager::instance;
    for (int i = 0; i < 900 && (gm.PlayerTanks.size() < 3 || gm.AITanks.size() < 3); ++i) engine->RunFrames(1);
    ASSERT_EQ(gm.AITanks.size(), 3u);
    engine->RunFor(4);
    // Shells in flight from both sides with their trails, a burning tank, a smoke screen.
    for (size_t i = 0; i < 3; ++i) {
        gm.PlayerTanks[i]->TakeShoot(ToByte(ShotResult::Hit), 40, gm.AITanks[2 - i], false, "none");
        gm.AITanks[i]->TakeShoot(ToByte(ShotResult::Hit), 40, gm.PlayerTanks[i], false, i == 1 ? "fire" : "none");
    }
    gm.AITanks[0]->PutInFire();
    gm.PlayerTanks[2]->ThrowSmoke();
    engine->RunFor(2.3f);
    engine->time().SetTimeScale(0);
    engine->RunFrames(2);
    // Drawn again and again, as in play, so the steady looks are ready-made.
    for (int i = 0; i < 4; ++i) backend.DrawNow();
}

TEST(BattleFramePicture, TrailsFilledByHandLookAsSdlFilledThem) {
    BusyBattle busy;
    ASSERT_NO_FATAL_FAILURE(StageBusyBattle(busy));
    engine::SurfaceBackend& backend = *busy.backend;

    // Trails filled by the renderer itself, then by SDL: the same picture but for rounding.
    SDL_Surface* own = backend.surface();
    ASSERT_EQ(own->format->format, SDL_PIXELFORMAT_ARGB8888);
    std::vector<uint32_t> byHand(static_cast<size_t>(own->w) * static_cast<size_t>(own->h));
    for (int y = 0; y < own->h; ++y) {
        for (int x = 0; x < own->w; ++x)
            byHand[static_cast<size_t>(y) * static_cast<size_t>(own->w) + static_cast<size_t>(x)] = Pixel(own, x, y);
    }
    backend.renderer()->SetOwnTriangles(false);
    backend.DrawNow();
    int off = 0, changed = 0;
    for (int y = 0; y < own->h; ++y) {
        for (int x = 0; x < own->w; ++x) {
            const uint32_t a = byHand[static_cast<size_t>(y) * static_cast<size_t>(own->w) + static_cast<size_t>(x)];
            const uint32_t b = Pixel(own, x, y);
            changed += (a & 0xFFFFFF) != (b & 0xFFFFFF);
            off += !Near(a, b, 3);
        }
    }
    // The trails' pixels are few; only the odd edge pixel may land on the other side.
    EXPECT_LT(off, 200) << off << " pixels differ by more than rounding (" << changed << " differ at all)";
}

// The field's opaque tiles cover the frame, so it is not cleared first: not one pixel may show
// what lay there before.
TEST(BattleFramePicture, LeavingOutTheClearUnderTheFieldChangesNoPixel) {
    BusyBattle busy;
    ASSERT_NO_FATAL_FAILURE(StageBusyBattle(busy));
    engine::SurfaceBackend& backend = *busy.backend;
    engine::Renderer& renderer = *backend.renderer();
    SDL_Surface* frame = backend.surface();

    renderer.SetSkipCoveredClear(false);
    backend.DrawNow();
    ASSERT_FALSE(renderer.stats().clearSkipped);
    const std::vector<uint32_t> cleared = Pixels(frame);

    renderer.SetSkipCoveredClear(true);
    SDL_FillRect(frame, nullptr, SDL_MapRGB(frame->format, 255, 0, 255));  // what a stale frame would leave
    backend.DrawNow();
    ASSERT_TRUE(renderer.stats().clearSkipped) << "the field covers the frame";
    const std::vector<uint32_t> skipped = Pixels(frame);
    int differ = 0;
    for (size_t i = 0; i < cleared.size(); ++i) differ += cleared[i] != skipped[i];
    EXPECT_EQ(differ, 0);
}

// A look of the scenery first drawn mid-battle would stall that frame (a field stretch takes tens
// of milliseconds): the battle's first frame has made them all.
TEST(BattleFramePicture, EveryLookOfTheSceneryIsMadeBeforeItShows) {
    BusyBattle busy;
    ASSERT_NO_FATAL_FAILURE(StageBusyBattle(busy));
    engine::Renderer& renderer = *busy.backend->renderer();
    const size_t made = renderer.textures().generatedCount();
    content::SceneryArt::PrepareAll(renderer);
    EXPECT_EQ(renderer.textures().generatedCount(), made);
}

}  // namespace
