/*
 * Lays a dimmed layer over the page and puts a text box and two rings on it. A tap reaches the
 * button on the root, which calls Initialize on the script beside it. The script is handed the
 * main text and both rings so that it can reach them later. The rings and the root start inactive.
 */
#include "scenes/menu/garage/GarageTutorialView.h"

#include "garage/garagetutscript.h"
#include "scenes/menu/garage/GarageArt.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/UiStyle.h"

namespace content {

using engine::LayoutRect;
using engine::UiStyle;

namespace {

constexpr float kRingOut = 12, kHintH = 56;

// A ring in the pointer's colour round what the text speaks of.
engine::GameObject& Ring(UiBuilder& ui, engine::GameObject& root, const char* name, engine::RectF around) {
    // A negative inset grows the rect: with 12 units a side, a 100 by 100 slot gets a 124 by 124
    // ring.
    auto& image = ui.Box(root, name, LayoutRect::Inset(around, -kRingOut)).AddComponent<engine::Image>();
    image.raycastTarget = false;
    image.generated = GarageArt::Get(GarageArt::Piece::Selected);
    image.slice = engine::Image::Slice{32, 32, 32, 32, 1};
    image.gameObject().SetActive(false);
    return image.gameObject();
}

}  // namespace

garagetutscript& GarageTutorialView::Build(UiBuilder& ui, engine::GameObject& page, engine::RectF firstSlot,
                                           engine::RectF playButton, engine::RectF textArea) {
    engine::GameObject& root = ui.Fill(page, kName, LayoutRect::Canvas(), engine::Color{0, 0, 0, 0.55f}).gameObject();
    auto& tutorial = root.AddComponent<garagetutscript>();
    engine::Ref<garagetutscript> ref(tutorial);
    // The whole dimmed screen is the continue button; it keeps its dim however it is pressed.
    auto& tap = root.AddComponent<engine::Button>();
    tap.tintImage = false;
    tap.tintLabel = false;
    tap.AddListener([ref] {
        if (garagetutscript* t = ref.get()) t->Initialize();
    });

    const engine::RectF boxRect = textArea;
    engine::Image& box = ui.Panel(root, "Box", boxRect);
    box.color = UiBuilder::kRaisedPanel.WithAlpha(1);  // the slots under it must not read through
    // The box lies over the root's button, so it must let taps through, or tapping the text would
    // not go on.
    box.raycastTarget = false;
    // The texts are children of the box, so the column is laid out in the box's own coordinates,
    // not the page's.
    engine::Column column(LayoutRect::Inset(LayoutRect::Local(boxRect), {48, 36, 48, 24}), 0);
    const engine::RectF hint = column.TakeBottom(kHintH);
    auto& text = ui.Text(box.gameObject(), "Main", column.Rest(), kWelcome, UiStyle::kBodySize);
    tutorial.main = text;
    auto& goOn = ui.Text(box.gameObject(), "GoOn", hint, kGoOn, UiStyle::kSmallSize);
    goOn.color = UiStyle::kDisabledText;

    tutorial.first = Ring(ui, root, "First", firstSlot);
    tutorial.second = Ring(ui, root, "Second", playButton);

    root.SetActive(false);
    return tutorial;
}

}  // namespace content
