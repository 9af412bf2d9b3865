#include "art/ArtPreparation.h"

#include <chrono>
#include <cstdint>
#include <utility>

#include "core/Engine.h"
#include "render/Renderer.h"
#include "render/SvgRaster.h"
#include "render/TextureMaker.h"
#include "ui/FontLibrary.h"

namespace content {

namespace {
// Of each frame's main thread: a large field stretch takes a millisecond or two to become a texture.
constexpr std::chrono::microseconds kKeepPerFrame{6000};
}  // namespace

std::unique_ptr<ArtPreparation> ArtPreparation::Begin(engine::Engine& engine) {
    engine::Renderer* renderer = engine.backend().renderer();
    if (!renderer || !renderer->maker().on()) return nullptr;
    return std::unique_ptr<ArtPreparation>(new ArtPreparation(engine, *renderer));
}

void ArtPreparation::Svg(std::string key, int w, int h, std::function<std::string()> makeSvg) {
    jobs_.push_back({std::move(key), w, h, std::move(makeSvg)});
}

bool ArtPreparation::Step() {
    // The first step ends the frame of the tap, the old scene's last: none of its art is drawn
    // again. What the loading scene draws is small and made again on its first frame.
    if (!started_) {
        started_ = true;
        renderer_.ReleaseAll();
        engine_.service<engine::FontLibrary>().CloseAll();
        for (Job& job : jobs_) {
            const int64_t pixels = int64_t{job.w} * job.h;
            renderer_.maker().Make(
                std::move(job.key),
                [w = job.w, h = job.h, makeSvg = std::move(job.makeSvg)] {
                    return engine::RasteriseSvg(makeSvg(), w, h);
                },
                pixels);
        }
        jobs_.clear();
    }
    return renderer_.maker().Keep(kKeepPerFrame);
}

std::function<bool()> ArtPreparation::Steps(std::unique_ptr<ArtPreparation> preparation) {
    if (!preparation) return {};
    return [p = std::shared_ptr<ArtPreparation>(std::move(preparation))] { return p->Step(); };
}

}  // namespace content
