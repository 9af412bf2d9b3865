#pragma once
#include <cstdint>
#include <vector>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"

namespace engine {
class Camera;
}

// One picture of the cycler with the camera size it is seen at.
struct Skecz {
    engine::Ref<engine::GameObject> skecz;
    float camerazoom = 5;
};

// Cycles through a set of pictures: each tap shows the next one (back to the first after the
// last) and sets the camera to that picture's size.
class SkeczeManager : public engine::Component {
public:
    // The picture the next tap shows.
    int32_t no = 0;
    std::vector<Skecz> skecze;
    engine::Ref<engine::Camera> _camera;

    void Touch();
};
