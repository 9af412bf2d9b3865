#pragma once
#include <string>
#include <vector>

#include "core/Component.h"

namespace engine {
class Template;
}

// A short message: a copy of a popup template with one text, removed after kLifetime seconds.
// It fades out over the end of its life.
class MessagePopup : public engine::Component {
public:
    static constexpr float kLifetime = 3.f;
    static constexpr float kFadeTime = 0.5f;

    // Spawns the template under the parent, puts the text on its first label and has it removed
    // after its lifetime. Null without a template.
    static engine::GameObject* Show(const engine::Component& from, const engine::Template* popup,
                                    engine::GameObject* parent, const std::string& text);

    void Update() override;

private:
    float age_ = 0;
    // The alphas the template gave, faded from.
    std::vector<float> alphas_;
};
