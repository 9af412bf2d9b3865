/*
 * Mirrors the tank's state onto its images once per frame. Start looks up the tank and the parts
 * it names and keeps references to them; LateUpdate then copies the tank's fill values to the
 * images and lays out the icon row again, so an icon switched on or off moves its neighbours in
 * the same pass. Popup texts take a separate path: the tank's HPPopupShown event calls
 * ShowPopupText, from the connection made in Start until OnDestroy cuts it.
 */
#include "battle/TankHud.h"

#include <algorithm>
#include <vector>

#include "battle/TankScript.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace {
constexpr engine::Color kDamageText = engine::Color::Hex(0xE0533D);
constexpr engine::Color kHealText = engine::Color::Hex(0x6FCF52);
}  // namespace

// Fills only an empty reference, so an image that is already set stays. A missing part leaves the
// reference empty, and LateUpdate skips it.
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
    // The handler captures this, so the connection is kept in a member and must be cut in
    // OnDestroy before the component goes away.
    popupListener_ = tank->HPPopupShown.Connect(
        [this](engine::GameObject* popup, const std::string& text, bool heal) { ShowPopupText(popup, text, heal); });
}

void TankHud::LateUpdate() {
    const TankScript* tank = tank_.get();
    if (!tank) return;
    if (engine::Image* i = reload_.get()) i->fillAmount = tank->RTDisplayFill;
    if (engine::Image* i = fire_.get()) i->fillAmount = tank->TankInFireImagePatternFill;
    if (engine::Image* i = ammorack_.get()) i->fillAmount = tank->AmmorackHitImagePatternFill;
    if (engine::Image* i = gun_.get()) i->fillAmount = tank->GunDestroyedImagePatternFill;
    PackIcons();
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
    // With the default gap and width and 48-unit icons, six icons keep the full step of 52, since
    // 282 / 5 is 56.4. Eight get 282 / 7, about 40.3, so they overlap and the row ends at exactly
    // 330. A single icon skips this line, which would divide by zero.
    if (shown.size() > 1) step = std::min(step, (maxRowWidth - size) / (n - 1));
    const float width = size + step * (n - 1);
    float x = ((rowRect ? rowRect->size().x : width) - width) / 2;
    for (engine::RectTransform* rect : shown) {
        rect->SetRect(x, 0, size, size);
        x += step;
    }
}

void TankHud::OnDestroy() {
    popupListener_.Disconnect();
}

void TankHud::ShowPopupText(engine::GameObject* popup, const std::string& text, bool heal) {
    if (!popup) return;
    // Slots 0, +1, -1, 0, ... while popups come close together; a lone popup stands centred.
    const double now = engine().time().time();
    // The gap is measured from the previous popup, not from the first of the series: popups at
    // 10.0, 10.5, 11.2 and 11.9 seconds, after a pause, get slots 0, 1, 2 and 0.
    popupSlot_ = now - lastPopupTime_ < popupCrowdSeconds ? (popupSlot_ + 1) % 3 : 0;
    lastPopupTime_ = now;
    if (popupSlot_ != 0) {
        engine::Transform& t = popup->transform();
        engine::Vec3 at = t.position();
        at.x += popupSlot_ == 1 ? popupStep : -popupStep;
        t.SetPosition(at);
    }
    // Every label of the popup carries the text (its shadow too); the one named "Text" the colour.
    for (engine::Label* label : popup->GetComponentsInChildren<engine::Label>(true)) {
        label->text = text;
        if (label->gameObject().name() == "Text") label->color = heal ? kHealText : kDamageText;
    }
}
