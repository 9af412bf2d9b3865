// The battle's art is made while the loading screen shows, off the main thread: by the battle's
// first frame the pictures of its scenery and of both teams' tanks are ready, so that frame makes
// none of them (it made a field stretch of tens of milliseconds and more before).
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "audio/AudioSystem.h"
#include "core/Engine.h"
#include "data/Storage.h"
#include "render/Renderer.h"
#include "render/SurfaceBackend.h"
#include "render/TextureCache.h"
#include "render/TextureMaker.h"
#include "scenes/GameContent.h"
#include "scenes/battle/BattleHandOff.h"
#include "scenes/shell/Services.h"
#include "shell/LoadingSellect.h"
#include "shell/SceneTable.h"
#include "support/TestEngine.h"

namespace {

TEST(BattlePreparation, TheBattlesFirstFrameMakesNoneOfItsArt) {
    auto engine = std::make_unique<engine::Engine>(testing_support::QuietOptions("battle-preparation"));
    // Drawing every frame, with workers to paint on, as the window does.
    auto owned = std::make_unique<engine::SurfaceBackend>(*engine, true);
    engine::Renderer& renderer = *owned->renderer();
    engine->SetBackend(std::move(owned));
    renderer.maker().SetWorkers(2);
    engine->SetAudio(std::make_unique<engine::AudioSystem>(engine->log()));
    content::GameContent content = content::LoadGameContent();
    content.Register(*engine);
    content::BuildServices(*engine, content);
    engine->RunFrame(0);
    Storage& st = *Storage::instance;
    content::BattleHandOff::HandOff(
        st, 1, content::BattleHandOff::Team(st, *engine, content::BattleHandOff::StartingTeamNames()));

    LoadingSellect::Go(*engine, SceneId::Battle, 0);
    const engine::TextureCache& textures = renderer.textures();
    int loadingFrames = 0;
    for (; loadingFrames < 3000 && engine->scenes().GetActiveScene().name() != "Battle"; ++loadingFrames) {
        engine->RunFrames(1);
        // Headless frames follow one another far faster than a window's: the workers get real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(engine->scenes().GetActiveScene().name(), "Battle");
    EXPECT_GE(loadingFrames, 6) << "the loading scene shows its frames as before";
    EXPECT_EQ(renderer.maker().waiting(), 0u);

    const int64_t before = textures.madeBytes();
    engine->RunFrames(1);
    // Small interface pictures may be made on it (a rounded corner, an icon); not the battle's art,
    // which at this size comes to over twenty megabytes.
    EXPECT_LT(textures.madeBytes() - before, 200'000);
    EXPECT_GT(textures.bytes(), 20'000'000) << "the battle's art is there";
}

}  // namespace
