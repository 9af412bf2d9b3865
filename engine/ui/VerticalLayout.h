#pragma once
#include "core/Component.h"

namespace engine {

// Stacks its shown children top to bottom, each keeping its own height and taking the full width,
// so lists whose entries come and go (notices, rows) need no positions of their own.
class VerticalLayout : public Component {
public:
    float spacing = 24;
    float padding = 0;

    // Places the children now (also done every frame before drawing).
    void Arrange();
    void LateUpdate() override { Arrange(); }
};

}  // namespace engine
