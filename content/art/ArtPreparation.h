#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Renderer;
}  // namespace engine

namespace content {

// A scene's art made ahead of it while the loading screen shows (a scene preparer's work): the
// pictures are painted on the renderer's TextureMaker workers and kept as textures a few at a time
// at the end of each frame. The art of the scene being left (and the fonts it opened) is let go
// first, at the end of the frame that began the preparation (the tap's), and only then does the
// painting begin, so the two scenes' art is never held at once.
class ArtPreparation {
public:
    // Null when the engine draws nothing or its renderer makes nothing ahead (a headless run).
    static std::unique_ptr<ArtPreparation> Begin(engine::Engine& engine);

    engine::Renderer& renderer() { return renderer_; }
    // SVG art under key at w x h pixels, as SvgTexture would make it; makeSvg runs on a worker, so
    // it holds what it reads by value.
    void Svg(std::string key, int w, int h, std::function<std::string()> makeSvg);
    // Asked at the end of every frame; true once all the art is kept.
    bool Step();
    // A preparer's step for the scene manager, keeping the preparation alive; empty for none.
    static std::function<bool()> Steps(std::unique_ptr<ArtPreparation> preparation);

private:
    ArtPreparation(engine::Engine& engine, engine::Renderer& renderer) : engine_(engine), renderer_(renderer) {}

    struct Job {
        std::string key;
        int w, h;
        std::function<std::string()> makeSvg;
    };

    engine::Engine& engine_;
    engine::Renderer& renderer_;
    std::vector<Job> jobs_;  // until the first step
    bool started_ = false;
};

}  // namespace content
