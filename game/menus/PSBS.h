#pragma once
#include <memory>

#include "core/Component.h"
#include "core/Ref.h"
#include "data/Tank.h"

namespace engine {
class Label;
}

// A team slot button of the preparation panels (and the conquest attack panel): it names the
// tank in its slot, or asks for one.
class PSBS : public engine::Component {
public:
    static constexpr const char* kChooseTank = "choose tank";

    engine::Ref<engine::Label> text;

    // "choose tank" for a placeholder, the tank's name in capitals for a real tank.
    void InitializeButton(const std::shared_ptr<Tank>& tank);
};
