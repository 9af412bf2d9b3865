#pragma once
#include <functional>
#include <string>

#include "core/Component.h"
#include "core/Ref.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine

namespace content {

// What the map shows of a territory beyond the labels its script sets: the region painted in
// the owner's colour, the tier in Roman figures and the "YOU" mark on the player's territories.
// It reads the territory through owner and tier, so it never gets out of step with it.
class TerritoryMapLook : public engine::Component {
public:
    std::function<std::string()> owner;
    std::function<int()> tier;
    engine::Ref<engine::Sprite> region;
    engine::Ref<engine::Label> tierText;
    engine::Ref<engine::GameObject> youMark;

    // "I" .. "IV" for tiers 1 to 4, empty for any other.
    static std::string Roman(int tier);

    // Before the frame is drawn.
    void LateUpdate() override;
    // Right from the first frame.
    void Start() override { LateUpdate(); }
};

}  // namespace content
