// The real battle scene's effects, bars and sounds at the moments that make them: each must fire
// on its event, where the event happens.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "battle/director/GameManager.h"
#include "battle/tank/FloatingPopup.h"
#include "battle/tank/ShotResult.h"
#include "battle/tank/TankHud.h"
#include "battle/tank/TankScript.h"
#include "core/Engine.h"
#include "data/Storage.h"
#include "engine/audio/ScopedAudioDriver.h"
#include "render/ParticleEmitter.h"
#include "scenes/GameContent.h"
#include "scenes/battle/BattleHandOff.h"
#include "scenes/shell/Services.h"
#include "shell/SceneTable.h"
#include "support/TestEngine.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace {

// Canvas units per world unit at the battle camera.
constexpr float kCanvasPerUnit = 192;

// The fixture for tests that cause one event on a real battle and then look for its effect. SetUp
// hands contract 1 and the starting team to the battle scene and runs it until three tanks a side
// are fielded. From then on the names of started clips gather in heard. A test calls a tank's own
// methods, steps the engine, and reads the outcome back through the sound, popup and particle
// helpers.
class BattleLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<engine::Engine>(testing_support::QuietOptions("battle-look"));
        engine->SetAudio(std::make_unique<engine::AudioSystem>(engine->log()));
        content.Register(*engine);
        content::BuildServices(*engine, content);
        engine->RunFrame(0);
        Storage& st = *Storage::instance;
        content::BattleHandOff::HandOff(
            st, 1, content::BattleHandOff::Team(st, *engine, content::BattleHandOff::StartingTeamNames()));
        engine->scenes().LoadScene(SceneTable::Index(SceneId::Battle));
        engine->RunFrame(0);
        // Connected after the scene has loaded, so clips started during loading are not in the
        // list. The callback writes into this fixture, which is why TearDown disconnects it.
        sounds = engine->audio().clipStarted.Connect(
            [this](const engine::AudioClip& c, float) { heard.push_back(c.name()); });
        // Until both teams are on the field; nobody has reloaded yet (the quickest takes seconds).
        while (Gm().PlayerTanks.size() < 3 || Gm().AITanks.size() < 3) engine->RunFrames(1);
    }
    void TearDown() override {
        // Disconnect first: the signal lives in the engine's audio system, which goes with the
        // engine on the next line.
        sounds.Disconnect();
        engine.reset();
    }

    GameManager& Gm() { return *GameManager::instance; }
    // SetUp promises indexes 0 to 2 at the start of a test; at() throws on an index past the end
    // instead of reading beyond the list.
    TankScript& Player(size_t i) { return *Gm().PlayerTanks.at(i); }
    TankScript& Enemy(size_t i) { return *Gm().AITanks.at(i); }
    // Looks through everything recorded since the list was last cleared, so a test that waits for
    // the same clip twice must clear heard in between.
    bool Heard(const std::string& clip) const { return std::find(heard.begin(), heard.end(), clip) != heard.end(); }
    // Frames until the clip starts, at most the given seconds; false if it never did.
    bool RunUntilHeard(const std::string& clip, float seconds) {
        // The list is checked before each frame, so a clip already heard returns at once without
        // moving the battle on. With frames of 0.5 s and a limit of 2, at most four frames run.
        for (float t = 0; t < seconds; t += engine->options().frameTime) {
            if (Heard(clip)) return true;
            engine->RunFrames(1);
        }
        // The loop ends after running a frame, so a clip that started in that last frame is caught
        // here.
        return Heard(clip);
    }
    // The popups shown, oldest first: their text and where they stand.
    std::vector<std::pair<std::string, engine::Vec2>> Popups() {
        std::vector<std::pair<std::string, engine::Vec2>> out;
        engine->ForEachObject([&](engine::GameObject& o) {
            // A popup whose time is up may still be visited until its removal is carried out; it
            // no longer counts as shown.
            if (!o.GetComponent<FloatingPopup>() || o.destroyRequested()) return;
            const auto* text = o.transform().Find("Text")->gameObject().GetComponent<engine::Label>();
            // The text is copied, so the result stays valid after the popup itself is gone.
            out.emplace_back(text->text, o.transform().position().xy());
        });
        return out;
    }
    std::vector<engine::Vec2> PopupPlaces() {
        std::vector<engine::Vec2> out;
        for (const auto& p : Popups()) out.push_back(p.second);
        return out;
    }
    // Every shown particle emitter in the scene with its particles near the point.
    int ParticlesNear(engine::Vec2 at, float radius) {
        int n = 0;
        engine->ForEachObject([&](engine::GameObject& o) {
            // An emitter under a switched-off object is passed over even if it still holds
            // particles, because nothing of it is seen.
            if (!o.activeInHierarchy()) return;
            for (auto* p : o.GetComponents<engine::ParticleEmitter>()) {
                for (const auto& particle : p->particles()) {
                    // Particles are turned into world positions first, since the point to compare
                    // with is a tank's or a muzzle's place in the world. A particle exactly on the
                    // radius counts.
                    if (engine::Vec2::Distance(p->WorldPositionOf(particle), at) <= radius) ++n;
                }
            }
        });
        return n;
    }

    // Declared first, so the driver is chosen before SetUp makes the audio system and is given
    // back after the other members are gone.
    testing_support::ScopedAudioDriver driver_{"dummy"};
    content::GameContent content = content::LoadGameContent();
    std::unique_ptr<engine::Engine> engine;
    engine::Connection sounds;
    std::vector<std::string> heard;
};

// The cases run one after another on the same battle, with the list cleared before each, so a clip
// recorded for one case does not count for the next.
TEST_F(BattleLookTest, EveryBattleEventMakesItsSound) {
    struct Case {
        const char* event;
        std::function<void()> cause;
        std::string clip;
        float within;
    };
    // The reload has nothing to cause: it is simply waited for, up to 15 s of game time. The shots
    // are given their result instead of drawing one, so no chance is involved. The kill comes
    // last, after the other cases that pick enemies by index.
    const std::vector<Case> cases{
        {"a tank reloads", [] {}, "reloaded", 15},
        {"a tank is hit", [&] { Enemy(0).DecraseHP(50); }, "hit", 0.1f},
        {"a shell ricochets",
         [&] { Player(1).TakeShoot(ToByte(ShotResult::Bounce), 0, engine::Ref<TankScript>(&Enemy(1)), false, "none"); },
         "ricochet", 4},
        {"a light gun fires",
         [&] { Player(0).TakeShoot(ToByte(ShotResult::Miss), 0, engine::Ref<TankScript>(&Enemy(0)), false, "none"); },
         Player(0).gunSound.name(), 2.5f},
        {"a tank is destroyed", [&] { Enemy(2).DecraseHP(100000); }, "tank_destroyed", 0.1f},
    };
    for (const Case& c : cases) {
        heard.clear();
        c.cause();
        EXPECT_TRUE(RunUntilHeard(c.clip, c.within)) << c.event << " should sound \"" << c.clip << "\"";
    }
    // Guns sound by class: the starting team's guns are named for theirs.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Player(i).gunSound.name().rfind("shot_", 0), 0u) << i;
}

TEST_F(BattleLookTest, ShotEffectsBurstWhereTheyHappen) {
    TankScript& gunner = Player(1);
    TankScript& target = Enemy(1);
    gunner.TakeShoot(ToByte(ShotResult::Bounce), 0, engine::Ref<TankScript>(&target), false, "none");
    // The gun's sound marks the moment of firing; one more frame then lets the flash put out its
    // particles before they are counted.
    ASSERT_TRUE(RunUntilHeard(gunner.gunSound.name(), 2.5f));
    engine->RunFrames(1);
    // The flash at the muzzle, not at the scene's origin where its template was built.
    const engine::Vec2 muzzle = gunner.shootParticleFirePoint->transform().position().xy();
    EXPECT_GT(ParticlesNear(muzzle, 0.4f), 5);
    EXPECT_EQ(ParticlesNear({0, 0}, 0.3f), 0);

    ASSERT_TRUE(RunUntilHeard("ricochet", 2));
    engine->RunFrames(1);
    EXPECT_GT(ParticlesNear(target.transform().position().xy(), 1.2f), 5) << "sparks where the shell glanced off";
}

TEST_F(BattleLookTest, BurningAndSmokedTanksShowTheirSmoke) {
    TankScript& burning = Enemy(0);
    TankScript& smoked = Player(2);
    ASSERT_TRUE(burning.smoke);
    EXPECT_FALSE(burning.smoke->activeSelf());
    burning.PutInFire();
    smoked.ThrowSmoke();
    engine->RunFor(0.5f);
    EXPECT_GT(ParticlesNear(burning.transform().position().xy(), 1.5f), 10);
    EXPECT_GE(ParticlesNear(smoked.transform().position().xy(), 1.5f), 5) << "a cloud thick from the start";
    // From here the effects are ended by hand. Three seconds let the particles already in the air
    // die out too, so the counts must fall to exactly 0 and not merely stop growing.
    burning.RemoveBadEffect(0);
    smoked.StopSmoke();
    engine->RunFor(3);
    EXPECT_EQ(ParticlesNear(burning.transform().position().xy(), 1.5f), 0);
    EXPECT_EQ(ParticlesNear(smoked.transform().position().xy(), 1.5f), 0);
}

TEST_F(BattleLookTest, HitPointPopupsRiseAndFade) {
    TankScript& tank = Enemy(1);
    tank.DecraseHP(60);
    engine->RunFrames(1);
    auto* floating = engine->FindObjectOfType<FloatingPopup>();
    ASSERT_NE(floating, nullptr);
    engine::GameObject* popup = &floating->gameObject();
    // The Ref turns false once the popup is destroyed, which the raw pointer cannot tell; it is
    // checked before the pointer is used again.
    const engine::Ref<engine::GameObject> ref(popup);
    auto* text = popup->transform().Find("Text")->gameObject().GetComponent<engine::Label>();
    EXPECT_EQ(text->text, "-60HP");
    EXPECT_EQ(text->underlays.size(), 9u) << "a drop shadow and a ring of eight outline the text";
    EXPECT_EQ(popup->GetComponentsInChildren<engine::Label>().size(), 1u) << "drawn as one copy";
    const float y0 = popup->transform().position().y;
    // 2.7 s is late in the popup's life but before its end: it has risen about 0.6 and is nearly
    // transparent. The further 0.4 s brings it to 3.1 s, past its 3 s.
    engine->RunFor(2.7f);
    ASSERT_TRUE(ref);
    EXPECT_NEAR(popup->transform().position().y - y0, 0.6f, 0.05f);
    EXPECT_LT(text->color.a, 0.25f);
    engine->RunFor(0.4f);
    EXPECT_FALSE(ref) << "gone after its 3 s";

    // Popups close together (a burning tank's ticks) stack up in a column, each a line above the
    // next newer one and none stepped aside; the next lone one stands at its own place.
    const float x = tank.HPPopupSpawnPoint->transform().position().x;
    // Four popups 0.1 s apart are all alive together, since the oldest is about 0.4 s old when the
    // places are read.
    for (int i = 0; i < 4; ++i) {
        tank.DecraseHP(5);
        engine->RunFor(0.1f);
    }
    const std::vector<engine::Vec2> column = PopupPlaces();
    ASSERT_EQ(column.size(), 4u);
    // The spacing is read from the tank's own HUD. At 192 canvas units to a world unit, the 48
    // asked for below means a line of at least 0.25.
    const float line = tank.GetComponent<TankHud>()->popupLineHeight;
    for (size_t i = 0; i < column.size(); ++i) {
        EXPECT_NEAR(column[i].x, x, 0.01f) << i;
        if (i > 0) {
            EXPECT_GE(column[i - 1].y - column[i].y, line - 0.001f) << "older above newer, " << i;
        }
    }
    // Lines apart is enough: the texts do not cover each other.
    EXPECT_GE(line * kCanvasPerUnit, 48.f) << "a popup's text is 40 units tall";
    // The newest of the four is already 0.1 s old, so 3 s more outlasts the whole column and the
    // next popup stands alone.
    engine->RunFor(3.f);
    tank.DecraseHP(5);
    engine->RunFrames(1);
    ASSERT_EQ(PopupPlaces().size(), 1u);
    EXPECT_NEAR(PopupPlaces()[0].x, x, 0.01f);
    EXPECT_LT(PopupPlaces()[0].y - tank.HPPopupSpawnPoint->transform().position().y, 0.1f)
        << "a lone popup is not lifted";
}

TEST_F(BattleLookTest, AShotThatDoesNoDamageSaysSoAtItsTarget) {
    struct Case {
        const char* what;
        uint8_t result;
        bool dodge;
        const char* word;
    };
    const Case cases[] = {
        {"a miss", ToByte(ShotResult::Miss), false, "MISS"},
        {"a ricochet", ToByte(ShotResult::Bounce), false, "RICOCHET"},
        {"a dodge", ToByte(ShotResult::Hit), true, "DODGED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TankScript& target = Enemy(1);
        // Set for every case, false included, so a dodge is in force just where the case asks for
        // it. The dodge case shoots a Hit with 60 damage, so the unchanged HP shows that the dodge
        // stopped it.
        target.SetDodge(c.dodge);
        const int32_t hp = target.HP;
        Player(1).TakeShoot(c.result, 60, engine::Ref<TankScript>(&target), false, "none");
        std::vector<std::string> words;
        engine::Vec2 at{};
        // The shot takes time to land, so frames run one by one until the first popup appears, for
        // at most 4 s. Reading the place on that frame catches the popup before it has risen far.
        for (float t = 0; t < 4 && words.empty(); t += engine->options().frameTime) {
            engine->RunFrames(1);
            for (const auto& [text, place] : Popups()) {
                words.push_back(text);
                at = place;
            }
        }
        // Exactly one popup is demanded, which also makes the place kept above that popup's own.
        ASSERT_EQ(words, std::vector<std::string>{c.word});
        EXPECT_LT(engine::Vec2::Distance(at, target.transform().position().xy()), 0.5f) << "at the target";
        EXPECT_EQ(target.HP, hp) << "only shown: the shot did no damage";
        // Longer than a popup lasts, so the next case starts with none; a leftover word would end
        // its wait at once.
        engine->RunFor(3.5f);
        EXPECT_TRUE(Popups().empty()) << "gone within its 3 s";
    }
}

TEST_F(BattleLookTest, ShownIconsPackIntoACentredRowInOrder) {
    TankScript& tank = Player(0);
    engine::Transform* row = tank.transform().Find("Hud/Icons");
    ASSERT_NE(row, nullptr);
    auto xOf = [](engine::GameObject* icon) { return icon->GetComponent<engine::RectTransform>()->rect().x; };
    tank.DestroyGun();
    tank.SetFocused();
    engine->RunFrames(1);
    const float rowX = row->gameObject().GetComponent<engine::RectTransform>()->rect().x;
    const float rowW = row->gameObject().GetComponent<engine::RectTransform>()->size().x;
    const float gun = xOf(tank.GunDestroyedImage.get()), focus = xOf(tank.focusIcon.get());
    EXPECT_LT(gun, focus) << "critical hits first, statuses after";
    const float iconW = tank.focusIcon->GetComponent<engine::RectTransform>()->size().x;
    // The left margin plus the distance from the row's left edge to the last icon's right edge
    // equals the row's width when the icons are centred. In a row 300 wide, icons filling 90 leave
    // 105 on the left and end at 195, and 105 + 195 = 300.
    EXPECT_NEAR((gun - rowX) + (focus + iconW - rowX), rowW, 0.5f) << "centred";

    // Every icon at once stays within the lane, overlapping rather than growing.
    tank.PutInFire();
    tank.AmmoRackDamaged();
    tank.SetInspirated(true);
    tank.SetDodge(true);
    tank.SetBetterDurablity();
    tank.SetCrewStunned(true);
    tank.repairIcon->SetActive(true);
    engine->RunFrames(1);
    // The fire icon is taken as the first in the row and the stun icon as the last, so the span
    // runs from the left edge of one to the right edge of the other.
    const float left = xOf(tank.TankInFireImage.get());
    const float right = xOf(tank.stunIcon.get()) + iconW;
    EXPECT_LE(right - left, 331.f);
    // Squeezed icons must still step to the right in order, not pile up on one spot.
    EXPECT_LT(left, xOf(tank.AmmorackHitImage.get()));
}

}  // namespace
