#pragma once
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"

class ShopScript;

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

// The shop's nation filter: one of the three lists is shown in the scroll view, and its own
// button cannot be pressed again while it is. A new list clears the shop's selection, so the
// detail never shows a tank of another nation's list.
class FiltersScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> UsaContent;
    engine::Ref<engine::GameObject> ZSRRContent;
    engine::Ref<engine::GameObject> GermanyContent;
    engine::Ref<engine::Button> usa;
    engine::Ref<engine::Button> ussr;
    engine::Ref<engine::Button> germany;
    engine::Ref<engine::ScrollView> sroll;
    // The shop whose selection a new list clears (optional).
    engine::Ref<ShopScript> shop;

    // The USSR list comes first.
    void Start() override;

    void SetZSRR();
    void SetUSA();
    void SetGermany();

private:
    void Show(const engine::Ref<engine::GameObject>& list, const engine::Ref<engine::Button>& own);
};
