/*
 * Keeps a tank's on-screen extras in step with its TankScript. Start finds the images and
 * subscribes to the tank's two popup events; LateUpdate then copies the tank's fill amounts, packs
 * the icon row and spreads the popups. Both events end in ShowPopupText, which records the popup
 * in the list that StackPopups maintains. Without a TankScript on the same object nothing is bound
 * and each update returns at once.
 */
#include "battle/tank/TankHud.h"

#include <algorithm>
#include <vector>

#include "battle/tank/TankScript.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace {
constexpr engine::Color kDamageText = engine::Color::Hex(0xE0533D);
constexpr engine::Color kHealText = engine::Color::Hex(0x6FCF52);
constexpr engine::Color kOutcomeText = engine::Color::Hex(0xF2F0E6);
}  // namespace

// An image that is already set is kept. With an empty part the image stays null, and LateUpdate
// skips it.
void TankHud::Bind(engine::Ref<engine::Image>& image, const engine::Ref<engine::GameObject>& part) {
    if (!image && part) image = part->GetComponent<engine::Image>();
}

void TankHud::Start() {
    TankScript* tank = gameObject().GetComponent<TankScript>();
    if (!tank) return;
    tank_ = tank;
    if (!iconRow) {
        if (engine::Transform* row = transform().Find("Hud/Icons")) iconRow = row->gameObject();
    }
    Bind(reload_, tank->RTDisplay);
    Bind(fire_, tank->TankInFireImagePattern);
    Bind(ammorack_, tank->AmmorackHitImagePattern);
    Bind(gun_, tank->GunDestroyedImagePattern);
    // The handler captures this, so the connection must not outlive the component; OnDestroy cuts
    // it.
    popupListener_ = tank->HPPopupShown.Connect([this](engine::GameObject* popup, const std::string& text, bool heal) {
        ShowPopupText(popup, text, heal ? kHealText : kDamageText);
    });
    outcomeListener_ = tank->OutcomePopupShown.Connect([this](engine::GameObject* popup, ShotOutcome outcome) {
        ShowPopupText(popup, ShotOutcomeText(outcome), kOutcomeText);
    });
}

void TankHud::LateUpdate() {
    const TankScript* tank = tank_.get();
    if (!tank) return;
    if (engine::Image* i = reload_.get()) i->fillAmount = tank->RTDisplayFill;
    if (engine::Image* i = fire_.get()) i->fillAmount = tank->TankInFireImagePatternFill;
    if (engine::Image* i = ammorack_.get()) i->fillAmount = tank->AmmorackHitImagePatternFill;
    if (engine::Image* i = gun_.get()) i->fillAmount = tank->GunDestroyedImagePatternFill;
    PackIcons();
    StackPopups();
}

void TankHud::StackPopups() {
    // Must run before the loop below, which dereferences every entry without a check.
    std::erase_if(popups_, [](const engine::Ref<engine::GameObject>& p) { return !p || p->destroyRequested(); });
    // From the newest down the list: each older popup stands at least a line above the next newer
    // one. The popups rise on their own every frame; this only ever lifts them further.
    float floor = 0;
    for (auto it = popups_.rbegin(); it != popups_.rend(); ++it) {
        engine::Transform& t = (*it)->transform();
        engine::Vec3 at = t.position();
        // With a line height of 0.3 and the newest popup at y 1.0, an older one at 1.1 is lifted
        // to 1.3, and the next must then stand at 1.6 or higher. The newest itself is never moved.
        if (it != popups_.rbegin() && at.y < floor) {
            at.y = floor;
            t.SetPosition(at);
        }
        floor = at.y + popupLineHeight;
    }
}

void TankHud::PackIcons() {
    engine::GameObject* row = iconRow.get();
    if (!row) return;
    std::vector<engine::RectTransform*> shown;
    for (engine::Transform* child : row->transform().children()) {
        if (!child->gameObject().activeSelf()) continue;
        if (auto* rect = child->gameObject().GetComponent<engine::RectTransform>()) shown.push_back(rect);
    }
    if (shown.empty()) return;
    const auto* rowRect = row->GetComponent<engine::RectTransform>();
    const float size = rowRect ? rowRect->size().y : iconSize;
    const float n = static_cast<float>(shown.size());
    float step = size + iconGap;
    // Ten icons of 48 with a gap of 4 would step by 52 and be too wide; (330 - 48) / 9 gives about
    // 31.3, so they overlap and the row is exactly 330. The size test avoids dividing by zero for
    // a single icon.
    if (shown.size() > 1) step = std::min(step, (maxRowWidth - size) / (n - 1));
    const float width = size + step * (n - 1);
    // Without a row rect the difference is zero and packing starts at x 0.
    float x = ((rowRect ? rowRect->size().x : width) - width) / 2;
    for (engine::RectTransform* rect : shown) {
        rect->SetRect(x, 0, size, size);
        x += step;
    }
}

void TankHud::OnDestroy() {
    popupListener_.Disconnect();
    outcomeListener_.Disconnect();
}

void TankHud::ShowPopupText(engine::GameObject* popup, const std::string& text, engine::Color color) {
    if (!popup) return;
    popups_.emplace_back(popup);
    // Stacks at once, so a popup spawned after this frame's LateUpdate doesn't cover an older one.
    StackPopups();
    // Every label of the popup carries the text (its outline too); the one named "Text" the colour.
    for (engine::Label* label : popup->GetComponentsInChildren<engine::Label>(true)) {
        label->text = text;
        // Only the hue is replaced; the label keeps its own alpha.
        if (label->gameObject().name() == "Text") label->color = color.WithAlpha(label->color.a);
    }
}
