// Two engines side by side in one process, as the tests and a tool playing battles next to each
// other have them: each owns its sound output and its fonts, and neither reaches the other's.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "core/Engine.h"
#include "engine/audio/ScopedAudioDriver.h"
#include "engine/ui/UiTestSupport.h"
#include "ui/FontLibrary.h"
#include "ui/Label.h"

using namespace engine;

namespace {

AudioClip Tone(const std::string& name) {
    std::vector<int16_t> s(size_t{44100} * 5);
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(800 * std::sin(0.06 * static_cast<double>(i)));
    return AudioClip::FromSamples(name, std::move(s));
}

// One engine with a canvas, an audio system of its own and a looping player.
struct Side {
    explicit Side(const std::string& name) {
        auto system = std::make_unique<AudioSystem>(ui.engine.log());
        audio = system.get();
        ui.engine.SetAudio(std::move(system));
        heard = audio->clipStarted.Connect([this](const AudioClip& c, float) { clips.push_back(c.name()); });
        GameObject& o = ui.Add("Player", nullptr, 0, 0, 10, 10);
        player = &o.AddComponent<AudioSource>();
        player->clip = Tone(name);
        player->loop = true;
        label = &ui.Add("Text", nullptr, 100, 100, 880, 200).AddComponent<Label>();
        label->text = name;
        label->fontSize = 60;
    }
    Engine& engine() { return ui.engine; }

    ui_test::UiScene ui;
    AudioSystem* audio = nullptr;
    AudioSource* player = nullptr;
    Label* label = nullptr;
    std::vector<std::string> clips;
    Connection heard;
};

class TwoEnginesTest : public ::testing::Test {
protected:
    // Lit pixels inside the label's box, drawn from one engine's canvas.
    int LitText(Side& side) {
        screen.Draw(*side.ui.canvas);
        int lit = 0;
        for (int y = 100; y < 300; y += 2) {
            for (int x = 100; x < 980; x += 2) lit += screen.Lit(x, y) ? 1 : 0;
        }
        return lit;
    }

    testing_support::ScopedAudioDriver driver{"disk"};
    ui_test::SoftwareScreen screen;  // before the engines: it must outlive their labels' textures
    std::unique_ptr<Side> a = std::make_unique<Side>("alpha");
    std::unique_ptr<Side> b = std::make_unique<Side>("bravo");
};

TEST_F(TwoEnginesTest, EachPlaysThroughItsOwnAudio) {
    EXPECT_NE(&a->engine().audio(), &b->engine().audio());
    ASSERT_TRUE(a->audio->hasDevice());
    EXPECT_FALSE(b->audio->hasDevice()) << "SDL_mixer is one per process: the second stays silent";

    a->player->Play();
    b->player->Play();
    EXPECT_EQ(a->clips, std::vector<std::string>{"alpha"});
    EXPECT_EQ(b->clips, std::vector<std::string>{"bravo"});
    ASSERT_TRUE(a->player->isPlaying());
    EXPECT_EQ(a->audio->playingCount(), 1);

    // What the other engine does to its own sound leaves this one's alone.
    b->player->SetVolume(0.1f);
    b->player->SetMute(true);
    b->engine().audio().StopAll();
    b->engine().Destroy(&b->player->gameObject());
    b->engine().RunFrames(1);
    EXPECT_TRUE(a->player->isPlaying());
    EXPECT_NEAR(a->audio->GetVolume(a->player->voice()), 1.f, 1.f / 128);
    a->player->SetVolume(0.5f);
    EXPECT_NEAR(a->audio->GetVolume(a->player->voice()), 0.5f, 1.f / 128);
    EXPECT_EQ(b->clips, std::vector<std::string>{"bravo"});
}

TEST_F(TwoEnginesTest, EachHasItsOwnFontsAndTheyCloseWithIt) {
    ASSERT_GT(LitText(*a), 200);
    ASSERT_GT(LitText(*b), 200);
    FontLibrary& fontsA = a->engine().service<FontLibrary>();
    FontLibrary& fontsB = b->engine().service<FontLibrary>();
    EXPECT_NE(&fontsA, &fontsB);
    EXPECT_GT(fontsA.openCount(), 0);
    EXPECT_GT(fontsB.openCount(), 0);

    a.reset();
    // The other engine still draws: with the fonts it holds, and with one it opens only now.
    b->label->text = "bravo again";
    EXPECT_GT(LitText(*b), 200);
    const int before = fontsB.openCount();
    b->label->fontSize = 37;
    b->label->text = "bravo smaller";
    EXPECT_GT(LitText(*b), 100);
    EXPECT_EQ(fontsB.openCount(), before + 1);
}

}  // namespace
