#pragma once
#include <vector>

#include "core/Component.h"
#include "core/Ref.h"

namespace engine {
class Sprite;
}  // namespace engine

// Scenery that appears inside the field (not beyond its edge) fades in, so it never pops up.
class SceneryFadeIn : public engine::Component {
public:
    float duration = 0.6f;

    // Takes every sprite of the object down to clear.
    void Start() override;
    // Brings them back to their own alpha.
    void Update() override;

private:
    struct Faded {
        engine::Ref<engine::Sprite> sprite;
        float alpha;
    };
    std::vector<Faded> sprites_;
    float age_ = 0;
};
