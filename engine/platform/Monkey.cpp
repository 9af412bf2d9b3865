/*
 * Drives the game with seeded random input, one Step a frame. An idle Step has Begin roll an
 * action; the action is then played over the frames it needs, a random pause is waited out, and
 * Finish counts it and runs the invariant check. Every draw comes from one generator, so adding or
 * reordering draws changes what a seed replays. Engine and host are kept as plain pointers:
 * Detach, or Attach with new ones, must come before they go away.
 */
#include "platform/Monkey.h"

#include <array>

#include "core/Engine.h"
#include "platform/AutomationRunner.h"
#include "platform/Input.h"

namespace engine {

namespace {

constexpr float kWidth = 1080;
constexpr float kHeight = 1920;
// The actions remembered for the report of a broken invariant.
constexpr size_t kRecent = 12;

// The keys the game listens to, and a few it does not.
constexpr std::array<Key, 8> kKeys{Key::Escape, Key::Escape,      Key::Return, Key::Space,
                                   Key::M,      Key::LeftControl, Key::F11,    Key::A};

std::string Point(Vec2 p) {
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

}  // namespace

Monkey::Monkey(uint64_t seed, int64_t actions) : random_(seed), actions_(actions) {}

void Monkey::Attach(Engine& engine, AutomationHost& host, Check check) {
    engine_ = &engine;
    host_ = &host;
    check_ = std::move(check);
    // Drops an action left half done, uncounted, so its remaining steps do not reach the new
    // engine. The generator, the counts and the recent actions carry on.
    busy_ = false;
}

void Monkey::Detach() {
    engine_ = nullptr;
    host_ = nullptr;
    check_ = {};
    busy_ = false;
}

int Monkey::Frames(int low, int high) {
    // Both ends are included, so callers that pick an index pass the size less one.
    return std::uniform_int_distribution<int>(low, high)(random_);
}

Vec2 Monkey::RandomPoint() {
    // Braces fix the order of the two draws, x before y, which a replay depends on; plain function
    // arguments have no fixed order.
    return {std::uniform_real_distribution<float>(0, kWidth)(random_),
            std::uniform_real_distribution<float>(0, kHeight)(random_)};
}

void Monkey::Note(const std::string& what) {
    // Noted when the action begins, before Finish counts it, hence the + 1.
    recent_.push_back("#" + std::to_string(done_ + 1) + " " + what);
    if (recent_.size() > kRecent) recent_.pop_front();
}

void Monkey::Begin() {
    busy_ = true;
    step_ = 0;
    // Mostly a short pause after an action, now and then a long one so timers and battles run.
    wait_ = Frames(0, 9) == 0 ? Frames(30, 240) : Frames(1, 12);
    // Of 1000 rolls, 1 closes, 9 go to the background, 140 tap, 600 tap a button, 70 double tap,
    // 80 drag and 100 press a key. The limits are running sums, so a change to one share shifts
    // its neighbour.
    const int roll = Frames(0, 999);
    if (roll < 1) {
        kind_ = Kind::Close;
        Note("close the game");
    } else if (roll < 10) {
        kind_ = Kind::Background;
        dragFrames_ = Frames(1, 30);
        Note("to the background for " + std::to_string(dragFrames_) + " frames");
    } else if (roll < 150) {
        kind_ = Kind::Tap;
        from_ = RandomPoint();
        Note("tap " + Point(from_));
    } else if (roll < 750) {
        // A button that takes taps, so every screen is reached and left again.
        const std::vector<Vec2> targets = host_->TapTargets();
        kind_ = Kind::ButtonTap;
        // With no targets the range would be 0 to -1, which the distribution does not allow, so a
        // random point stands in.
        from_ = targets.empty() ? RandomPoint() : targets[static_cast<size_t>(Frames(0, int(targets.size()) - 1))];
        Note("tap button at " + Point(from_));
    } else if (roll < 820) {
        kind_ = Kind::DoubleTap;
        from_ = RandomPoint();
        Note("double tap " + Point(from_));
    } else if (roll < 900) {
        kind_ = Kind::Drag;
        from_ = RandomPoint();
        to_ = RandomPoint();
        dragFrames_ = Frames(2, 20);
        Note("drag " + Point(from_) + " to " + Point(to_) + " in " + std::to_string(dragFrames_) + " frames");
    } else {
        kind_ = Kind::Key;
        key_ = static_cast<int>(kKeys[static_cast<size_t>(Frames(0, int(kKeys.size()) - 1))]);
        Note("press key " + std::to_string(key_));
    }
}

void Monkey::Step() {
    if (!engine_ || finished()) return;
    Input& input = engine_->input();
    if (!busy_) Begin();
    // A case that needs more frames raises step_ and returns; a break means the action is done.
    // The switch also runs on each frame of the pause, with step_ at 100, so the cases must do no
    // harm then.
    switch (kind_) {
        case Kind::Tap:
        case Kind::ButtonTap:
            if (step_ == 0) host_->TapAt(from_);
            break;
        case Kind::DoubleTap:
            // Frames 0 and 3 tap; the two between them only count.
            if (step_ == 0 || step_ == 3) host_->TapAt(from_);
            if (step_ < 3) {
                ++step_;
                return;
            }
            break;
        case Kind::Drag:
            if (step_ == 0) {
                input.PointerDown(from_);
            } else if (step_ < dragFrames_) {
                // With dragFrames_ at 4 the pointer goes down at step 0, moves 1/4, 2/4 and 3/4 of
                // the way, and is let go at step 4.
                const float t = static_cast<float>(step_) / static_cast<float>(dragFrames_);
                input.PointerMove({from_.x + (to_.x - from_.x) * t, from_.y + (to_.y - from_.y) * t});
            } else {
                // Repeated on the pause frames, where Input makes no second up edge because the
                // pointer is no longer held.
                input.PointerUp(to_);
            }
            if (step_ < dragFrames_) {
                ++step_;
                return;
            }
            break;
        case Kind::Key:
            if (step_ == 0) {
                input.PressKey(static_cast<Key>(key_));
                ++step_;
                return;
            }
            // Released a frame after the press, so the game sees the key held in between.
            if (step_ == 1) input.ReleaseKey(static_cast<Key>(key_));
            break;
        case Kind::Background:
            if (step_ == 0) engine_->SetApplicationPaused(true);
            if (step_ < dragFrames_) {
                ++step_;
                return;
            }
            // Equality keeps the pause frames, at step 100, from resuming the game again.
            if (step_ == dragFrames_) engine_->SetApplicationPaused(false);
            break;
        case Kind::Close:
            // The app sees the quit request after this frame and starts the game again.
            Finish();
            // Finish has run by now, so the close is counted and checked before a restart can
            // attach another engine.
            engine_->Quit();
            return;
    }
    // 100 lies above any step an action reaches, as dragFrames_ is at most 30.
    if (step_ < 100) step_ = 100;  // the action is done; the pause follows
    // A wait_ of 2 puts Finish two frames after the action's last one.
    if (wait_-- > 0) return;
    Finish();
}

void Monkey::Finish() {
    busy_ = false;
    ++done_;
    switch (kind_) {
        case Kind::Tap:
            ++counts_.taps;
            break;
        case Kind::ButtonTap:
            ++counts_.buttonTaps;
            break;
        case Kind::DoubleTap:
            ++counts_.doubleTaps;
            break;
        case Kind::Drag:
            ++counts_.drags;
            break;
        case Kind::Key:
            ++counts_.keys;
            break;
        case Kind::Background:
            ++counts_.backgrounds;
            break;
        case Kind::Close:
            ++counts_.closes;
            break;
    }
    CheckNow("after action " + std::to_string(done_));
}

void Monkey::CheckNow(const std::string& moment) {
    // Only the first break is kept, with the actions that led to it. A failure also makes
    // finished() true, which stops Step.
    if (!check_ || failed()) return;
    const std::string broken = check_();
    if (broken.empty()) return;
    failure_ = moment + ": " + broken + "\nlast actions:";
    for (const std::string& a : recent_) failure_ += "\n  " + a;
}

}  // namespace engine
