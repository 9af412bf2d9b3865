#include "menus/TutorialPlayMenu.h"

#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/Storage.h"
#include "menus/ShopEntry.h"
#include "shell/LoadingSellect.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (engine::Label* l = label.get()) l->text = std::string(text);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) b->interactable = on;
}

template <class Widget>
void Hide(const engine::Ref<Widget>& widget) {
    if (Widget* w = widget.get()) w->gameObject().SetActive(false);
}

}  // namespace

void TutorialPlayMenu::Start() {
    Reset();
    SetInteractable(ChooseButon, false);
}

void TutorialPlayMenu::Initialize() {
    Reset();
}

void TutorialPlayMenu::Reset() {
    SetText(Countryname, "");
    SetText(description, "");
    ReadStartingTanks();
}

void TutorialPlayMenu::ReadStartingTanks() {
    const Storage* storage = Storage::instance;
    const Catalogue* catalogue = storage ? storage->catalogue.get() : nullptr;
    if (!catalogue) return;
    // The shop entry's record where the scene has the shop; a fresh record of the catalogue's
    // starting kind otherwise.
    auto record = [&](const engine::Ref<engine::GameObject>& entry, const std::string& name) -> std::shared_ptr<Tank> {
        if (engine::GameObject* o = entry.get()) {
            if (ShopEntry* shop = o->GetComponent<ShopEntry>()) {
                if (std::shared_ptr<Tank> tank = shop->GetInfo()) return tank;
            }
        }
        const TankKind* kind = catalogue->FindKind(name);
        return kind ? Catalogue::MakeTank(*kind, engine().templates()) : nullptr;
    };
    T50 = record(T50Butt, catalogue->shop.startingUSSR);
    panzerIII = record(PanzerIIIButt, catalogue->shop.startingGERMANY);
    Chaffe = record(ChaffeButton, catalogue->shop.startingUSA);
}

void TutorialPlayMenu::GermanyClick() {
    Choose("GERMANY", kGermanyText, GERMANY);
}

void TutorialPlayMenu::USSRClick() {
    Choose("USSR", kUssrText, USSR);
}

void TutorialPlayMenu::USAClick() {
    Choose("USA", kUsaText, USA);
}

void TutorialPlayMenu::Choose(const char* nation, std::string_view text, const engine::Ref<engine::Button>& pressed) {
    SetText(Countryname, nation);
    SetText(description, text);
    Country = nation;
    for (const auto* button : {&GERMANY, &USSR, &USA}) SetInteractable(*button, true);
    // The pressed nation stays greyed: it marks the choice.
    SetInteractable(pressed, false);
    SetInteractable(ChooseButon, true);
}

std::shared_ptr<Tank> TutorialPlayMenu::StartingTank() const {
    if (Country == "GERMANY") return panzerIII;
    if (Country == "USA") return Chaffe;
    if (Country == "USSR") return T50;
    return nullptr;
}

void TutorialPlayMenu::ChooseCountry() {
    Storage* storage = Storage::instance;
    const std::shared_ptr<Tank> starting = StartingTank();
    if (!storage || !starting) return;

    storage->EmptyGarage();
    // Three records of their own, so upgrading one leaves the others alone.
    for (int i = 0; i < 3; ++i) storage->AddTank(std::make_shared<Tank>(*starting));
    storage->AddStarterPremiumTanks();

    Hide(GERMANY);
    Hide(USSR);
    Hide(USA);
    Hide(Countryname);
    Hide(description);
    Hide(ChooseButon);
    SetText(main, kSecondStageText);
    if (engine::GameObject* stage = secondstage.get()) stage->SetActive(true);
}

void TutorialPlayMenu::StartTutorialScene() {
    Storage* storage = Storage::instance;
    if (!storage) return;
    Assingned_to_battle.clear();
    for (int i = 0; i < 3; ++i) Assingned_to_battle.push_back(std::make_shared<Tank>());
    for (size_t i = 0; i < Assingned_to_battle.size() && i < storage->PlayerOwnedTanks.size(); ++i) {
        Assingned_to_battle[i] = storage->PlayerOwnedTanks[i];
    }
    // A garage emptied meanwhile (a cloud copy from before the first run loaded over it) would
    // send placeholders into a battle that cannot spawn them: say so and stay on this page, from
    // which the player can still cancel the tutorial.
    if (storage->PlayerOwnedTanks.size() < Assingned_to_battle.size()) {
        engine().log().Warning("The tutorial battle needs three tanks in the garage; it was not started");
        SetText(main, kNoTeamText);
        return;
    }
    storage->StartTutorialBattle(Assingned_to_battle);
    // The delay is not written: the last one written stands.
    LoadingSellect::Go(engine(), SceneId::TutorialBattle);
}

void TutorialPlayMenu::CancelTutorial() {
    if (Storage::instance) Storage::instance->FinishFirstRun();
    gameObject().SetActive(false);
}
