#pragma once

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace content {

class UiBuilder;

// The territory panel: its name on the banner, the owner beside the flag, tier, health and
// power class, ATTACK and DEFEND, and CLOSE. Built hidden under the map screen.
class CQTerritoryPanelView {
public:
    static constexpr const char* kName = "TerritoryPanel";

    struct Parts {
        engine::GameObject* root;
        engine::Label* NameText;
        engine::Label* OwnerTEXT;
        engine::Image* flag;
        engine::Label* TierTEXT;
        engine::Label* HealthTEXT;
        engine::Label* PowerTEXT;
        engine::Button* ATTACK;
        engine::Button* DEFEND;
        engine::Button* close;
    };

    static Parts Build(UiBuilder& ui, engine::GameObject& parent);
};

}  // namespace content
