#pragma once
#include <vector>

#include "core/Component.h"
#include "core/Ref.h"

class Catalogue;

namespace engine {
class Image;
}

namespace content {

// Shows the tanks the player owns, one picture a slot, each time it is shown: the nation
// choice's second stage shows the garage just given this way.
class StarterGarageStrip : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> slots;
    const Catalogue* catalogue = nullptr;

    void OnEnable() override;
};

}  // namespace content
