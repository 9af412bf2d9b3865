/*
 * Builds the tank grid in two layers: BuildGrid makes the modal frame, the chooser buttons and a
 * BACK without an action, and Build adds a TankCHoosePanel to that and links the two both ways. A
 * ChooserButtonLook on each button keeps the name and icons faded or full according to whether the
 * button can be pressed. The grid's pointers are plain and own nothing; the lasting links are
 * Refs.
 */
#include "scenes/menu/TankChooserView.h"

#include <string>
#include <vector>

#include "menus/CSBs.h"
#include "menus/TankCHoosePanel.h"
#include "scenes/menu/PerkBadges.h"
#include "scenes/shell/ModalPanel.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Grid.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

using engine::LayoutRect;
using engine::UiStyle;

namespace {

constexpr float kBannerH = 120, kButtonH = 144, kBackW = 312;
constexpr float kNameH = 64, kIconSize = 56, kIconGap = 16;
constexpr int kColumns = 3;
// A tank that cannot be picked (already in the team) shows faded.
constexpr float kFaded = 0.45f;

// The chooser sets the name's colour (white, or yellow for premium tanks); the button must not
// paint over it, so the fading of a tank that cannot be picked is done here.
class ChooserButtonLook : public engine::Component {
public:
    engine::Ref<CSBs> chooser;

    void LateUpdate() override {
        const CSBs* b = chooser.get();
        // A button with no tank assigned keeps its colours as they are.
        if (!b || !b->TankAssingned) return;
        const engine::Button* button = b->GetComponent<engine::Button>();
        const float alpha = button && !button->interactable ? kFaded : 1.f;
        if (engine::Label* name = b->tank_name_text.get()) name->color.a = alpha;
        for (const auto* icon : {&b->passive, &b->active1, &b->active2}) {
            // An icon with alpha 0 is not to be seen and stays at 0. kFaded is above zero, so a
            // faded icon still passes this test and goes back to 1 when the button can be pressed
            // again.
            if (engine::Image* image = icon->get(); image && image->color.a > 0) image->color.a = alpha;
        }
    }
};

CSBs& ChooserButton(UiBuilder& ui, engine::GameObject& frame, const std::string& name, engine::RectF cell) {
    engine::Button& b = ui.Button(frame, name, cell, "", nullptr, false);
    b.tintLabel = false;
    engine::GameObject& o = b.gameObject();
    auto& chooser = o.AddComponent<CSBs>();
    chooser.perkArt = PerkBadges::Art;

    engine::Label& label = *b.label();
    // The name fills y 12 to 76, and the icon strip below starts at 12 + 64 + 8 = 84 and ends at
    // 140, so a cell has to be at least 140 high.
    label.rectTransform().SetRect(LayoutRect::Inset({0, 12, cell.w, kNameH}, {12, 0, 12, 0}));
    label.fontSize = UiStyle::kSmallSize + 4;
    chooser.tank_name_text = label;

    // 3 * 56 + 2 * 16 = 200 units, the exact width of the centred icon row.
    const float iconsW = 3 * kIconSize + 2 * kIconGap;
    const engine::RectF strip{0, 12 + kNameH + 8, cell.w, kIconSize};
    engine::Row icons(LayoutRect::CentredAcross(strip, iconsW), kIconGap);
    for (engine::Ref<engine::Image>* slot : {&chooser.passive, &chooser.active1, &chooser.active2}) {
        auto& image = ui.Box(o, "Perk", icons.Take(kIconSize)).AddComponent<engine::Image>();
        // Icons take no presses, so that a press on one reaches the button under it.
        image.raycastTarget = false;
        image.preserveAspect = true;
        *slot = image;
    }
    o.AddComponent<ChooserButtonLook>().chooser = chooser;

    engine::Ref<CSBs> pressed(chooser);
    b.AddListener([pressed] {
        if (CSBs* c = pressed.get()) c->AssingToBattle();
    });
    return chooser;
}

}  // namespace

TankChooserView::Grid TankChooserView::BuildGrid(UiBuilder& ui, engine::GameObject& parent, const char* name,
                                                 const char* title) {
    const engine::RectF safe = LayoutRect::Safe();
    const ModalPanel modal = ModalPanel::Build(ui, parent, name, {safe.w, safe.h});
    // The frame covers a whole page of text; seen through, that page would muddle the grid.
    engine::UiStyle::MakePanel(
        ui.Box(modal.frame, "Backing", LayoutRect::Local(modal.frameRect)).AddComponent<engine::Image>(),
        UiBuilder::kRaisedPanel.WithAlpha(1));

    engine::Column column(modal.inner, 0);
    modal.AddBanner(ui, column, kBannerH, title);
    column.Skip(UiStyle::kGrid);
    // BACK and the gap above it come off the bottom first, so that Rest below gives the grid just
    // the space between banner and foot.
    engine::Row foot(column.TakeBottom(kButtonH));
    column.TakeBottom(UiStyle::kGrid);
    Grid grid{&modal.root, {}, &ui.Button(modal.frame, "Back", foot.Take(kBackW), "BACK", nullptr, false)};

    const engine::Grid cells(column.Rest(), kColumns, kRows);
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            // Names run along the rows, counted from 1: row 1, column 2 is 1 * 3 + 2 + 1, so
            // Tank6. The pointers are stored by column instead, and with rows as the outer loop
            // each column fills from the top.
            const std::string button = "Tank" + std::to_string(row * kColumns + col + 1);
            grid.columns[col].push_back(&ChooserButton(ui, modal.frame, button, cells.Cell(col, row)));
        }
    }
    modal.root.SetActive(false);
    return grid;
}

TankCHoosePanel& TankChooserView::Build(UiBuilder& ui, engine::GameObject& parent, const char* name) {
    // The panel script has its own row count; this stops the build if the two part.
    static_assert(kRows == TankCHoosePanel::kRows);
    const Grid grid = BuildGrid(ui, parent, name);
    auto& panel = grid.root->AddComponent<TankCHoosePanel>();
    engine::Ref<TankCHoosePanel> ref(panel);
    grid.back->AddListener([ref] {
        if (TankCHoosePanel* p = ref.get()) p->BackButton();
    });
    std::vector<engine::Ref<CSBs>>* columns[] = {&panel.firstVertical, &panel.secondVertical, &panel.thirdVertical};
    for (int col = 0; col < kColumns; ++col) {
        for (CSBs* button : grid.columns[col]) {
            // The button reaches its panel through tcp, and the panel reaches the button through
            // its column list, top row first.
            button->tcp = panel;
            columns[col]->emplace_back(button);
        }
    }
    return panel;
}

}  // namespace content
