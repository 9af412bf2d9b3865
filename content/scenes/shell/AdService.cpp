#include "scenes/shell/AdService.h"

#include <string>

#include "core/Engine.h"
#include "core/LogValue.h"
#include "scenes/GameContent.h"
#include "scenes/shell/VideoOverlay.h"
#include "shell/AdManager.h"

namespace content {

void BuildAdService(engine::Engine& engine) {
    engine.Build([&] {
        auto& ads = engine.CreateGameObject("AdManager").AddComponent<AdManager>();
        // Only the first service uses its identifiers; a copy is gone before it would.
        if (!AdManager::instance) {
            std::string error;
            ads.settings = AdManagerSettings::Load(ContentFolder() / "settings" / "ads.json", error);
            if (!error.empty()) engine.log().Error("Rewarded video settings: " + engine::LogValue(error));
        }
        VideoOverlay::Build(engine);
    });
}

}  // namespace content
