// Not a benchmark: a look tool. Plays the real battle scene headless, forces the moments whose
// effects are worth seeing (a turn, the shot menu, a burning tank, popups, a miss over bushes,
// stacked popups, shells, ricochet, explosion, stun, smoke, a destruction, the doubled end panel,
// the autoplay and speed buttons) and saves a PNG of each into the given folder,
// printing every sound the game started on the way.
//   battle_moments OUT_DIR [moment ...]
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BattleStage.h"
#include "battle/endpanel/EndBattlePanelScirpt.h"
#include "battle/shotmenu/TankSelectionScript.h"
#include "battle/tank/FloatingPopup.h"
#include "battle/tank/ShotResult.h"
#include "core/Template.h"
#include "physics/Collider2D.h"
#include "ui/Button.h"

namespace {

using bench_support::BattleStage;

// The name serves three purposes: it is matched against the command line, it becomes the PNG's
// file name, and it ends the stage's own name. The play function gets a stage that main has just
// built and a path that ends in ".png", which some moments rely on when they derive a second file
// name.
struct Moment {
    const char* name;
    std::function<void(BattleStage&, const std::string&)> play;
};

// An empty string from Screenshot means success. A failure is only printed, so the remaining
// pictures are still tried and the exit code does not change.
void Shot(BattleStage& s, const std::string& png) {
    const std::string err = s.backend().Screenshot(png);
    std::printf("  %s %s\n", err.empty() ? "saved" : "FAILED", err.empty() ? png.c_str() : err.c_str());
}

// Runs frames until a sound whose name starts with clip starts (or the time is up); true when it was heard.
bool RunUntilSound(BattleStage& s, const std::string& clip, float maxSeconds) {
    bool heard = false;
    engine::Connection c = s.audio().clipStarted.Connect([&](const engine::AudioClip& a, float) {
        // rfind with position 0 can only match at the very start, so "shot_" accepts "shot_x" but
        // not "big_shot_x".
        if (a.name().rfind(clip, 0) == 0) heard = true;
    });
    const float dt = s.engine().options().frameTime;
    // The flag is looked at between frames, so the frame that starts the sound is finished first.
    // The limit counts game time, not wall time.
    for (float t = 0; t < maxSeconds && !heard; t += dt) s.engine().RunFrame(dt);
    // The handler holds a reference to the local flag, so it has to be cut off before this
    // function returns.
    c.Disconnect();
    return heard;
}

// The index is checked by at(), which throws std::out_of_range when the team has fewer tanks.
TankScript& Player(BattleStage& s, size_t i) {
    return *s.director().PlayerTanks.at(i);
}
TankScript& Enemy(BattleStage& s, size_t i) {
    return *s.director().AITanks.at(i);
}

// A shell from a player tank to an enemy that cannot end anybody's turn.
void FireAndCatch(BattleStage& s, const std::string& png, uint8_t result, const std::string& sound, float after,
                  const std::string& effect = "none") {
    Player(s, 1).TakeShoot(result, 60, engine::Ref<TankScript>(&Enemy(s, 1)), false, effect);
    // A sound that never comes costs six game seconds and a printed line; the picture is still
    // taken.
    if (!RunUntilSound(s, sound, 6)) std::printf("  no \"%s\" sound\n", sound.c_str());
    // The delay counts from the frame of the sound, not from the shot order. That is how one
    // helper catches different stages of a shot: after "shot_", 0.03 s gives the muzzle and 0.35 s
    // the shell on its way.
    s.engine().RunFor(after);
    Shot(s, png);
}

// The table is built once, on the first call. Its order is the order of play, whatever order the
// names have on the command line. The lambdas capture nothing, so all they work on comes through
// the stage.
const std::vector<Moment>& Moments() {
    static const std::vector<Moment> moments{
        {"turn",
         [](BattleStage& s, const std::string& png) {
             const float dt = s.engine().options().frameTime;
             // If no tank is ready within 20 game seconds the loop just ends and the picture shows
             // whatever is there.
             for (float t = 0; t < 20 && !s.director().ReadyTank; t += dt) s.engine().RunFrame(dt);
             s.engine().RunFor(0.3f);
             Shot(s, png);
         }},
        {"menu",
         [](BattleStage& s, const std::string& png) {
             const float dt = s.engine().options().frameTime;
             // Both conditions are needed, since a ready tank alone does not tell that the turn is
             // the player's.
             for (float t = 0; t < 20 && !(s.director().ReadyTank && s.director().PlayerTurn); t += dt) {
                 s.engine().RunFrame(dt);
             }
             auto* target = s.director().AITanks.at(1)->gameObject().GetComponentInChildren<TankSelectionScript>(true);
             // Without a selection script on that enemy the moment ends and saves no picture.
             if (!target) return;
             target->SwitchButtonStatus();
             s.engine().RunFor(0.3f);
             Shot(s, png);
             // Against armour it cannot get through; a second tap closes the menu, a third opens it again.
             Enemy(s, 1).Armor = 400;
             target->SwitchButtonStatus();
             target->SwitchButtonStatus();
             s.engine().RunFor(0.1f);
             // Dropping the last four characters removes ".png", so "out/menu.png" becomes
             // "out/menu_armour.png".
             Shot(s, png.substr(0, png.size() - 4) + "_armour.png");
         }},
        {"miss",
         [](BattleStage& s, const std::string& png) {
             // The word over the bushes it has to read against.
             Player(s, 1).TakeShoot(ToByte(ShotResult::Miss), 0, engine::Ref<TankScript>(&Enemy(s, 1)), false, "none");
             const float dt = s.engine().options().frameTime;
             // Waiting for the popup itself times the picture from the word's appearance, however
             // long the shell takes, up to six seconds.
             for (float t = 0; t < 6 && !s.engine().FindObjectOfType<FloatingPopup>(); t += dt) s.engine().RunFrame(dt);
             // Read after the wait, so the bushes go round the place where the enemy stands now.
             const engine::Vec3 at = Enemy(s, 1).transform().position();
             const engine::Template* bush = s.engine().templates().Find("scenery_bush");
             for (const engine::Vec2 d : {engine::Vec2{-0.35f, 0.3f}, {0.3f, 0.55f}, {-0.1f, 0.85f}, {0.45f, 0.1f}}) {
                 if (!bush) break;
                 engine::GameObject& b = s.engine().Instantiate(*bush, at + engine::Vec3{d.x, d.y, 0}, 0);
                 // With their colliders off the added bushes are scenery for the picture only and
                 // cannot touch the physics.
                 for (auto* c : b.GetComponentsInChildren<engine::Collider2D>(true)) c->SetEnabled(false);
             }
             s.engine().RunFor(0.5f);
             Shot(s, png);
         }},
        {"stacked",
         [](BattleStage& s, const std::string& png) {
             // A burning tank's ticks with a hit and a ricochet among them.
             Enemy(s, 0).PutInFire();
             // The uneven waits give the popups different ages: at the picture the hit is 0.8 s
             // old and the ricochet 0.5 s.
             s.engine().RunFor(0.6f);
             Enemy(s, 0).DecraseHP(120);
             s.engine().RunFor(0.3f);
             Enemy(s, 0).ShowShotOutcome(ShotOutcome::Ricochet);
             s.engine().RunFor(0.5f);
             Shot(s, png);
         }},
        {"endpanel",
         [](BattleStage& s, const std::string& png) {
             // A first win, its earnings doubled by the video and counted up.
             Storage::instance->earned = 345;
             Storage::instance->destroyed = 3;
             // The earnings and the count are stored first, so they are in place when the battle
             // ends.
             s.director().EndGame(true);
             s.engine().RunFor(0.5f);
             if (auto* panel = s.engine().FindObjectOfType<EndBattlePanelScirpt>()) panel->HandleUserEarnedReward();
             s.engine().RunFor(3.f);
             Shot(s, png);
         }},
        {"speed",
         [](BattleStage& s, const std::string& png) {
             auto* button = s.engine().Find("Canvas/Speed");
             if (!button) {
                 std::printf("  no speed button\n");
                 return;
             }
             button->GetComponent<engine::Button>()->Click();
             s.engine().RunFor(0.2f);
             std::printf("  time scale %.1f\n", s.engine().time().timeScale());
             Shot(s, png);
             button->GetComponent<engine::Button>()->Click();
         }},
        {"crits",
         [](BattleStage& s, const std::string& png) {
             Enemy(s, 0).PutInFire();
             Enemy(s, 0).DestroyGun();
             Enemy(s, 2).AmmoRackDamaged();
             Player(s, 0).SetFocused();
             Player(s, 0).SetInspirated(true);
             Player(s, 0).SetDodge(true);
             Player(s, 2).SetBetterDurablity();
             Player(s, 2).SetCrewStunned(true);
             // The icon is switched on directly, without going through a repair.
             if (Player(s, 2).repairIcon) Player(s, 2).repairIcon->SetActive(true);
             s.engine().RunFor(1.2f);
             Shot(s, png);
         }},
        {"popups",
         [](BattleStage& s, const std::string& png) {
             Enemy(s, 1).DecraseHP(137);
             Player(s, 1).DecraseHP(200);
             Player(s, 1).AddHP(120);
             s.engine().RunFor(0.5f);
             Shot(s, png);
             // The second picture comes 2.3 s after the changes, to show what is left of the
             // popups by then.
             s.engine().RunFor(1.8f);
             Shot(s, png.substr(0, png.size() - 4) + "_late.png");
         }},
        {"muzzle",
         [](BattleStage& s, const std::string& png) { FireAndCatch(s, png, ToByte(ShotResult::Hit), "shot_", 0.03f); }},
        {"shell",
         [](BattleStage& s, const std::string& png) { FireAndCatch(s, png, ToByte(ShotResult::Hit), "shot_", 0.35f); }},
        {"fireshell",
         [](BattleStage& s, const std::string& png) {
             FireAndCatch(s, png, ToByte(ShotResult::HitCritical), "shot_", 0.35f, "fire");
         }},
        {"ricochet",
         [](BattleStage& s, const std::string& png) {
             FireAndCatch(s, png, ToByte(ShotResult::Bounce), "ricochet", 0.08f);
         }},
        {"explosion",
         [](BattleStage& s, const std::string& png) { FireAndCatch(s, png, ToByte(ShotResult::Blast), "hit", 0.12f); }},
        {"stun", [](BattleStage& s,
                    const std::string& png) { FireAndCatch(s, png, ToByte(ShotResult::HitStun), "hit", 0.12f); }},
        {"smoke",
         [](BattleStage& s, const std::string& png) {
             Enemy(s, 2).ThrowSmoke();
             Player(s, 0).ThrowSmoke();
             s.engine().RunFor(1.5f);
             Shot(s, png);
         }},
        {"destroyed",
         [](BattleStage& s, const std::string& png) {
             Enemy(s, 0).DecraseHP(100000);
             s.engine().RunFor(0.1f);
             Shot(s, png);
         }},
        {"autoplay",
         [](BattleStage& s, const std::string& png) {
             auto* button = s.engine().Find("Canvas/AutoPlay");
             if (!button) {
                 std::printf("  no autoplay button\n");
                 return;
             }
             button->GetComponent<engine::Button>()->Click();
             s.engine().RunFor(0.2f);
             Shot(s, png);
             button->GetComponent<engine::Button>()->Click();
             s.engine().RunFor(0.2f);
             // One picture after each click, so both states of the button can be compared.
             Shot(s, png.substr(0, png.size() - 4) + "_off.png");
         }},
    };
    return moments;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: battle_moments OUT_DIR [moment ...]\n");
        return 2;
    }
    const std::string out = argv[1];
    // With only the folder given this range is empty, and an empty list means every moment is
    // played.
    std::vector<std::string> wanted(argv + 2, argv + argc);
    for (const Moment& m : Moments()) {
        // A name that matches no moment is passed over without a message.
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), m.name) == wanted.end()) continue;
        std::printf("%s\n", m.name);
        // Each moment gets a new stage with the same numbers, so damage, fire or a finished battle
        // forced by one cannot leak into the next.
        BattleStage stage(1, 7, std::string("moments-") + m.name);
        // Connected before the deployment, so the sounds of the teams driving in are printed too.
        engine::Connection sounds = stage.audio().clipStarted.Connect([&stage](const engine::AudioClip& a, float v) {
            std::printf("  %.2fs sound %s at %.2f\n", stage.engine().time().time(), a.name().c_str(), v);
        });
        // Only a warning: the moment is played all the same.
        if (!stage.RunUntilDeployed()) std::printf("  the teams never stood on their slots\n");
        m.play(stage, out + "/" + m.name + ".png");
        // The handler refers to the stage, so it is disconnected while the stage still exists.
        sounds.Disconnect();
    }
    return 0;
}
