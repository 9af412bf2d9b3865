/*
 * Builds the hidden credits dialog: two texts, a board of sketches that changes on a tap, and a
 * close button. LinkedText and AddSketches attach the components that react to taps, while Build
 * lays out the frame from the top and puts CLOSE at its foot. The dialog covers the main menu,
 * whose scenery the opener hides, so closing has to show the scenery again.
 */
#include "scenes/menu/CreditsView.h"

#include "core/GameObject.h"
#include "core/Ref.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/shell/ModalPanel.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/OpenLinkInBrowser.h"
#include "shell/SkeczeManager.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::LayoutRect;
using engine::UiStyle;

constexpr float kFrameW = 936, kFrameH = 1392, kBannerH = 144, kSketch = 264, kButtonH = 132;

constexpr const char* kMadeBy =
    "Kestrava is made by its own small team: code, tanks, maps and sounds are all drawn "
    "and written for this game.";
// The text inside each link tag is what the reader sees; the address in the tag is what the tap
// opens. The label showing this needs OpenLinkInBrowser, so it is made by LinkedText and not by a
// plain ui.Text.
constexpr const char* kMadeWith =
    "Built with <link=https://www.libsdl.org/>SDL2</link>, <link=https://box2d.org/>Box2D</link>, "
    "<link=https://github.com/nlohmann/json>JSON for Modern C++</link> and the "
    "<link=https://dejavu-fonts.github.io/>DejaVu</link> fonts.";

// A label whose links open in the browser when tapped.
engine::Label& LinkedText(UiBuilder& ui, engine::GameObject& parent, const std::string& name, engine::RectF rect,
                          const std::string& text) {
    engine::Label& label = ui.Text(parent, name, rect, text, UiStyle::kBodySize);
    label.gameObject().AddComponent<OpenLinkInBrowser>();
    return label;
}

// The sketches: one shown at a time, the next on each tap.
void AddSketches(UiBuilder& ui, engine::GameObject& parent, engine::RectF rect) {
    // The box takes its place from rect, while everything inside it uses the local form of rect.
    engine::GameObject& box = ui.Box(parent, "Sketches", rect);
    ui.Fill(box, "Board", LayoutRect::Local(rect), UiStyle::kPanelEdge.WithAlpha(0.35f));
    auto& cycler = box.AddComponent<SkeczeManager>();
    const engine::RectF picture = LayoutRect::Centred(LayoutRect::Local(rect), kSketch, kSketch);
    int n = 0;
    // The order here is the order in the cycler's list. The counter names the objects Sketch0 to
    // Sketch4.
    for (MenuArt::Piece piece : {MenuArt::Piece::Contracts, MenuArt::Piece::Siege, MenuArt::Piece::Conquest,
                                 MenuArt::Piece::Garage, MenuArt::Piece::Shop}) {
        engine::Image& art = MenuWidgets::Art(ui, box, "Sketch" + std::to_string(n++), picture, piece);
        // The pictures take no taps themselves, which leaves them to the tap area covering the
        // whole board.
        art.raycastTarget = false;
        cycler.skecze.push_back(Skecz{art.gameObject(), 5});
    }
    // The first tap shows the second sketch: the board opens on the first.
    cycler.Touch();
    engine::Ref<SkeczeManager> self(cycler);
    MenuWidgets::TapArea(ui, box, "Next", LayoutRect::Local(rect), [self] {
        if (self) self->Touch();
    });
}

}  // namespace

engine::GameObject& CreditsView::Build(UiBuilder& ui, engine::GameObject& mainMenu, engine::GameObject& scenery) {
    const ModalPanel modal = ModalPanel::Build(ui, mainMenu, "Credits", {kFrameW, kFrameH});
    engine::Column column(modal.inner);
    column.Skip(-UiStyle::kSafeMargin + UiStyle::kGrid);
    modal.AddBanner(ui, column, kBannerH, "CREDITS");
    ui.Text(modal.frame, "MadeBy", column.Take(168), kMadeBy, UiStyle::kBodySize);
    LinkedText(ui, modal.frame, "MadeWith", column.Take(216), kMadeWith);
    column.Skip(UiStyle::kGrid);
    auto& caption = ui.Text(modal.frame, "SketchesCaption", column.Take(48),
                            "From the drawing board - tap for the next", UiStyle::kSmallSize);
    caption.color = UiStyle::kMoney;
    // The height is the sketch plus four grid steps, so two steps stay free above and below the
    // picture. Across, a 264 picture centred in 600 leaves 168 on either side.
    AddSketches(ui, modal.frame, LayoutRect::CentredAcross(column.Take(kSketch + 2 * UiStyle::kGrid * 2), 600));

    // Handles for the close listener, which runs long after the references passed to Build have
    // gone out of scope.
    engine::Ref<engine::GameObject> self(modal.root), back(scenery);
    ui.Button(
        modal.frame, "Close", column.TakeBottom(kButtonH), "CLOSE",
        [self, back] {
            if (self) self->SetActive(false);
            if (back) back->SetActive(true);
        },
        false);
    modal.SlideIn();
    modal.root.SetActive(false);
    return modal.root;
}

}  // namespace content
