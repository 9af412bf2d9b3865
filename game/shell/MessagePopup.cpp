/*
 * Spawns a text popup with a timed removal and fades its images and labels together. Show
 * schedules the removal, while Update keeps its own age to work out the fade.
 */
#include "shell/MessagePopup.h"

#include <algorithm>

#include "core/Engine.h"
#include "ui/Image.h"
#include "ui/Label.h"

engine::GameObject* MessagePopup::Show(const engine::Component& from, const engine::Template* popup,
                                       engine::GameObject* parent, const std::string& text) {
    if (!popup) return nullptr;
    engine::GameObject& shown = from.Instantiate(*popup, parent);
    if (auto* label = shown.GetComponentInChildren<engine::Label>(true)) label->text = text;
    from.Destroy(&shown, kLifetime);
    return &shown;
}

void MessagePopup::Update() {
    std::vector<engine::Image*> images = gameObject().GetComponentsInChildren<engine::Image>(true);
    std::vector<engine::Label*> labels = gameObject().GetComponentsInChildren<engine::Label>(true);
    // Captured once, images first and then labels; the loops below share k and must keep that
    // order.
    if (alphas_.empty()) {
        for (const engine::Image* i : images) alphas_.push_back(i->color.a);
        for (const engine::Label* l : labels) alphas_.push_back(l->color.a);
    }
    age_ += engine().time().deltaTime();
    // Stays at 1 until age 2.5, then falls: at 2.75 it is (3 - 2.75) / 0.5 = 0.5.
    const float fade = std::clamp((kLifetime - age_) / kFadeTime, 0.f, 1.f);
    size_t k = 0;
    for (engine::Image* i : images) {
        if (k < alphas_.size()) i->color.a = alphas_[k++] * fade;
    }
    for (engine::Label* l : labels) {
        if (k < alphas_.size()) l->color.a = alphas_[k++] * fade;
    }
}
