// Not a benchmark: a look tool. Breaks the frame bench's busy battle moment down by drawable: the
// time each takes to draw, the SDL calls it makes and the pixels it covers, most costly first.
// Saves the frame as a PNG so a change to the renderer can be checked by eye. With --playing the
// moment plays on between the frames measured, as the playing bench does.
//   battle_frame_census [--playing] [OUT_PNG]
#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "BusyMoment.h"
#include "core/Transform.h"
#include "render/Camera.h"
#include "render/Drawable.h"
#include "render/SceneRenderer.h"

namespace {

constexpr int kFrames = 60;

struct Cost {
    std::string what;
    double ms = 0;
    engine::DrawStats stats;
    int count = 0;
};

// The drawable's object with its parents, so scenery and tank parts read apart.
std::string PathOf(engine::Drawable& d) {
    std::string path = d.gameObject().name();
    for (engine::Transform* p = d.transform().parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
    int status = 0;
    char* type = abi::__cxa_demangle(typeid(d).name(), nullptr, nullptr, &status);
    const std::string named = status == 0 && type ? type : typeid(d).name();
    std::free(type);
    return named + " " + path;
}

void Add(engine::DrawStats& to, const engine::DrawStats& a, const engine::DrawStats& b) {
    to.cachedCopies += b.cachedCopies - a.cachedCopies;
    to.plainCopies += b.plainCopies - a.plainCopies;
    to.tintedCopies += b.tintedCopies - a.tintedCopies;
    to.scaledCopies += b.scaledCopies - a.scaledCopies;
    to.rotatedCopies += b.rotatedCopies - a.rotatedCopies;
    to.fills += b.fills - a.fills;
    to.geometry += b.geometry - a.geometry;
    to.blendedPixels += b.blendedPixels - a.blendedPixels;
    to.opaquePixels += b.opaquePixels - a.opaquePixels;
    to.scaledPixels += b.scaledPixels - a.scaledPixels;
}

}  // namespace

int main(int argc, char** argv) {
    const bool playing = argc > 1 && std::string(argv[1]) == "--playing";
    const char* png = argc > (playing ? 2 : 1) ? argv[playing ? 2 : 1] : nullptr;
    bench_support::BattleStage stage(1, 7, "battle-frame-census");
    bench_support::StageBusyMoment(stage);
    if (playing) stage.engine().time().SetTimeScale(1);
    engine::SurfaceBackend& backend = stage.backend();
    engine::Renderer& r = *backend.renderer();
    for (int i = 0; i < 4; ++i) backend.DrawNow();

    using Clock = std::chrono::steady_clock;
    std::map<std::string, Cost> costs;
    double clearMs = 0, flushMs = 0;
    const engine::Camera& camera = engine::Camera::main(stage.engine());
    for (int f = 0; f < kFrames; ++f) {
        if (playing) stage.engine().RunFrame(stage.engine().options().frameTime);
        auto t0 = Clock::now();
        r.BeginFrame(camera.backgroundColor);
        r.EndFrame();
        clearMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        for (engine::Drawable* d : engine::SceneRenderer::Collect(stage.engine())) {
            const engine::DrawStats before = r.stats();
            t0 = Clock::now();
            d->Draw(r, camera);
            // The software renderer queues its work; running the queue charges it to this drawable.
            r.EndFrame();
            Cost& c = costs[PathOf(*d)];
            c.what = PathOf(*d);
            c.ms += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            Add(c.stats, before, r.stats());
            ++c.count;
        }
        t0 = Clock::now();
        r.EndFrame();
        flushMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }

    std::vector<Cost> sorted;
    sorted.reserve(costs.size());
    for (auto& [k, c] : costs) sorted.push_back(c);
    std::sort(sorted.begin(), sorted.end(), [](const Cost& a, const Cost& b) { return a.ms > b.ms; });
    double total = clearMs / kFrames;
    std::printf("%8s %5s %6s %6s %6s %6s %6s %5s %9s %9s %9s  %s\n", "ms/frame", "n", "cached", "plain", "tinted",
                "scaled", "rotatd", "fills", "blend px", "opaque px", "scaled px", "drawable");
    for (const Cost& c : sorted) {
        const double ms = c.ms / kFrames;
        total += ms;
        const engine::DrawStats& s = c.stats;
        std::printf("%8.3f %5d %6d %6d %6d %6d %6d %5d %9lld %9lld %9lld  %s\n", ms, c.count / kFrames,
                    s.cachedCopies / kFrames, s.plainCopies / kFrames, s.tintedCopies / kFrames,
                    s.scaledCopies / kFrames, s.rotatedCopies / kFrames, s.fills / kFrames,
                    static_cast<long long>(s.blendedPixels / kFrames), static_cast<long long>(s.opaquePixels / kFrames),
                    static_cast<long long>(s.scaledPixels / kFrames), c.what.c_str());
    }
    std::printf("%8.3f clear, %.3f flush, %.3f in all\n", clearMs / kFrames, flushMs / kFrames, total);
    if (png) {
        const std::string err = backend.Screenshot(png);
        std::printf("%s\n", err.empty() ? png : err.c_str());
    }
    return 0;
}
