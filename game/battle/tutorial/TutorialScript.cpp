#include "battle/tutorial/TutorialScript.h"

#include <array>

#include "battle/director/TankSelectionBase.h"
#include "core/Engine.h"
#include "data/Storage.h"
#include "shell/LoadingSellect.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/UiInput.h"
#include "ui/Widget.h"

namespace {

// The overlay's pieces a phase shows or hides, as bits.
constexpr unsigned kGray = 1, kGrayUp = 2, kGrayDown = 4, kTankPicture = 8, kCritsPicture = 16, kShootPicture = 32;

// A text place a phase leaves alone is null; an empty text clears it.
struct Phase {
    unsigned shown;
    unsigned hidden;
    const char* text1;
    const char* text2;
    const char* text3;
};

constexpr const char* kStatistics =
    "Each tank have 6 statisctics which determine tank perfromance\r\nDAMAGE\r\nPRECISION\r\nRELOAD "
    "TIME\r\nPENETRATION\r\nARMOR\r\nHEALTH";

constexpr std::array<Phase, 12> kPhases{{
    {kGray, 0, "Welcome in the tutorial! tap on screen to continue forward", "", ""},
    {kGrayUp, kGray, "", "On bottom of the screen you will see your team of tanks", nullptr},
    {kGrayDown, kGrayUp, nullptr, "", "On the top of the screen you will see the enemies team of tanks."},
    {kGray | kTankPicture, kGrayUp | kGrayDown, nullptr, kStatistics, ""},
    {kGray | kCritsPicture, kGrayUp | kGrayDown | kTankPicture, nullptr,
     "During battle, tanks can get critical hits, which will be displayed under their health bar.", nullptr},
    {kGrayDown, kGrayUp | kGray | kTankPicture | kCritsPicture, nullptr, "",
     "Your tank reloaded!, It's time to take your first shot, you must be excited! All you have to do is tap on "
     "one of the opposing tanks."},
    {kGrayUp, kGrayDown | kGray, nullptr,
     "Great!, now you have to choose how you want to take this enemies' armor out of action!", ""},
    {kGrayUp, kGrayDown | kGray, nullptr,
     "For now you have only two options, but as you progress you will be able to equip your crew with stronger "
     "abilities to take out enemies before they get a clue what happend",
     ""},
    {kGray | kShootPicture, kGrayUp | kGrayDown, nullptr,
     "And you propably didn't notice yet, on each attack option there is three icons, which determines the "
     "chances and damage of hitting the enemy tank.",
     ""},
    {kGrayDown, kGrayUp | kGray | kShootPicture, nullptr, "",
     "Oh yea! Look how he's burning, great view. But that's not the end, you need to take them all out! They "
     "have some reserves, so that won't be easy, but hey, it's only stupid AI right? He can't beat you!"},
    {kGrayUp, kGrayDown | kGray | kShootPicture, nullptr,
     "Okay, they're stronger in this region than we expected, but we cannot lose our first battle! Im sending "
     "you reinforcments!",
     ""},
    {kGray, kGrayUp | kGrayDown | kShootPicture,
     "That was close, but we did it! We completed the tutorial! Flawless Victory! Now lets head back to your "
     "garage",
     "", ""},
}};

// Phase 9 is the one that sets yas.
constexpr int32_t kBurningPhase = 9;
// Phase 5 asks for a tap on an enemy; phases 6 and 7 stand over the open shot menu and ask for a
// shot (phase 8's picture covers the menu). A shot fired from them leaves phase 9 next.
constexpr int32_t kEnemyPhase = 5;
constexpr int32_t kFirstShotPhase = 6, kLastShotPhase = 7;
constexpr int32_t kAfterMenu = 9;
// Closing with this phase next means phase 11, the last, was shown.
constexpr int32_t kAfterLast = 12;

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void Write(const engine::Ref<engine::Label>& label, const char* text) {
    if (text && label) label->text = text;
}

}  // namespace

void TutorialScript::Initialize() {
    TutorialOverlay::Initialize();
    gameObject().SetActive(true);
    clock_.Take(engine());
    if (fase >= 0 && fase < static_cast<int32_t>(kPhases.size())) {
        const Phase& p = kPhases[static_cast<size_t>(fase)];
        const std::array<std::pair<unsigned, const engine::Ref<engine::GameObject>*>, 6> pieces{{
            {kGray, &GrayArea},
            {kGrayUp, &GrayAreaUP},
            {kGrayDown, &GrayAreaDOWN},
            {kTankPicture, &TankExplain},
            {kCritsPicture, &CriticalHitsExplain},
            {kShootPicture, &ShootExplain},
        }};
        for (const auto& [bit, object] : pieces) {
            if (p.hidden & bit) Show(*object, false);
            if (p.shown & bit) Show(*object, true);
        }
        Write(text1, p.text1);
        Write(text2, p.text2);
        Write(text3, p.text3);
        if (fase == kBurningPhase) yas = true;
    }
    ++fase;
}

TutorialScript::Ask TutorialScript::Asks() const {
    if (!gameObject().activeSelf()) return Ask::Nothing;
    const int32_t shown = fase - 1;
    if (shown == kEnemyPhase) return Ask::Enemy;
    if (shown >= kFirstShotPhase && shown <= kLastShotPhase) return Ask::Shot;
    return Ask::Nothing;
}

engine::Button* TutorialScript::AskedFor(engine::Vec2 canvasPoint) {
    const Ask ask = Asks();
    if (ask == Ask::Nothing) return nullptr;
    // What lies under the overlay at the point: the overlay's canvas steps aside for the look.
    engine::Canvas* own = gameObject().GetComponent<engine::Canvas>();
    if (own) own->SetEnabled(false);
    engine::Widget* hit = engine::HitTest(engine(), canvasPoint);
    if (own) own->SetEnabled(true);
    engine::GameObject* object = hit ? &hit->gameObject() : nullptr;
    auto* button = dynamic_cast<engine::Button*>(engine::PointerHandlerFor(object));
    if (!button || !button->interactable) return nullptr;
    engine::GameObject& pressed = button->gameObject();
    if (ask == Ask::Shot) {
        for (const auto& shot : shotButtons) {
            if (shot.get() == &pressed) return button;
        }
        return nullptr;
    }
    // An enemy: the target button of a tank's selection.
    for (engine::Transform* t = &pressed.transform(); t; t = t->parent()) {
        const auto* selection = t->gameObject().GetComponent<TankSelectionBase>();
        if (selection && selection->TankSelectButton.get() == &pressed) return button;
    }
    return nullptr;
}

bool TutorialScript::Tap(engine::Vec2 canvasPoint) {
    engine::Button* asked = AskedFor(canvasPoint);
    if (!asked) {
        Close();
        return false;
    }
    // The menu's phases end with the shot they explain.
    if (Asks() == Ask::Shot) fase = kAfterMenu;
    const engine::Ref<engine::Button> press(*asked);
    Close();
    if (engine::Button* b = press.get()) b->Click();
    return true;
}

void TutorialScript::Close() {
    Show(GrayArea, false);
    if ((fase >= 0 && fase <= 4) || fase == 7 || fase == 8) {
        Initialize();
        return;
    }
    if (fase == kAfterLast) {
        if (Storage* st = Storage::instance) {
            st->SecondPhaseTut = true;
            st->garagetut = true;
            // Nothing of the tutorial is settled; its kills must not be paid with the next battle.
            // The career counts it all the same.
            st->career.SettleTutorial(st->win, st->destroyed);
            st->DropBattleCount();
        }
        clock_.Give(engine());
        // "Now lets head back to your garage": the menu opens on it.
        LoadingSellect::OpenGarageNext(engine());
        LoadingSellect::Go(engine(), SceneId::Menu);
        return;
    }
    // Back to the battle's own speed, unless something else still holds it.
    clock_.Give(engine());
    gameObject().SetActive(false);
}

void TutorialScript::OnDisable() {
    clock_.Give(engine());
}
