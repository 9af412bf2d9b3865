#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Backend.h"
#include "core/Vector.h"

#include "platform/AutomationScript.h"

namespace engine {

class Engine;
class VirtualPad;

// What a script needs from the UI and the renderer, provided by the app.
class AutomationHost {
public:
    virtual ~AutomationHost() = default;
    // Empty on success, else why the tap could not be done.
    virtual std::string Tap(const std::string& path) = 0;
    // Presses and releases the pointer at a canvas point, whatever lies there.
    virtual std::string TapAt(Vec2 point) {
        (void)point;
        return "tapping at a point is not available here";
    }
    // The text of the label at path, or nothing when there is none.
    virtual std::optional<std::string> LabelText(const std::string& path) = 0;
    virtual bool IsShown(const std::string& path) = 0;
    // The canvas points of the shown widgets that would take a tap there now (for the monkey).
    virtual std::vector<Vec2> TapTargets() { return {}; }
    virtual std::string Screenshot(const std::string& file) = 0;
};

// Plays a script one step per frame, feeding the engine's input like a person would. Its pad
// commands play the virtual controller given (none: they fail).
class AutomationRunner {
public:
    AutomationRunner(Engine& engine, AutomationHost& host, AutomationScript script, VirtualPad* pad = nullptr);

    // Call once a frame after input polling and before the frame's hooks.
    void Step();
    bool finished() const { return finished_; }
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }

private:
    bool Run(const AutomationCommand& c);  // true when the command is complete
    void Fail(const AutomationCommand& c, const std::string& why);
    bool RunPad(const AutomationCommand& c, double elapsed);
    // Lets go of what the last pad command left pressed; true when something was let go.
    bool ReleasePad();

    Engine& engine_;
    AutomationHost& host_;
    AutomationScript script_;
    size_t next_ = 0;
    bool started_ = false;  // the current command has begun
    double startedAt_ = 0;
    int startedFrame_ = 0;
    int pendingRelease_ = 0;  // key to release on the next step
    VirtualPad* pad_;
    std::optional<PadControl> padRelease_;  // controller button to let go on the next step
    bool stickRelease_ = false;             // the stick to let go on the next step
    bool finished_ = false;
    std::string failure_;
};

// Wraps the real backend so the script acts right after the frame's input is polled.
class AutomationBackend final : public Backend {
public:
    AutomationBackend(std::unique_ptr<Backend> inner, AutomationRunner& runner)
        : inner_(std::move(inner)), runner_(runner) {}
    void PollEvents(Engine& engine) override {
        inner_->PollEvents(engine);
        runner_.Step();
    }
    void Render(Engine& engine) override { inner_->Render(engine); }
    Renderer* renderer() override { return inner_->renderer(); }
    std::string Screenshot(const std::filesystem::path& png) override { return inner_->Screenshot(png); }
    bool fullscreen() const override { return inner_->fullscreen(); }
    void SetFullscreen(bool on) override { inner_->SetFullscreen(on); }
    Backend& inner() { return *inner_; }

private:
    std::unique_ptr<Backend> inner_;
    AutomationRunner& runner_;
};

}  // namespace engine
