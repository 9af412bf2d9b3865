/*
 * Plays a parsed script against the live engine, one Step per frame. Step first lets go of the
 * key, button or stick left over from an earlier command, then hands commands to Run in script
 * order until one has to wait or one that ends the frame completes. Run reports whether a command
 * is complete and passes the controller ones to RunPad. Waiting commands are run again on later
 * frames and measure time from the marks Step took when they began. A failure goes through Fail,
 * which ends the whole run.
 */
#include "platform/AutomationRunner.h"

#include "core/Engine.h"
#include "core/LogValue.h"
#include "platform/Input.h"
#include "platform/VirtualPad.h"

namespace engine {

namespace {

// Step asks this both to delay a controller command after a release and to end the frame after
// one, so a new pad op has to be listed here as well as in Run.
bool IsPad(AutomationCommand::Op op) {
    using Op = AutomationCommand::Op;
    return op == Op::PadPlug || op == Op::PadUnplug || op == Op::PadPress || op == Op::PadHold || op == Op::PadStick;
}

}  // namespace

// Engine, host and pad are borrowed and must outlive the runner. A null pad is allowed until a pad
// command runs.
AutomationRunner::AutomationRunner(Engine& engine, AutomationHost& host, AutomationScript script, VirtualPad* pad)
    : engine_(engine), host_(host), script_(std::move(script)), pad_(pad) {}

bool AutomationRunner::ReleasePad() {
    bool released = false;
    if (padRelease_) {
        if (pad_) pad_->SetButton(*padRelease_, false);
        padRelease_.reset();
        released = true;
    }
    if (stickRelease_) {
        if (pad_) pad_->SetStick(0, 0);
        stickRelease_ = false;
        released = true;
    }
    return released;
}

bool AutomationRunner::RunPad(const AutomationCommand& c, double elapsed) {
    using Op = AutomationCommand::Op;
    // The checks go from no controller at all, to plugging in, to commands that need it plugged
    // in, so the code below can use pad_ freely. Each failure still returns true, since finished_
    // is what stops the script.
    if (!pad_) {
        Fail(c, "there is no virtual controller in this run");
        return true;
    }
    if (c.op == Op::PadPlug) {
        if (pad_->plugged()) {
            Fail(c, "the virtual controller is already plugged in");
        } else if (std::string why = pad_->Plug(); !why.empty()) {
            Fail(c, "cannot plug in the virtual controller: " + LogValue(why));
        }
        return true;
    }
    if (!pad_->plugged()) {
        Fail(c, "no virtual controller is plugged in (pad plug first)");
        return true;
    }
    switch (c.op) {
        case Op::PadUnplug:
            pad_->Unplug();
            return true;
        case Op::PadPress:
            pad_->SetButton(c.button, true);
            padRelease_ = c.button;
            return true;
        case Op::PadHold:
            pad_->SetButton(c.button, true);
            // The button stays down until the time is up, and only then is its release queued for
            // the next step. With 0 seconds it completes at once and acts like a plain press.
            if (elapsed + 1e-6 < c.seconds) return false;
            padRelease_ = c.button;
            return true;
        case Op::PadStick:
            pad_->SetStick(c.x, c.y);
            if (elapsed + 1e-6 < c.seconds) return false;
            stickRelease_ = true;
            return true;
        default:
            return true;
    }
}

// The text is never empty, which matters because failed() only looks at whether failure_ is empty.
void AutomationRunner::Fail(const AutomationCommand& c, const std::string& why) {
    failure_ = "script line " + std::to_string(c.line) + ": " + why;
    finished_ = true;
    engine_.log().Error(failure_);
}

void AutomationRunner::Step() {
    // Done before the finished_ check, so a key pressed by the last command still comes up if Step
    // is called once more. 0 means no key is waiting.
    if (pendingRelease_ != 0) {
        engine_.input().ReleaseKey(static_cast<Key>(pendingRelease_));
        pendingRelease_ = 0;
    }
    // The game sees the controller as it stands at each frame's events: a button let go now and
    // pressed again before them would not be seen to move, so the next pad command waits a frame.
    const bool padMoved = ReleasePad();
    // Instant commands run back to back; a waiting one ends this frame's step.
    while (!finished_) {
        if (next_ >= script_.commands.size()) {
            finished_ = true;
            return;
        }
        const AutomationCommand& c = script_.commands[next_];
        // Leaves before the start marks are taken, so a delayed pad hold counts its seconds from
        // the frame it really begins.
        if (padMoved && !started_ && IsPad(c.op)) return;
        // The marks are taken once per command. A wait 2 begun at 10.0 still measures from 10.0 on
        // each later frame.
        if (!started_) {
            started_ = true;
            startedAt_ = engine_.time().unscaledTime();
            startedFrame_ = engine_.time().frameCount();
        }
        if (!Run(c)) return;
        started_ = false;
        ++next_;
        if (c.op == AutomationCommand::Op::Press || c.op == AutomationCommand::Op::Tap ||
            c.op == AutomationCommand::Op::TapAt || IsPad(c.op)) {
            return;  // one a frame
        }
    }
}

bool AutomationRunner::Run(const AutomationCommand& c) {
    using Op = AutomationCommand::Op;
    const double elapsed = engine_.time().unscaledTime() - startedAt_;
    switch (c.op) {
        case Op::Tap: {
            std::string why = host_.Tap(c.target);
            if (!why.empty()) Fail(c, "cannot tap \"" + LogValue(c.target) + "\": " + LogValue(why));
            return true;
        }
        case Op::TapAt: {
            std::string why = host_.TapAt({c.x, c.y});
            if (!why.empty()) Fail(c, "cannot tap at " + std::to_string(c.x) + ", " + std::to_string(c.y) + ": " + why);
            return true;
        }
        case Op::Press:
        case Op::Hold: {
            Key key = KeyFromName(c.target);
            if (key == Key::Unknown) {
                Fail(c, "unknown key \"" + LogValue(c.target) + "\"");
                return true;
            }
            if (c.op == Op::Press) {
                engine_.input().PressKey(key);
                pendingRelease_ = static_cast<int>(key);
                return true;
            }
            engine_.input().PressKey(key);
            // The small margin absorbs rounding in summed frame times: for 0.5 seconds, 0.4999995
            // elapsed already counts as done. The key comes up on the step after that.
            if (elapsed + 1e-6 < c.seconds) return false;
            pendingRelease_ = static_cast<int>(key);
            return true;
        }
        case Op::Wait:
            return elapsed + 1e-6 >= c.seconds;
        case Op::WaitFrames:
            return engine_.time().frameCount() - startedFrame_ >= c.frames;
        case Op::WaitFor:
            // Looked at before the timeout, so an object that appears on the very frame the time
            // runs out still passes.
            if (host_.IsShown(c.target)) return true;
            if (elapsed >= c.seconds) Fail(c, "\"" + LogValue(c.target) + "\" was not shown within the time allowed");
            // False keeps the command waiting; it is true only when Fail has just ended the run.
            return finished_;
        case Op::TapUntil: {
            if (host_.IsShown(c.target)) return true;
            if (elapsed >= c.seconds) {
                Fail(c, "\"" + LogValue(c.target) + "\" was not shown within the time allowed");
                return true;
            }
            // The order of the paths is their priority: the first one shown is tapped and the rest
            // are left for later frames. When none is shown the command just waits.
            for (const std::string& path : c.taps) {
                if (!host_.IsShown(path)) continue;
                std::string why = host_.Tap(path);
                if (!why.empty()) Fail(c, "cannot tap \"" + LogValue(path) + "\": " + LogValue(why));
                break;
            }
            return finished_;
        }
        case Op::Expect: {
            // Compares once, on the current frame, without waiting for the text to change; a
            // script that needs time puts a waitfor or wait before it.
            auto text = host_.LabelText(c.target);
            if (!text) {
                Fail(c, "no label at \"" + LogValue(c.target) + "\"");
            } else if (*text != c.text) {
                Fail(c, "\"" + LogValue(c.target) + "\" reads \"" + LogValue(*text) + "\", expected \"" +
                            LogValue(c.text) + "\"");
            }
            return true;
        }
        case Op::Screenshot: {
            std::string why = host_.Screenshot(c.target);
            if (!why.empty()) Fail(c, "screenshot failed: " + LogValue(why));
            return true;
        }
        case Op::Quit:
            // Leaves failure_ empty, so the run ends as a success and the remaining commands are
            // skipped.
            finished_ = true;
            return true;
        case Op::PadPlug:
        case Op::PadUnplug:
        case Op::PadPress:
        case Op::PadHold:
        case Op::PadStick:
            return RunPad(c, elapsed);
    }
    return true;
}

}  // namespace engine
