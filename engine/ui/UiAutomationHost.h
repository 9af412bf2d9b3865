#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/AutomationRunner.h"

namespace engine {

class Engine;

// Lets scripts act on the UI as a person would: a tap presses and releases the pointer over the
// middle of the object's rect (the UI then clicks whatever lies there).
class UiAutomationHost : public AutomationHost {
public:
    using ScreenshotFn = std::function<std::string(const std::string& file)>;

    explicit UiAutomationHost(Engine& engine, ScreenshotFn screenshot = {})
        : engine_(engine), screenshot_(std::move(screenshot)) {}
    void SetScreenshot(ScreenshotFn screenshot) { screenshot_ = std::move(screenshot); }

    // Fails when the object is missing or hidden, has no rect, or its tap handler is covered by
    // another widget's.
    std::string Tap(const std::string& path) override;
    std::string TapAt(Vec2 point) override;
    // The label on the object (or the first among its children), without markup.
    std::optional<std::string> LabelText(const std::string& path) override;
    bool IsShown(const std::string& path) override;
    // The middle of each shown object that takes taps and is not covered there.
    std::vector<Vec2> TapTargets() override;
    std::string Screenshot(const std::string& file) override;
    // The keyboard focus (UiFocus) stands on the shown object at path.
    std::string CheckFocus(const std::string& path) override;

private:
    Engine& engine_;
    ScreenshotFn screenshot_;
};

}  // namespace engine
