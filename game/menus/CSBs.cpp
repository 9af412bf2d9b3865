/*
 * Dresses one chooser button with a tank and passes its press on. AssingTank fills in the name,
 * colour and icons and decides whether the button can be pressed; Reset blanks it again.
 * AssingToBattle hands the stored tank to tcp if that is set, otherwise to tcpCQ. Icons are shown
 * and hidden through their alpha.
 */
#include "menus/CSBs.h"

#include "data/PerkId.h"
#include "data/PerkTable.h"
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
    // Letting go of the tank also makes AssingToBattle do nothing until another is assigned.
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
    // Usable by default; the premium and battleassigned checks further down only switch it off, so
    // they must come after this.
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
    const PerkId passiveId = PerkTable::Parse(tank->passiveperk);
    if (Storage::instance && passive && passiveId != PerkId::None) {
        for (const Perk& p : Storage::instance->PassivePerks) {
            if (PerkTable::Parse(p.name) != passiveId) continue;
            // Only a match makes the icon visible again, so a perk missing from the catalogue
            // stays hidden.
            SetAlpha(passive.get(), 1);
            ShowIcon(*passive, p);
            break;
        }
    }
    SetSprite(active1.get(), tank->perk1);
    SetSprite(active2.get(), tank->perk2);

    if (battleassigned) SetUsable(false);
}

// Starts visible and hides the image again if no catalogue perk matches. Names are compared as
// parsed ids, not as text.
void CSBs::SetSprite(engine::Image* image, const std::string& perkname) {
    if (!image) return;
    image->color.a = 1;
    // "none", or a name that is no perk, is an empty slot.
    const PerkId id = PerkTable::Parse(perkname);
    const Perk* found = nullptr;
    if (Storage::instance && id != PerkId::None) {
        for (const Perk& p : Storage::instance->ActivePerks) {
            if (PerkTable::Parse(p.name) == id) found = &p;  // with several matches the last one wins
        }
    }
    if (!found) {
        image->color.a = 0;
        return;
    }
    ShowIcon(*image, *found);
}

// Sets one picture source and clears the other, so an image reused for another tank doesn't keep
// both.
void CSBs::ShowIcon(engine::Image& image, const Perk& perk) {
    if (perkArt) {
        image.sprite.clear();
        image.generated = perkArt(perk);
        return;
    }
    image.generated = nullptr;
    image.sprite = perk.icon;
}

void CSBs::AssingToBattle() {
    if (!tank) return;
    if (TankCHoosePanel* chooser = tcp.get()) {
        chooser->AssingToBattle(tank);
        return;
    }
    if (ConquestTankChooser* conquest = tcpCQ.get()) conquest->AssingToBattle(tank);
}
