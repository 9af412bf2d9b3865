#include "menus/CSBs.h"

#include "data/Storage.h"
#include "menus/ConquestTankChooser.h"
#include "menus/TankCHoosePanel.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/UiStyle.h"

namespace {

void SetAlpha(engine::Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

}  // namespace

void CSBs::SetUsable(bool usable) {
    if (engine::Button* b = GetComponent<engine::Button>()) b->interactable = usable;
}

void CSBs::Reset() {
    if (engine::Label* l = tank_name_text.get()) {
        l->text.clear();
        l->gameObject().SetActive(false);
    }
    SetUsable(false);
    TankAssingned = false;
    tank.reset();
    SetAlpha(passive.get(), 0);
    SetAlpha(active1.get(), 0);
    SetAlpha(active2.get(), 0);
}

void CSBs::AssingTank(std::shared_ptr<Tank> _tank, bool battleassigned) {
    tank = std::move(_tank);
    engine::Label* l = tank_name_text.get();
    if (l) {
        l->color = engine::UiStyle::kText;
        l->gameObject().SetActive(true);
    }
    SetUsable(true);
    TankAssingned = true;
    if (!tank) return;
    if (l) l->text = tank->name;

    if (tank->IsPremium) {
        if (l) l->color = engine::UiStyle::kPremium;
        // Premium tanks never go to conquest.
        if (!tcp) SetUsable(false);
    }

    // The passive icon shows the first matching catalogue perk; an empty slot shows nothing.
    SetAlpha(passive.get(), 0);
    if (Storage::instance && passive) {
        for (const Perk& p : Storage::instance->PassivePerks) {
            if (p.name != tank->passiveperk) continue;
            SetAlpha(passive.get(), 1);
            ShowIcon(*passive, p.icon);
            break;
        }
    }
    SetSprite(active1.get(), tank->perk1);
    SetSprite(active2.get(), tank->perk2);

    if (battleassigned) SetUsable(false);
}

void CSBs::SetSprite(engine::Image* image, const std::string& perkname) {
    if (!image) return;
    image->color.a = 1;
    // "none", or a name the catalogue does not know, is an empty slot.
    const Perk* found = nullptr;
    if (Storage::instance) {
        for (const Perk& p : Storage::instance->ActivePerks) {
            if (p.name == perkname) found = &p;  // with several matches the last one wins
        }
    }
    if (!found) {
        image->color.a = 0;
        return;
    }
    ShowIcon(*image, found->icon);
}

void CSBs::ShowIcon(engine::Image& image, const std::string& icon) {
    if (perkArt) {
        image.sprite.clear();
        image.generated = perkArt(icon);
        return;
    }
    image.generated = nullptr;
    image.sprite = icon;
}

void CSBs::AssingToBattle() {
    if (!tank) return;
    if (TankCHoosePanel* chooser = tcp.get()) {
        chooser->AssingToBattle(tank);
        return;
    }
    if (ConquestTankChooser* conquest = tcpCQ.get()) conquest->AssingToBattle(tank);
}
