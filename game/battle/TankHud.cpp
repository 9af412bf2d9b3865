#include "battle/TankHud.h"

#include "battle/TankScript.h"
#include "core/GameObject.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace {
constexpr engine::Color kDamageText = engine::Color::Hex(0xE0533D);
constexpr engine::Color kHealText = engine::Color::Hex(0x6FCF52);
}  // namespace

void TankHud::Bind(engine::Ref<engine::Image>& image, const engine::Ref<engine::GameObject>& part) {
    if (!image && part) image = part->GetComponent<engine::Image>();
}

void TankHud::Start() {
    TankScript* tank = gameObject().GetComponent<TankScript>();
    if (!tank) return;
    tank_ = tank;
    Bind(reload_, tank->RTDisplay);
    Bind(fire_, tank->TankInFireImagePattern);
    Bind(ammorack_, tank->AmmorackHitImagePattern);
    Bind(gun_, tank->GunDestroyedImagePattern);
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
}

void TankHud::OnDestroy() {
    popupListener_.Disconnect();
}

void TankHud::ShowPopupText(engine::GameObject* popup, const std::string& text, bool heal) {
    if (!popup) return;
    if (auto* label = popup->GetComponentInChildren<engine::Label>(true)) {
        label->text = text;
        label->color = heal ? kHealText : kDamageText;
    }
}
