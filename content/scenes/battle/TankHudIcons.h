#pragma once
#include <functional>
#include <string>

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace content {

// The icons beside a battle tank. Critical hits share a dark red disc, so damage reads apart from
// the status icons, which wear the badge of the perk that gave them.
class TankHudIcons {
public:
    using Picture = std::function<engine::Texture*(engine::Renderer&)>;

    // By the tank's part name: "TankInFireImage", "AmmorackHitImage", "GunDestroyedImage".
    static Picture Damage(const std::string& part);
    // By the status icon's name: "monkey-wrench", "Sheeld", "BetterDurability", "inspiration",
    // "focus", "stun".
    static Picture Status(const std::string& part);
    // A white disc the size of an icon's, for the timer sweep over a damage icon.
    static Picture Disc();
    // The ring on the ground under the tank whose turn it is (white, tinted by its sprite).
    static Picture ReadyRing();

    // SVG text of a damage icon; empty for an unknown part.
    static std::string DamageSvg(const std::string& part);
};

}  // namespace content
