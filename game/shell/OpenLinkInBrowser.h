#pragma once
#include "core/Component.h"
#include "core/Ref.h"
#include "ui/PointerHandler.h"

namespace engine {
class Camera;
class Canvas;
class Label;
}  // namespace engine

// On a text label with links: a tap on a link opens its address in the web browser. Only http and
// https addresses are handed over, through the device service (never a shell command).
class OpenLinkInBrowser : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Canvas> canvas;
    // Empty for a canvas drawn over the screen: taps arrive in canvas units already.
    engine::Ref<engine::Camera> camera;

    // Finds the label on this object and the canvas above it.
    void Awake() override;
    void OnPointerClick(engine::Vec2 canvasPoint) override;
};
