/*
 * Fills or blanks one tile with a tank's name, numbers, model, perk icons and the mark that
 * explains a refusal. AssingTank first makes the tile usable, and its later checks only take that
 * away; Reset undoes the whole display. Whether tcp is set decides between the two chooser kinds,
 * both for the premium rule and for where a press goes. Perk icons are looked up in Storage's
 * catalogues by parsed id, and without a Storage they stay hidden.
 */
#include "menus/CSBs.h"

#include "data/DisplayNames.h"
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

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.get()) l->text = std::move(text);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void CSBs::SetUsable(bool usable) {
    if (engine::Button* b = GetComponent<engine::Button>()) b->interactable = usable;
}

// Leaves the name label's object inactive, so AssingTank has to activate it again before a name
// can be seen.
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
    ShowDetails(nullptr);
    ShowMark(Mark::None);
}

void CSBs::AssingTank(std::shared_ptr<Tank> _tank, bool battleassigned) {
    tank = std::move(_tank);
    engine::Label* l = tank_name_text.get();
    if (l) {
        // Restores the normal colour first, since a reused tile may still carry the premium colour
        // of the tank before.
        l->color = engine::UiStyle::kText;
        l->gameObject().SetActive(true);
    }
    SetUsable(true);
    TankAssingned = true;
    if (!tank) return;
    // The stored name stays as it is; the tile shows the kind's proper name.
    if (l) l->text = DisplayName(tank->name);
    ShowDetails(tank.get());

    if (tank->IsPremium) {
        if (l) l->color = engine::UiStyle::kPremium;
        // Premium tanks never go to conquest.
        if (!tcp) SetUsable(false);
    }

    // The passive icon shows the first matching catalogue perk; an empty slot shows nothing.
    SetAlpha(passive.get(), 0);
    // Both names are parsed and the ids compared, so the tank's text and the catalogue's need not
    // be spelled alike, only parse to the same perk. An unknown or "none" name skips the search
    // and leaves the icon at alpha 0.
    const PerkId passiveId = PerkTable::Parse(tank->passiveperk);
    if (Storage::instance && passive && passiveId != PerkId::None) {
        for (const Perk& p : Storage::instance->PassivePerks) {
            if (PerkTable::Parse(p.name) != passiveId) continue;
            SetAlpha(passive.get(), 1);
            ShowIcon(*passive, p);
            break;
        }
    }
    SetSprite(active1.get(), tank->perk1);
    SetSprite(active2.get(), tank->perk2);

    if (battleassigned) SetUsable(false);
    // Gets the same two conditions that disabled the button above, so a change to either rule must
    // be made in both places or the mark and the button will disagree.
    ShowMark(MarkFor(*tank, battleassigned, !tcp));
}

// The conquest bar is tested before battleassigned and wins when both hold: a premium tank with
// both flags true reads PremiumInConquest, while on a preparation chooser the same tank reads
// InTeam if it has a prefabUP.
CSBs::Mark CSBs::MarkFor(const Tank& tank, bool battleassigned, bool conquest) {
    if (conquest && tank.IsPremium) return Mark::PremiumInConquest;
    if (!battleassigned) return Mark::None;
    return tank.prefabUP ? Mark::InTeam : Mark::NoBattleModel;
}

CSBs::MarkWords CSBs::Words(Mark shown) {
    switch (shown) {
        case Mark::InTeam:
            return {"IN TEAM", "Already in this team"};
        case Mark::PremiumInConquest:
            return {"PREMIUM: NOT FOR CONQUEST", "Premium tanks cannot fight for territory"};
        case Mark::NoBattleModel:
            return {"NO BATTLE MODEL", "Cannot go into battle"};
        case Mark::None:
            break;
    }
    // Empty strings rather than null pointers, because ShowMark turns both fields into
    // std::string, which must not be built from null.
    return {"", ""};
}

void CSBs::ShowMark(Mark shown) {
    mark = shown;
    const MarkWords words = Words(shown);
    SetText(mark_text, words.mark);
    SetText(mark_reason, words.reason);
    Show(mark_badge, shown != Mark::None);
}

void CSBs::ShowDetails(const Tank* shown) {
    Show(details, shown != nullptr);
    SetText(tier_text, shown ? TierText(shown->tier) : "");
    SetText(health_text, shown ? std::to_string(shown->Health) : "");
    SetText(damage_text, shown ? std::to_string(shown->Damage) : "");
    SetText(armor_text, shown ? std::to_string(shown->Armor) : "");
    // Runs before the new model is spawned and also when nothing is shown, so the tile holds at
    // most one model and a tank without one does not keep its predecessor's.
    RemoveModel();
    if (shown && shown->model && model_spawn_pos) model = &Instantiate(*shown->model, model_spawn_pos.get());
}

void CSBs::RemoveModel() {
    if (engine::GameObject* old = model.get()) {
        // Hidden at once: the removal waits for the end of the frame, and the next model is drawn
        // in this one.
        old->SetActive(false);
        Destroy(old);
    }
    model.reset();
}

// Unlike the passive lookup, which stops at the first match, this loop runs on to the end of
// ActivePerks. Alpha is raised at the start and dropped again if nothing matched, so a reused tile
// shows no stale icon.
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

// Sets one picture source and clears the other, so a tile that changes perks does not keep both a
// sprite and a generated image.
void CSBs::ShowIcon(engine::Image& image, const Perk& perk) {
    if (perkArt) {
        image.sprite.clear();
        image.generated = perkArt(perk);
        return;
    }
    image.generated = nullptr;
    image.sprite = perk.icon;
}

// tcp takes precedence, and tcpCQ is tried only when tcp is unset. The tank stays on the tile, and
// its mark is not updated here.
void CSBs::AssingToBattle() {
    if (!tank) return;
    if (TankCHoosePanel* chooser = tcp.get()) {
        chooser->AssingToBattle(tank);
        return;
    }
    if (ConquestTankChooser* conquest = tcpCQ.get()) conquest->AssingToBattle(tank);
}
