/*
 * Lays out the perk panels from top to bottom: banner, money, perk pictures, description, price
 * and buttons. Frame adds up the heights of these bands to size the modal, and Fill then takes the
 * same bands off a column in the same order, so a change to one must be repeated in the other.
 * Fill also hands the widgets it makes to the PerkPanel script, which receives the taps on the
 * pictures and buttons through Ref-guarded listeners. The panel ends up hidden, with its marks off
 * and BUY and SELL disabled.
 */
#include "scenes/menu/garage/PerkPanelParts.h"

#include <cctype>
#include <vector>

#include "garage/PerkOffers.h"
#include "garage/PerkPanel.h"
#include "garage/PerkPicture.h"
#include "scenes/menu/PerkBadges.h"
#include "scenes/menu/garage/GarageArt.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/MoneyText.h"
#include "shell/UIAudio.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Grid.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/MainAction.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

using engine::LayoutRect;
using engine::UiStyle;

namespace {

// Heights of the bands that Frame sums and Fill takes; kLineH counts twice, once for the money and
// once for the price.
constexpr float kFrameW = 984, kBannerH = 120, kLineH = 72, kPictureH = 232, kDescH = 216, kButtonH = 144;
constexpr float kIcon = 128, kMark = 56;

// Rounds up, so a part-filled last row still gets its height: 7 perks in 3 columns give (7 + 2) /
// 3 = 3 rows. The column count must be above zero, as it is the divisor.
int Rows(PerkTable::Kind kind, int columns) {
    const int count = static_cast<int>(PerkOffers::OfKind(kind).size());
    return (count + columns - 1) / columns;
}

// Gaps lie between rows and not around them: 3 rows take 3 * 232 plus two gaps. The sum holds for
// one row or more, since zero rows would come out as minus one gap.
float GridHeight(int rows) {
    return static_cast<float>(rows) * kPictureH + static_cast<float>(rows - 1) * UiStyle::kGrid;
}

// A caption on the left, its value on the right; returns the value.
engine::Label& Line(UiBuilder& ui, engine::GameObject& frame, const char* name, engine::RectF strip,
                    const char* caption) {
    engine::Row row(strip);
    auto& c = ui.Text(frame, std::string(name) + "Caption", row.Take(strip.w / 2), caption, UiStyle::kBodySize);
    c.alignment = engine::Label::Align::Left;
    c.color = UiStyle::kDisabledText;
    auto& value = ui.Text(frame, name, row.Rest(), "", UiStyle::kPanelTitleSize - 8, true);
    value.alignment = engine::Label::Align::Right;
    value.color = UiStyle::kMoney;
    return value;
}

// Adds a small picture that starts hidden, for the panel to switch on. It takes no raycasts, so a
// tap on a mark still reaches the perk button beneath it.
engine::GameObject& Mark(UiBuilder& ui, engine::GameObject& picture, const char* name, engine::RectF at,
                         GarageArt::Piece piece) {
    auto& image = ui.Box(picture, name, at).AddComponent<engine::Image>();
    image.raycastTarget = false;
    image.generated = GarageArt::Get(piece);
    image.gameObject().SetActive(false);
    return image.gameObject();
}

// One perk's picture: its badge, its name, and the marks the panel switches.
void Picture(UiBuilder& ui, engine::GameObject& frame, PerkPanel& panel, PerkId perk, engine::RectF cell) {
    engine::Ref<PerkPanel> ref(panel);
    const std::string stored(PerkTable::Name(perk));
    engine::Button& b = ui.Button(
        frame, stored, cell, PerkPanelParts::ShownName(perk),
        [ref, perk] {
            if (PerkPanel* p = ref.get()) p->Select(perk);
        },
        false);
    engine::GameObject& o = b.gameObject();
    const engine::RectF local = LayoutRect::Local(cell);
    engine::Column column(LayoutRect::Inset(local, {12, 20, 12, 12}), 0);
    const engine::RectF iconStrip = column.Take(kIcon);
    auto& icon = ui.Box(o, "Icon", LayoutRect::CentredAcross(iconStrip, kIcon)).AddComponent<engine::Image>();
    icon.raycastTarget = false;
    icon.preserveAspect = true;
    icon.generated = PerkBadges::Art({stored, ""});
    // The button's own label is reused for the perk's name and moved into the space left under the
    // icon, where it would otherwise keep the place the button gave it.
    engine::Label& name = *b.label();
    name.rectTransform().SetRect(column.Rest());
    name.fontSize = UiStyle::kSmallSize - 4;

    auto& picture = o.AddComponent<PerkPicture>();
    picture.perk = perk;
    // Locked: the picture dimmed under a padlock. Carried: a tick. Selected: a ring round it.
    engine::Image& dim = ui.Fill(o, "Lock", local, engine::Color{0.05f, 0.06f, 0.05f, 0.6f});
    UiStyle::MakeRounded(dim, engine::Color{0.05f, 0.06f, 0.05f, 0.6f});
    dim.raycastTarget = false;
    // Mark returns its object hidden, so the padlock is switched on here and from then on follows
    // its parent. Toggling the dimming layer alone therefore shows or hides both.
    Mark(ui, dim.gameObject(), "Padlock", {cell.w - kMark - 8, 8, kMark, kMark}, GarageArt::Piece::Lock)
        .SetActive(true);
    dim.gameObject().SetActive(false);
    picture.lockMark = dim.gameObject();
    picture.ownedMark = Mark(ui, o, "Owned", {8, 8, kMark, kMark}, GarageArt::Piece::Owned);
    picture.selectedMark = Mark(ui, o, "Selected", local, GarageArt::Piece::Selected);
    auto& ring = *picture.selectedMark->GetComponent<engine::Image>();
    // The ring covers the whole cell instead of a kMark square. Slicing keeps its 24-unit corners
    // in shape while the sides stretch to the cell's size.
    ring.slice = engine::Image::Slice{24, 24, 24, 24, 1};
    panel.pictures.emplace_back(&picture);
}

}  // namespace

// Active perks take their menu name unchanged. For the others the stored name is put into words:
// "faster_reload" becomes "faster reload" and then "Faster reload". The cast to unsigned char is
// needed because toupper is undefined for negative values, and an empty name comes back empty.
std::string PerkPanelParts::ShownName(PerkId perk) {
    if (PerkTable::IsActive(perk)) return std::string(PerkTable::MenuName(perk));
    std::string words(PerkTable::Name(perk));
    for (char& c : words) {
        if (c == '_') c = ' ';
    }
    if (!words.empty()) words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return words;
}

ModalPanel PerkPanelParts::Frame(UiBuilder& ui, engine::GameObject& parent, const std::string& name,
                                 PerkTable::Kind kind, int columns) {
    // The five fixed bands come to 120 + 72 + 216 + 72 + 144 = 624; the grid of pictures, five
    // gaps between the six bands and a margin at top and bottom come on top.
    const float frameH = 2 * UiStyle::kSafeMargin + kBannerH + UiStyle::kGrid + kLineH + UiStyle::kGrid +
                         GridHeight(Rows(kind, columns)) + UiStyle::kGrid + kDescH + UiStyle::kGrid + kLineH +
                         UiStyle::kGrid + kButtonH;
    return ModalPanel::Build(ui, parent, name, {kFrameW, frameH});
}

// The kind and columns must be those given to Frame, or the pictures will need a different height
// from the one the frame was sized for.
void PerkPanelParts::Fill(UiBuilder& ui, const ModalPanel& modal, PerkPanel& panel, const std::string& title,
                          PerkTable::Kind kind, int columns) {
    engine::Ref<PerkPanel> ref(panel);
    engine::GameObject& frame = modal.frame;
    // Opaque: the tank panel's stats beneath would read through the frame.
    UiStyle::MakePanel(ui.Box(modal.frame, "Backing", LayoutRect::Local(modal.frameRect)).AddComponent<engine::Image>(),
                       UiBuilder::kRaisedPanel.WithAlpha(1));
    engine::Column column(modal.inner, 0);
    modal.AddBanner(ui, column, kBannerH, title);
    column.Skip(UiStyle::kGrid);
    frame.AddComponent<MoneyText>().label = Line(ui, frame, "Money", column.Take(kLineH), "YOUR MONEY");
    column.Skip(UiStyle::kGrid);

    const std::vector<PerkId> perks = PerkOffers::OfKind(kind);
    const int rows = Rows(kind, columns);
    const engine::Grid cells(column.Take(GridHeight(rows)), columns, rows);
    for (size_t i = 0; i < perks.size(); ++i) {
        // Fills the grid row by row: with 3 columns, index 4 goes to column 4 % 3 = 1 and row 4 /
        // 3 = 1.
        const int at = static_cast<int>(i);
        Picture(ui, frame, panel, perks[i], cells.Cell(at % columns, at / columns));
    }
    column.Skip(UiStyle::kGrid);

    const engine::RectF descRect = column.Take(kDescH);
    engine::Image& desc = ui.Panel(frame, "Description", descRect);
    desc.raycastTarget = false;
    desc.color = UiStyle::kBackground.WithAlpha(0.7f);
    auto& text = ui.Text(desc.gameObject(), "Text", LayoutRect::Inset(LayoutRect::Local(descRect), {32, 16, 32, 16}),
                         "", UiStyle::kSmallSize + 4);
    panel.PerkDesc = text;
    column.Skip(UiStyle::kGrid);
    panel.cost_dipslay = Line(ui, frame, "Cost", column.Take(kLineH), "PRICE");
    column.Skip(UiStyle::kGrid);

    // BUY, SELL and CLOSE all close the panel; they share the foot's one row, which lies over the
    // tank panel's sell price and none of its buttons.
    const engine::Grid foot(column.Take(kButtonH), 3, 1);
    panel.BuyButton = ui.Button(frame, "Buy", foot.Cell(0, 0), "BUY", [ref] {
        if (PerkPanel* p = ref.get()) p->Buy();
    });
    engine::MainAction::Mark(panel.BuyButton->gameObject());
    panel.SellButton = ui.Button(
        frame, "Sell", foot.Cell(1, 0), "SELL",
        [ref] {
            if (PerkPanel* p = ref.get()) p->Sell();
        },
        false);
    panel.uiAudio = panel.BuyButton->gameObject().AddComponent<UIAudio>();
    // Both start disabled, as no perk has been picked yet; enabling them is left to the panel's
    // script.
    panel.BuyButton->interactable = false;
    panel.SellButton->interactable = false;
    ui.Button(
        frame, "Close", foot.Cell(2, 0), "CLOSE",
        [ref] {
            if (PerkPanel* p = ref.get()) p->Close();
        },
        false);

    modal.SlideIn();
    modal.root.SetActive(false);
}

}  // namespace content
