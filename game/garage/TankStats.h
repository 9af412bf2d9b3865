#pragma once
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Component.h"
#include "core/Ref.h"

namespace engine {
class Image;
}

// A segmented fill bar: the first segments show the filled picture, the rest the empty one.
// The upgrade panel shows a stat's level with it; the shop its value.
class TankStats : public engine::Component {
public:
    // A segment's look: a sprite (empty keeps the segment's own art) tinted by the colour.
    struct Picture {
        std::string sprite;
        engine::Color color{1, 1, 1, 1};
    };

    Picture Sprite_Filled;
    Picture Sprite_Empty;
    // First to last.
    std::vector<engine::Ref<engine::Image>> fills;

    // Segment i (from 1) is filled when _value >= i: 0 or less empties all, the count or more fills all.
    void SetFill(int _value);
};
