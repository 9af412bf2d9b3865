/*
 * Builds the page that shows one tank: its name between two arrows, the model, six stats, three
 * perk slots, the upgrade button, the sell price and the foot buttons. The widgets are handed to
 * TankPanelScript, which fills them and receives the taps on the arrows, BACK and SELL. The perk
 * names are the exception, since a small component on the page reads them from the tank itself.
 * Space is cut from a single column, first from the top and then from the bottom, so the order of
 * the takes decides where things stand. The upgrade and perk buttons get no action here; the
 * caller attaches theirs.
 */
#include "scenes/menu/garage/TankPanelView.h"

#include <string>

#include "core/Engine.h"
#include "data/PerkTable.h"
#include "garage/TankPanelScript.h"
#include "scenes/menu/MenuPanelParts.h"
#include "scenes/menu/PerkBadges.h"
#include "scenes/menu/garage/PerkPanelParts.h"
#include "scenes/shell/MessagePopupTemplate.h"
#include "scenes/shell/UiBuilder.h"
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

constexpr float kHeaderH = 144, kArrowW = 144, kModelH = 456, kStatH = 96, kCaptionH = 48, kPerkH = 240;
constexpr float kIcon = 104, kPerkNameH = 40, kButtonH = 144;

// The name of each installed perk under its icon, read from the tank shown.
class PerkSlotNames : public engine::Component {
public:
    engine::Ref<TankPanelScript> panel;
    engine::Ref<engine::Label> passive, first, second;

    // Polls the tank instead of waiting for a message, so a change of tank or of perk reaches the
    // labels without the script having to tell this component. With no panel or no tank it returns
    // early and the labels keep their last text.
    void LateUpdate() override {
        const TankPanelScript* p = panel.get();
        const Tank* tank = p ? p->Tonk().get() : nullptr;
        if (!tank) return;
        Show(passive, tank->passiveperk);
        Show(first, tank->perk1);
        Show(second, tank->perk2);
    }

private:
    // A stored name that parses to None gives an empty label, which is how an empty slot loses its
    // name. The text is assigned just when it differs, so the call in each frame does not rewrite
    // an unchanged label.
    static void Show(const engine::Ref<engine::Label>& label, const std::string& stored) {
        engine::Label* l = label.get();
        if (!l) return;
        const PerkId perk = PerkTable::Parse(stored);
        std::string shown = perk == PerkId::None ? "" : PerkPanelParts::ShownName(perk);
        if (l->text != shown) l->text = std::move(shown);
    }
};

// A stat's caption over its value; returns the value.
engine::Label& Stat(UiBuilder& ui, engine::GameObject& parent, const std::string& name, engine::RectF cell,
                    const std::string& caption) {
    // The caption takes the top 40 units and the value gets the rest. The value starts empty
    // because the panel's script writes it later.
    engine::GameObject& box = ui.Box(parent, name, cell);
    engine::Column column(LayoutRect::Local(cell), 0);
    auto& c = ui.Text(box, "Caption", column.Take(40), caption, UiStyle::kSmallSize - 4, true);
    c.color = UiStyle::kDisabledText;
    return ui.Text(box, "Value", column.Rest(), "", UiStyle::kBodySize + 4, true);
}

// One perk slot: its kind over a button holding the perk's icon and name, or the empty-slot text.
engine::Button& PerkSlot(UiBuilder& ui, engine::GameObject& parent, const std::string& name, engine::RectF cell,
                         const std::string& caption, engine::Ref<engine::Image>& icon,
                         engine::Ref<engine::Label>& perkName) {
    // Hands back three things: the button as the result, and the icon and the name label through
    // the two Ref parameters, which the caller points at the script's and the name component's
    // fields.
    engine::Column column(cell, 0);
    auto& c = ui.Text(parent, name + "Caption", column.Take(kCaptionH), caption, UiStyle::kSmallSize - 4, true);
    c.color = UiStyle::kDisabledText;
    const engine::RectF buttonRect = column.Rest();
    // Made without a listener, since the panel that a slot opens is not known at this point;
    // GarageScreens adds it once both exist.
    engine::Button& b = ui.Button(parent, name, buttonRect, "", nullptr, false);
    engine::Label& text = *b.label();
    text.fontSize = UiStyle::kSmallSize;
    // The button's own label spans nearly the whole button, for the text of an empty slot. The
    // perk's name has a label of its own at the bottom, so the two texts can be set independently.
    text.rectTransform().SetRect(LayoutRect::Inset(LayoutRect::Local(buttonRect), {16, 0, 16, 0}));
    engine::Column inside(LayoutRect::Inset(LayoutRect::Local(buttonRect), {8, 16, 8, 12}), 0);
    const engine::RectF iconStrip = inside.Take(kIcon);
    auto& image =
        ui.Box(b.gameObject(), "Icon", LayoutRect::CentredAcross(iconStrip, kIcon)).AddComponent<engine::Image>();
    image.raycastTarget = false;
    image.preserveAspect = true;
    // Fully transparent until a picture is shown, so that an empty slot does not display a blank
    // square.
    image.color.a = 0;
    icon = image;
    perkName = ui.Text(b.gameObject(), "PerkName", inside.TakeBottom(kPerkNameH), "", UiStyle::kSmallSize - 4, true);
    return b;
}

}  // namespace

TankPanelView TankPanelView::Build(UiBuilder& ui, engine::GameObject& parent) {
    engine::GameObject& page = MenuPanelParts::Page(ui, parent, kName);
    auto& panel = page.AddComponent<TankPanelScript>();
    // The listeners below capture this Ref and check it before use, so a tap does nothing once it
    // yields null.
    engine::Ref<TankPanelScript> ref(panel);
    panel.perkArt = PerkBadges::Art;
    panel.mpp = page.engine().templates().Find(kMessagePopupTemplate);

    engine::Column column = MenuPanelParts::PageColumn();
    engine::Row header(column.Take(kHeaderH));
    ui.Button(
        page, "Left", header.Take(kArrowW), "\u25C0",
        [ref] {
            if (TankPanelScript* p = ref.get()) p->ChangeTank("left");
        },
        false);
    // Both arrows are taken before the name, which then gets whatever width lies between them.
    const engine::RectF rightArrow = header.TakeRight(kArrowW);
    ui.Button(
        page, "Right", rightArrow, "\u25B6",
        [ref] {
            if (TankPanelScript* p = ref.get()) p->ChangeTank("right");
        },
        false);
    panel.tank_name = ui.Text(page, "Name", header.Rest(), "", UiStyle::kScreenTitleSize - 8, true);
    column.Skip(UiStyle::kGrid);

    const engine::RectF modelRect = column.Take(kModelH);
    engine::Image& stage = ui.Panel(page, "Stage", modelRect);
    stage.raycastTarget = false;
    // The model goes into a child box 24 units inside the stage, so it keeps clear of the stage's
    // edges.
    panel.model_spawn_pos = &ui.Box(stage.gameObject(), "Model", LayoutRect::Inset(LayoutRect::Local(modelRect), 24));
    column.Skip(UiStyle::kGrid);

    // Two rows and three gaps: the inset below uses one gap at the top and one at the bottom,
    // which leaves 2 * 96 plus one gap to part the rows.
    const engine::RectF statsRect = column.Take(2 * kStatH + 3 * UiStyle::kGrid);
    engine::Image& statsPanel = ui.Panel(page, "Stats", statsRect);
    statsPanel.raycastTarget = false;
    const engine::Grid stats(LayoutRect::Inset(LayoutRect::Local(statsRect), UiStyle::kGrid), 3, 2);
    engine::GameObject& s = statsPanel.gameObject();
    panel.HP_text = Stat(ui, s, "Health", stats.Cell(0, 0), "HEALTH");
    panel.Armor_text = Stat(ui, s, "Armor", stats.Cell(1, 0), "ARMOR");
    panel.DMG_text = Stat(ui, s, "Damage", stats.Cell(2, 0), "DAMAGE");
    panel.AIM_text = Stat(ui, s, "Precision", stats.Cell(0, 1), "PRECISION");
    panel.PEN_text = Stat(ui, s, "Penetration", stats.Cell(1, 1), "PENETRATION");
    panel.R_text = Stat(ui, s, "Reload", stats.Cell(2, 1), "RELOAD (S)");
    column.Skip(UiStyle::kGrid);

    const engine::Grid perks(column.Take(kPerkH), 3, 1);
    // The component must exist before the slots are built, because PerkSlot writes the name labels
    // straight into its fields.
    auto& names = page.AddComponent<PerkSlotNames>();
    names.panel = panel;
    panel.PasPerkButt = PerkSlot(ui, page, "Passive", perks.Cell(0, 0), "PASSIVE PERK", panel.ob1, names.passive);
    panel.P1PerkButt = PerkSlot(ui, page, "Active1", perks.Cell(1, 0), "ACTIVE PERK", panel.ob2, names.first);
    panel.P2PerkButt = PerkSlot(ui, page, "Active2", perks.Cell(2, 0), "ACTIVE PERK", panel.ob3, names.second);
    column.Skip(UiStyle::kGrid);

    // The upgrade button under the perks. At the foot BACK, and SELL at the far side under its
    // price: down there no button of the panels that open over this one lies over it, so a tap
    // that closes one of them, or a second tap after it, never lands on SELL.
    engine::Button& upgrade = ui.Button(page, "Upgrade", column.Take(kButtonH), "UPGRADES", nullptr);
    engine::MainAction::Mark(upgrade.gameObject());
    column.Skip(UiStyle::kGrid);
    // From here the takes stack upwards from the bottom edge: the foot row, a gap, the price, and
    // another gap. Swapping them would swap their places on the page.
    engine::Row foot(column.TakeBottom(kButtonH));
    column.TakeBottom(UiStyle::kGrid);
    ui.Button(
        page, "Back", foot.Take(MenuPanelParts::kBackW), "BACK",
        [ref] {
            if (TankPanelScript* p = ref.get()) p->Close();
        },
        false);
    // SELL is as wide as BACK but is taken from the right end, leaving the middle of the row empty
    // between them.
    const engine::RectF sellButton = foot.TakeRight(MenuPanelParts::kBackW);
    const engine::RectF priceRect = column.TakeBottom(kButtonH);
    column.TakeBottom(UiStyle::kGrid);

    engine::Image& pricePanel = ui.Panel(page, "SellInfo", priceRect);
    pricePanel.raycastTarget = false;
    engine::Column priceColumn(LayoutRect::Inset(LayoutRect::Local(priceRect), {32, 16, 32, 12}), 0);
    auto& caption =
        ui.Text(pricePanel.gameObject(), "Caption", priceColumn.Take(40), "SELL PRICE", UiStyle::kSmallSize - 4, true);
    caption.color = UiStyle::kDisabledText;
    caption.alignment = engine::Label::Align::Left;
    auto& price = ui.Text(pricePanel.gameObject(), "Price", priceColumn.Rest(), "", UiStyle::kBodySize, true);
    price.color = UiStyle::kMoney;
    price.alignment = engine::Label::Align::Left;
    panel.sell_price = price;
    panel.sellbutton = ui.Button(
        page, "Sell", sellButton, "SELL",
        [ref] {
            if (TankPanelScript* p = ref.get()) p->SellTank();
        },
        false);

    // Refusals show in the gap between the upgrade button and the sell price, over everything else.
    panel.mpps = &ui.Box(page, "Popups", column.Rest());
    page.SetActive(false);
    // The upgrade button is returned beside the panel so that the caller can attach the opening of
    // the upgrade panel to it.
    return {panel, upgrade};
}

}  // namespace content
