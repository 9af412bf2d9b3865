/*
 * Builds a scrolled grid of tank tiles with a BACK button, and keeps the tiles' look in step with
 * the tanks they hold. BuildGrid makes the modal and calls ChooserButton for each tile, which
 * creates a CSBs component and fills its fields with the labels and images it writes to. Build
 * adds a TankCHoosePanel on top and links every tile to it. Once running, ChooserTiles shows or
 * hides tiles by their TankAssingned flag and sizes the list, while ChooserButtonLook fades the
 * tiles that cannot be picked and colours their marks. A tile's place in the list is fixed when it
 * is built.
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
#include "ui/RectTransform.h"
#include "ui/Row.h"
#include "ui/ScrollView.h"
#include "ui/UiStyle.h"

namespace content {

using engine::LayoutRect;
using engine::UiStyle;

namespace {

constexpr float kBannerH = 120, kButtonH = 144, kBackW = 312;
// A tile: the name and tier over the picture with the perks under it, beside the three numbers.
constexpr float kTileH = 256, kTilePadX = 20, kTilePadY = 16, kNameH = 48, kTierW = 128, kBodyGap = 8;
// The heights must add up: picture, gap and icons make 112 + 8 + 48 = 168, the same as three
// numbers of 56. With the name row of 48 and a gap of 8 that is 224, which is the tile's 256 less
// 16 of padding at top and bottom.
constexpr float kPictureW = 192, kPictureH = 112, kIconSize = 48, kIconGap = 12, kStatH = 56, kStatCaptionW = 76;
constexpr float kBadgeMarkH = 80;
constexpr int kTileColumns = 2, kTiles = TankChooserView::kRows * 3;
// Rounded up, so an odd last tile still gets a row; the 24 tiles here make (24 + 1) / 2 = 12 rows.
constexpr int kTileRows = (kTiles + kTileColumns - 1) / kTileColumns;
// A tank that cannot be picked shows faded under its mark.
constexpr float kFaded = 0.35f;

struct MarkLook {
    engine::Color ground;
    engine::Color text;
};

// Gives the plate and text colours for a mark. None leaves the switch and ends at the neutral
// colours below.
MarkLook LookOf(CSBs::Mark mark) {
    switch (mark) {
        case CSBs::Mark::InTeam:
            return {UiStyle::kPrimary, UiStyle::kText};
        case CSBs::Mark::PremiumInConquest:
            return {UiStyle::kPremium, UiStyle::kBackground};
        case CSBs::Mark::NoBattleModel:
            return {UiStyle::kBad, UiStyle::kText};
        case CSBs::Mark::None:
            break;
    }
    return {UiStyle::kPanelEdge, UiStyle::kText};
}

// The chooser sets the name's colour (white, or yellow for premium tanks); the button must not
// paint over it, so the fading of a tank that cannot be picked is done here, and each mark gets
// its own colours.
class ChooserButtonLook : public engine::Component {
public:
    engine::Ref<CSBs> chooser;
    engine::Ref<engine::Image> badge;
    // The tile's other texts that fade with it. The name is not among them, as Apply reaches it
    // through the chooser.
    std::vector<engine::Ref<engine::Label>> fadedLabels;

    void LateUpdate() override { Apply(); }

    void Apply() {
        const CSBs* b = chooser.get();
        // A tile without a tank keeps its last look; it is painted when a tank is assigned.
        if (!b || !b->TankAssingned) return;
        const engine::Button* button = b->GetComponent<engine::Button>();
        // Fading follows the button's interactable flag, not the mark, so both must be kept in
        // step. A tile without a button counts as one that can be picked.
        const float alpha = button && !button->interactable ? kFaded : 1.f;
        if (engine::Label* name = b->tank_name_text.get()) name->color.a = alpha;
        for (const auto& label : fadedLabels) {
            if (engine::Label* l = label.get()) l->color.a = alpha;
        }
        for (const auto* icon : {&b->passive, &b->active1, &b->active2}) {
            // Alpha 0 stands for an empty perk slot and must stay 0, or a blank square would
            // appear. The faded value is above 0, so a faded icon can return to full strength.
            if (engine::Image* image = icon->get(); image && image->color.a > 0) image->color.a = alpha;
        }
        if (engine::GameObject* model = b->model.get()) {
            // The pictures are looked up anew each time, so whatever image hangs under the model
            // object at the moment is faded too.
            for (engine::Image* picture : model->GetComponentsInChildren<engine::Image>()) picture->color.a = alpha;
        }
        const MarkLook look = LookOf(b->mark);
        if (engine::Image* ground = badge.get()) ground->color = look.ground;
        for (const auto* line : {&b->mark_text, &b->mark_reason}) {
            if (engine::Label* l = line->get()) l->color = look.text;
        }
    }
};

// The tiles show in their order as far as there are tanks; the list is as tall as they need and
// starts from its top at each opening.
class ChooserTiles : public engine::Component {
public:
    // The two lists run in parallel: looks[k] belongs to tiles[k], so they must be filled in the
    // same order.
    std::vector<engine::Ref<CSBs>> tiles;
    std::vector<engine::Ref<ChooserButtonLook>> looks;
    engine::Ref<engine::ScrollView> scroll;

    void OnEnable() override {
        if (engine::ScrollView* s = scroll.get()) s->SetScrollPosition(0);
    }

    void LateUpdate() override {
        int shown = 0;
        for (size_t k = 0; k < tiles.size(); ++k) {
            CSBs* tile = tiles[k].get();
            if (!tile) continue;
            const bool used = tile->TankAssingned;
            // Acts only on a change, so a tile that stays shown or hidden is not switched again
            // every frame.
            if (tile->gameObject().activeSelf() != used) {
                tile->gameObject().SetActive(used);
                // Shown in this frame already: its colours and fading must not wait for the next.
                if (engine::Button* b = tile->GetComponent<engine::Button>(); b && used) b->ApplyColors();
                if (ChooserButtonLook* look = k < looks.size() ? looks[k].get() : nullptr; look && used) look->Apply();
            }
            // Keeps the place of the last used tile, not a count, because tiles do not move up to
            // fill a gap. With tiles 0 and 4 used, shown is 5 and the list needs 3 rows.
            if (used) shown = static_cast<int>(k) + 1;
        }
        const int rows = (shown + kTileColumns - 1) / kTileColumns;
        if (engine::ScrollView* s = scroll.get()) {
            // There is one gap fewer than there are rows: 3 rows take 3 * 256 plus two gaps. With
            // no rows the height is 0, as the formula would give a negative one.
            s->SetContentHeight(rows > 0 ? static_cast<float>(rows) * (kTileH + UiStyle::kGrid) - UiStyle::kGrid : 0);
        }
    }
};

// Makes an empty single-line text; the content is written later, by the chooser or by the caller.
engine::Label& TileText(UiBuilder& ui, engine::GameObject& parent, const std::string& name, engine::RectF rect,
                        int size, bool bold, engine::Label::Align align, engine::Color color) {
    engine::Label& l = ui.Text(parent, name, rect, "", size, bold);
    l.alignment = align;
    l.color = color;
    l.wrap = false;
    return l;
}

CSBs& ChooserButton(UiBuilder& ui, engine::GameObject& list, const std::string& name, engine::RectF cell) {
    engine::Button& b = ui.Button(list, name, cell, "", nullptr, false);
    b.tintLabel = false;
    engine::GameObject& o = b.gameObject();
    auto& chooser = o.AddComponent<CSBs>();
    chooser.perkArt = PerkBadges::Art;
    auto& look = o.AddComponent<ChooserButtonLook>();
    look.chooser = chooser;

    const engine::RectF inside =
        LayoutRect::Inset(LayoutRect::Local(cell), {kTilePadX, kTilePadY, kTilePadX, kTilePadY});
    // No automatic gap here, so the one between the name row and the body is the explicit skip
    // below.
    engine::Column column(inside, 0);
    engine::Row top(column.Take(kNameH), UiStyle::kGrid / 2);
    const engine::RectF tierRect = top.TakeRight(kTierW);
    // The button's own label serves as the tank's name: it is moved into the top row, beside the
    // tier, instead of adding a second text.
    engine::Label& label = *b.label();
    label.rectTransform().SetRect(top.Rest());
    label.fontSize = UiStyle::kSmallSize + 4;
    label.bold = true;
    label.alignment = engine::Label::Align::Left;
    label.wrap = false;
    chooser.tank_name_text = label;
    column.Skip(kBodyGap);
    const engine::RectF body = column.Take(kPictureH + kBodyGap + kIconSize);

    // What shows only with a tank: tier, picture and numbers.
    engine::GameObject& details = ui.Box(o, "Details", LayoutRect::Local(cell));
    // The details box covers the whole tile, so rectangles worked out for the tile fit its
    // children unchanged.
    chooser.details = &details;
    chooser.tier_text = TileText(ui, details, "Tier", tierRect, UiStyle::kSmallSize - 4, true,
                                 engine::Label::Align::Right, UiStyle::kMoney);
    look.fadedLabels.emplace_back(chooser.tier_text);

    engine::Row parts(body, UiStyle::kGrid / 2);
    engine::Column left(parts.Take(kPictureW), kBodyGap);
    chooser.model_spawn_pos = &ui.Box(details, "Model", left.Take(kPictureH));
    engine::Row icons(left.Take(kIconSize), kIconGap);
    // Walks the chooser's three perk fields and fills each with a new image. The icons need 3 * 48
    // + 2 * 12 = 168 of the 192 under the picture. They are children of the tile, not of the
    // details, so hiding the details does not hide them.
    for (engine::Ref<engine::Image>* slot : {&chooser.passive, &chooser.active1, &chooser.active2}) {
        auto& image = ui.Box(o, "Perk", icons.Take(kIconSize)).AddComponent<engine::Image>();
        image.raycastTarget = false;
        image.preserveAspect = true;
        *slot = image;
    }

    engine::Column stats(parts.Rest(), 0);
    struct Stat {
        const char* name;
        const char* caption;
        engine::Ref<engine::Label>* value;
    };
    // Each entry points at a field of the chooser, so the loop both creates the value label and
    // links it there.
    const Stat shown[] = {{"Health", "HP", &chooser.health_text},
                          {"Damage", "DMG", &chooser.damage_text},
                          {"Armor", "ARM", &chooser.armor_text}};
    for (const Stat& s : shown) {
        engine::Row line(stats.Take(kStatH), 8);
        auto& caption = TileText(ui, details, std::string(s.name) + "Caption", line.Take(kStatCaptionW),
                                 UiStyle::kSmallSize - 4, false, engine::Label::Align::Left, UiStyle::kDisabledText);
        caption.text = s.caption;
        look.fadedLabels.emplace_back(caption);
        *s.value = TileText(ui, details, s.name, line.Rest(), UiStyle::kSmallSize + 2, true,
                            engine::Label::Align::Right, UiStyle::kText);
        look.fadedLabels.emplace_back(*s.value);
    }

    // The mark covers the picture, the numbers and the perks of a tank that cannot be picked; its
    // name and tier stay in view above it.
    const engine::RectF badgeRect = body;
    // Added after the details and the icons so that it lies above them.
    engine::Image& badge = ui.Fill(o, "Mark", badgeRect, UiStyle::kPanelEdge);
    UiStyle::MakeRounded(badge, UiStyle::kPanelEdge, 12);
    badge.raycastTarget = false;
    look.badge = badge;
    // Inside the margins the plate is 168 - 16 = 152 high: 80 for the mark and the other 72 for
    // the reason.
    engine::Column lines(LayoutRect::Inset(LayoutRect::Local(badgeRect), {12, 8, 12, 8}), 0);
    chooser.mark_text = ui.Text(badge.gameObject(), "Text", lines.Take(kBadgeMarkH), "", UiStyle::kSmallSize, true);
    chooser.mark_reason = ui.Text(badge.gameObject(), "Reason", lines.Rest(), "", UiStyle::kSmallSize - 4);
    chooser.mark_badge = &badge.gameObject();
    badge.gameObject().SetActive(false);

    engine::Ref<CSBs> pressed(chooser);
    // Added last, once the chooser's fields are filled; the Ref is checked at each press.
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
    // The foot and the gap above it are taken from the bottom first, so the Rest() used for the
    // list ends above BACK.
    engine::Row foot(column.TakeBottom(kButtonH));
    column.TakeBottom(UiStyle::kGrid);
    Grid grid{&modal.root, {}, &ui.Button(modal.frame, "Back", foot.Take(kBackW), "BACK", nullptr, false)};

    // The tiles scroll; the grid keeps the chooser's three columns of eight, filled row by row,
    // and shows them two to a row in the same order.
    const engine::RectF listRect = column.Rest();
    engine::GameObject& viewport = ui.Box(modal.frame, "Tiles", listRect);
    auto& scroll = viewport.AddComponent<engine::ScrollView>();
    // Room for all 12 rows, whatever the player owns, so that every tile has its cell.
    // ChooserTiles later sets the scrolled height to the rows in use.
    const float listH = static_cast<float>(kTileRows) * (kTileH + UiStyle::kGrid) - UiStyle::kGrid;
    engine::GameObject& list = ui.Box(viewport, "Grid", LayoutRect::Sized(listRect.w, listH));
    scroll.content = list.GetComponent<engine::RectTransform>();
    // Sits on the viewport and not on a tile, since it has to go on running to switch hidden tiles
    // back on.
    auto& tiles = viewport.AddComponent<ChooserTiles>();
    tiles.scroll = scroll;
    const engine::Grid cells(LayoutRect::Sized(listRect.w, listH), kTileColumns, kTileRows);
    for (int k = 0; k < kTiles; ++k) {
        const std::string button = "Tank" + std::to_string(k + 1);
        // The same k gives two positions. For k = 5 the tile is shown in the second column of the
        // third row, while the chooser gets it as the second entry of its right column.
        CSBs& tile = ChooserButton(ui, list, button, cells.Cell(k % kTileColumns, k / kTileColumns));
        grid.columns[static_cast<size_t>(k % 3)].push_back(&tile);
        tiles.tiles.emplace_back(tile);
        tiles.looks.emplace_back(tile.GetComponent<ChooserButtonLook>());
    }
    modal.root.SetActive(false);
    return grid;
}

TankCHoosePanel& TankChooserView::Build(UiBuilder& ui, engine::GameObject& parent, const char* name) {
    // The grid is built from this class's row count but handed to the panel, so the two constants
    // must agree.
    static_assert(kRows == TankCHoosePanel::kRows);
    const Grid grid = BuildGrid(ui, parent, name);
    auto& panel = grid.root->AddComponent<TankCHoosePanel>();
    engine::Ref<TankCHoosePanel> ref(panel);
    grid.back->AddListener([ref] {
        if (TankCHoosePanel* p = ref.get()) p->BackButton();
    });
    // Same order as the grid's columns: left, middle, right. Within a column the tiles are added
    // top row first, and the panel's lists keep that order.
    std::vector<engine::Ref<CSBs>>* columns[] = {&panel.firstVertical, &panel.secondVertical, &panel.thirdVertical};
    for (int col = 0; col < 3; ++col) {
        for (CSBs* button : grid.columns[col]) {
            // BuildGrid leaves this link unset; here each tile is told which panel it answers to.
            button->tcp = panel;
            columns[col]->emplace_back(button);
        }
    }
    return panel;
}

}  // namespace content
