/*
 * Builds the tank shop page and connects it to the rest of the menu. Build creates the page with
 * its ShopScript, then carves one column of space from both ends, leaving the middle to the
 * scrolling lists, and stores each label, bar and button in the script that works with it. The
 * catalogue supplies the list entries and the preview models. Build knows nothing of the garage,
 * the play menu or the back key: Link must follow to give the entries their garage and the other
 * screens their way to the page. Press handlers hold a Ref to their script and do nothing when it
 * yields null.
 */
#include "scenes/menu/shop/ShopView.h"

#include <string>

#include "core/Component.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "garage/GarageButtonScript.h"
#include "garage/GarageScript.h"
#include "garage/TankStats.h"
#include "menus/PlayMenuScript.h"
#include "scenes/menu/MenuPanelParts.h"
#include "scenes/menu/garage/GarageArt.h"
#include "scenes/shell/ConfirmPanelView.h"
#include "scenes/shell/MessagePopupTemplate.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/AndroidMenuManager.h"
#include "shell/ConfirmPanel.h"
#include "shell/UIAudio.h"
#include "shop/FiltersScript.h"
#include "shop/ShopButtonScript.h"
#include "shop/ShopScript.h"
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

// Heights taken from the page column come straight off the list, which gets whatever remains. The
// parts inside must fit too: an entry's 120 less 14 of padding above and below leaves 92, the name
// takes 52 and the price gets 40.
constexpr float kHeaderH = 120, kTabH = 120, kEntryH = 120, kEntryNameH = 52, kEntryGap = 16, kStageH = 384,
                kNameH = 60, kStatsH = 216;
constexpr float kBuyH = 144, kLockH = 88, kBarH = 28, kSegmentGap = 8, kBackW = 312;
constexpr float kEntryPadX = 28, kStandingW = 176, kLockSize = 40;
constexpr int kSegments = 10;

// The empty stage asks for a choice until a tank is shown on it.
class ChooseHint : public engine::Component {
public:
    engine::Ref<engine::Label> name;
    engine::Ref<engine::GameObject> hint;

    // Compares the name label's text with the hint's state on each call, so whatever fills or
    // clears the name needs to know nothing of the hint. SetActive is called only when the state
    // has to change. The component sits on the page, not on the hint, so hiding the hint does not
    // switch off the check that brings it back.
    void LateUpdate() override {
        engine::GameObject* h = hint.get();
        const engine::Label* n = name.get();
        if (!h || !n) return;
        const bool shown = n->text.empty();
        if (h->activeSelf() != shown) h->SetActive(shown);
    }
};

// An entry of a nation list: the name over the price on the left; the tier (with its lock while
// the conquest map keeps it closed) over the number owned on the right.
ShopButtonScript& Entry(UiBuilder& ui, engine::GameObject& list, engine::RectF rect, const std::shared_ptr<Tank>& tank,
                        ShopScript& shop) {
    // Named for scripts to tap: a path has no spaces.
    std::string name = tank->name;
    for (char& c : name) {
        if (c == ' ') c = '_';
    }
    // Made without a handler because the handler needs the ShopButtonScript, which can only be
    // added once the button's object exists; the listener follows at the end.
    engine::Button& b = ui.Button(list, name, rect, "", nullptr, false);
    // The label's own colour tells premium tanks from ordinary ones, so the button must not tint
    // it.
    b.tintLabel = false;
    engine::GameObject& o = b.gameObject();
    auto& entry = o.AddComponent<ShopButtonScript>();
    entry.ss = shop;
    entry.tank = tank;
    entry.SetVarAutmically = true;
    // The right side is taken first at a fixed width; the name and price get the rest, so a wider
    // entry gives its extra room to the name.
    engine::Row sides(LayoutRect::Inset(LayoutRect::Local(rect), {kEntryPadX, 14, kEntryPadX, 14}), 16);
    engine::Column right(sides.TakeRight(kStandingW), 0);
    engine::Column left(sides.Rest(), 0);

    // The button's own label is moved and restyled to serve as the tank's name, so no second label
    // is needed.
    engine::Label& shownName = *b.label();
    shownName.rectTransform().SetRect(left.Take(kEntryNameH));
    shownName.alignment = engine::Label::Align::Left;
    shownName.fontSize = UiStyle::kBodySize;
    shownName.wrap = false;
    shownName.color = tank->IsPremium ? UiStyle::kPremium : UiStyle::kText;
    entry.tank_name_text = shownName;
    auto& price = ui.Text(o, "Price", left.Rest(), "", UiStyle::kSmallSize, true);
    price.alignment = engine::Label::Align::Left;
    price.color = UiStyle::kMoney;
    entry.button_text_price = price;

    // Of the 176 on the right, the lock takes 40 and the gap 8, which leaves 128 for the tier.
    // That room is kept whether or not the lock shows, so tiers line up down the list.
    engine::Row tierRow(right.Take(kEntryNameH), 8);
    auto& lock = ui.Box(o, "Lock", LayoutRect::Centred(tierRow.Take(kLockSize), kLockSize, kLockSize))
                     .AddComponent<engine::Image>();
    lock.generated = GarageArt::Get(GarageArt::Piece::Lock);
    lock.preserveAspect = true;
    lock.raycastTarget = false;
    // The script is given the lock's whole object, not just its image, so it can be switched on
    // and off.
    entry.lock_mark = &lock.gameObject();
    auto& tier = ui.Text(o, "Tier", tierRow.Rest(), "", UiStyle::kSmallSize - 4, true);
    tier.alignment = engine::Label::Align::Right;
    tier.wrap = false;
    entry.tier_text = tier;
    auto& owned = ui.Text(o, "Owned", right.Rest(), "", UiStyle::kSmallSize - 4);
    owned.alignment = engine::Label::Align::Right;
    owned.wrap = false;
    entry.owned_text = owned;
    // The shop keeps its own list of entries besides the one NationList returns to Build; both
    // grow in the same order.
    shop.entries.emplace_back(entry);

    engine::Ref<ShopButtonScript> ref(entry);
    b.AddListener([ref] {
        if (ShopButtonScript* e = ref.get()) e->SendInfo();
    });
    return entry;
}

// One nation's entries, two to a row in list order, as tall as they need.
engine::GameObject& NationList(UiBuilder& ui, engine::GameObject& viewport, const std::string& name, float width,
                               const std::vector<std::string>& kinds, const Catalogue& catalogue, ShopScript& shop,
                               std::vector<ShopButtonScript*>& entries) {
    // Rounds up so that an odd last entry gets a row of its own: five kinds make (5 + 1) / 2 = 3
    // rows, and 3 * (120 + 16) - 16 = 392 in height, since no gap follows the last row.
    const int rows = static_cast<int>((kinds.size() + 1) / 2);
    const float height = static_cast<float>(rows) * (kEntryH + kEntryGap) - kEntryGap;
    engine::GameObject& list = ui.Box(viewport, name, LayoutRect::Sized(width, height));
    // An empty list still asks the grid for one row, so the grid is never divided into none.
    const engine::Grid cells(LayoutRect::Sized(width, height), 2, rows > 0 ? rows : 1, kEntryGap);
    int k = 0;
    for (const std::string& kindName : kinds) {
        const TankKind* kind = catalogue.FindOrdinaryKind(kindName);
        // A name that is not an ordinary kind in the catalogue is passed over. k counts only
        // entries made, so the next one takes the free cell and no hole appears.
        if (!kind) continue;
        const engine::RectF cell = cells.Cell(k % 2, k / 2);
        entries.push_back(&Entry(ui, list, cell, Catalogue::MakeTank(*kind, viewport.engine().templates()), shop));
        ++k;
    }
    return list;
}

// The object's name and the visible text are separate arguments: the German tab is the object
// Germany and reads GERMANY.
engine::Button& Tab(UiBuilder& ui, engine::GameObject& page, const std::string& name, engine::RectF rect,
                    const std::string& text, std::function<void()> onClick) {
    engine::Button& b = ui.Button(page, name, rect, text, std::move(onClick), false);
    // The list shown is the one whose tab cannot be pressed: it reads as chosen, not greyed.
    b.colors.disabled = UiStyle::kPrimary;
    b.colors.disabledText = UiStyle::kText;
    return b;
}

// A stat's caption over its ten segments.
TankStats& Bar(UiBuilder& ui, engine::GameObject& parent, const std::string& caption, engine::RectF cell) {
    engine::GameObject& box = ui.Box(parent, caption, cell);
    engine::Column column(LayoutRect::Local(cell), 8);
    // The caption gets what the bar and the gap of 8 leave: a cell 68 high gives 68 - 28 - 8 = 32.
    auto& text = ui.Text(box, "Caption", column.Take(cell.h - kBarH - 8), caption, UiStyle::kSmallSize, true);
    text.alignment = engine::Label::Align::Left;
    text.color = UiStyle::kDisabledText;
    const engine::RectF barRect = column.Take(kBarH);
    auto& bar = ui.Box(box, "Bar", barRect).AddComponent<TankStats>();
    bar.Sprite_Filled = {"", UiStyle::kGood};
    bar.Sprite_Empty = {"", UiStyle::kPanelEdge};
    engine::Row segments(LayoutRect::Local(barRect), kSegmentGap);
    // Ten segments have nine gaps between them: a bar 300 wide gives (300 - 72) / 10 = 22.8 each.
    const float segmentW = (barRect.w - (kSegments - 1) * kSegmentGap) / kSegments;
    for (int i = 0; i < kSegments; ++i) {
        auto& segment = ui.Box(bar.gameObject(), "Segment" + std::to_string(i + 1), segments.Take(segmentW))
                            .AddComponent<engine::Image>();
        UiStyle::MakeRounded(segment, UiStyle::kPanelEdge, 6);
        segment.raycastTarget = false;
        // Filled from left to right, so a segment's index in fills is also its place in the bar.
        bar.fills.emplace_back(&segment);
    }
    return bar;
}

// Each key's preview: the display model of the catalogue kind of that name, hidden until chosen.
void PreviewModels(engine::GameObject& place, const Catalogue& catalogue, ShopScript& shop) {
    engine::Engine& engine = place.engine();
    for (size_t k = 0; k < ShopScript::kModelCount; ++k) {
        const TankKind* kind = catalogue.FindOrdinaryKind(ShopScript::kModelKeys[k]);
        const engine::Template* model = kind ? engine.templates().Find(kind->model) : nullptr;
        if (!model) continue;
        engine::GameObject& shown = engine.Instantiate(*model, &place);
        shown.SetActive(false);
        shop.models[k] = &shown;
    }
}

}  // namespace

ShopView ShopView::Build(UiBuilder& ui, engine::GameObject& parent, const Catalogue* source) {
    // Without a catalogue the shop stands empty.
    static const Catalogue kNone;
    const Catalogue& catalogue = source ? *source : kNone;
    engine::GameObject& page = MenuPanelParts::Page(ui, parent, kName);
    auto& shop = page.AddComponent<ShopScript>();
    shop.affordableColor = UiStyle::kText;
    shop.tooDearColor = UiStyle::kBad;
    shop.mpp = page.engine().templates().Find(kMessagePopupTemplate);
    engine::Ref<ShopScript> ref(shop);

    engine::Column column = MenuPanelParts::PageColumn();
    engine::Row header(column.Take(kHeaderH));
    engine::Button& back = ui.Button(page, "Back", header.Take(kBackW), "\u25C0  GARAGE", nullptr, false);
    // The back button carries an entry script with no tank, used only for its way to the garage.
    // As with the list entries, the script must exist before the listener can refer to it.
    auto& backEntry = back.gameObject().AddComponent<ShopButtonScript>();
    backEntry.ss = shop;
    engine::Ref<ShopButtonScript> backRef(backEntry);
    back.AddListener([backRef] {
        if (ShopButtonScript* b = backRef.get()) b->BackToGarage();
    });
    // The money takes 45% of what the back button left, and the title gets the remainder: of 600,
    // 270 and 330 before any gap.
    auto& money = ui.Text(page, "Money", header.TakeRight(header.Rest().w * 0.45f), "", UiStyle::kPanelTitleSize, true);
    money.alignment = engine::Label::Align::Right;
    money.color = UiStyle::kMoney;
    shop.Pmoney = money;
    ui.Text(page, "Title", header.Rest(), kTitle, UiStyle::kPanelTitleSize, true);
    column.Skip(UiStyle::kGrid);

    // From the foot up: the lock message, the price with the buy button, the stats, the preview.
    auto& lock = ui.Text(page, "TierLock", column.TakeBottom(kLockH), "", UiStyle::kSmallSize, true);
    lock.color = UiStyle::kBad;
    lock.wrap = true;
    shop.TierlockTXT = lock;
    engine::Row buy(column.TakeBottom(kBuyH));
    column.TakeBottom(UiStyle::kGrid);
    const engine::RectF buyRect = buy.TakeRight(kBackW + 96);
    const engine::RectF priceRect = buy.Rest();
    engine::Image& pricePanel = ui.Panel(page, "PriceInfo", priceRect);
    pricePanel.raycastTarget = false;
    // The chosen tank's name over its price.
    engine::Column priceColumn(LayoutRect::Inset(LayoutRect::Local(priceRect), {32, 12, 32, 12}), 0);
    auto& name = ui.Text(pricePanel.gameObject(), "Name", priceColumn.Take(kNameH), "", UiStyle::kBodySize + 4, true);
    name.alignment = engine::Label::Align::Left;
    shop.tank_name = name;
    engine::Row priceRow(priceColumn.Rest(), 16);
    auto& caption =
        ui.Text(pricePanel.gameObject(), "Caption", priceRow.Take(112), "PRICE", UiStyle::kSmallSize - 4, true);
    caption.color = UiStyle::kDisabledText;
    caption.alignment = engine::Label::Align::Left;
    auto& price = ui.Text(pricePanel.gameObject(), "Price", priceRow.Rest(), "", UiStyle::kBodySize, true);
    price.alignment = engine::Label::Align::Left;
    // Hidden until there is a price to show, while its caption stays visible.
    price.gameObject().SetActive(false);
    shop.price_Text = price;
    shop.Buy_button = ui.Button(page, "Buy", buyRect, "BUY", [ref] {
        if (ShopScript* s = ref.get()) s->Purasche();
    });
    // Needs Buy_button to be assigned already, since the sound player is added to that button's
    // object.
    shop.uiAudio = shop.Buy_button->gameObject().AddComponent<UIAudio>();

    const engine::RectF statsRect = column.TakeBottom(kStatsH);
    column.TakeBottom(UiStyle::kGrid);
    engine::Image& statsPanel = ui.Panel(page, "Stats", statsRect);
    statsPanel.raycastTarget = false;
    // Three columns by two rows; Cell takes the column first, then the row.
    const engine::Grid stats(LayoutRect::Inset(LayoutRect::Local(statsRect), {32, 20, 32, 20}), 3, 2, 40);
    engine::GameObject& s = statsPanel.gameObject();
    shop.HP_stats = Bar(ui, s, "HEALTH", stats.Cell(0, 0));
    shop.Armor_stats = Bar(ui, s, "ARMOR", stats.Cell(1, 0));
    shop.DMG_stats = Bar(ui, s, "DAMAGE", stats.Cell(2, 0));
    shop.AIM_stats = Bar(ui, s, "PRECISION", stats.Cell(0, 1));
    shop.PEN_stats = Bar(ui, s, "PENETRATION", stats.Cell(1, 1));
    shop.R_stats = Bar(ui, s, "RELOAD", stats.Cell(2, 1));

    const engine::RectF stageRect = column.TakeBottom(kStageH);
    column.TakeBottom(UiStyle::kGrid);
    engine::Image& stage = ui.Panel(page, "Stage", stageRect);
    stage.raycastTarget = false;
    auto& hint = ui.Text(stage.gameObject(), "Hint", LayoutRect::Local(stageRect), kChooseHint, UiStyle::kBodySize);
    hint.color = UiStyle::kDisabledText;
    // The model fills the whole stage, shown large.
    engine::GameObject& place = ui.Box(stage.gameObject(), "Model", LayoutRect::Inset(LayoutRect::Local(stageRect), 8));
    shop.PlaceForModel = &place;
    PreviewModels(place, catalogue, shop);
    auto& hints = page.AddComponent<ChooseHint>();
    hints.name = shop.tank_name;
    hints.hint = &hint.gameObject();
    // Popups over the preview, clear of the price and the lists.
    shop.moneypopup = &ui.Box(page, "Popups", stageRect);

    // The nation tabs over the list they switch.
    const engine::Grid tabs(column.Take(kTabH), 3, 1);
    column.Skip(UiStyle::kGrid);
    auto& filters = page.AddComponent<FiltersScript>();
    filters.shop = shop;
    engine::Ref<FiltersScript> filter(filters);
    filters.ussr = Tab(ui, page, "USSR", tabs.Cell(0, 0), "USSR", [filter] {
        if (FiltersScript* f = filter.get()) f->SetZSRR();
    });
    filters.germany = Tab(ui, page, "Germany", tabs.Cell(1, 0), "GERMANY", [filter] {
        if (FiltersScript* f = filter.get()) f->SetGermany();
    });
    filters.usa = Tab(ui, page, "USA", tabs.Cell(2, 0), "USA", [filter] {
        if (FiltersScript* f = filter.get()) f->SetUSA();
    });

    // Everything else has been taken by now, so the list gets the page's height less 1072 for the
    // other parts (120 + 120 + 384 + 216 + 144 + 88) and the spacing between them.
    const engine::RectF listRect = column.Rest();
    engine::GameObject& scroll = ui.Box(page, "List", listRect);
    engine::GameObject& viewport = ui.Box(scroll, "Viewport", LayoutRect::Local(listRect));
    filters.sroll = viewport.AddComponent<engine::ScrollView>();
    std::vector<ShopButtonScript*> entries;
    // These three calls append to one vector, so their order sets the order of ShopView::entries.
    // The lists all lie in the same viewport, and the filter script holds each of them along with
    // the scroll view.
    filters.ZSRRContent = &NationList(ui, viewport, "USSR", listRect.w, catalogue.shop.USSR, catalogue, shop, entries);
    filters.GermanyContent =
        &NationList(ui, viewport, "GERMANY", listRect.w, catalogue.shop.GERMANY, catalogue, shop, entries);
    filters.UsaContent = &NationList(ui, viewport, "USA", listRect.w, catalogue.shop.USA, catalogue, shop, entries);

    page.SetActive(false);
    // Over the shop: the question asked before a tank is bought.
    shop.buyQuestion = ConfirmPanelView::Build(ui, parent, kBuyQuestionName);
    // The view holds plain references and raw pointers to components owned by their objects, so it
    // must not be used after those are destroyed.
    return {shop, filters, backEntry, std::move(entries)};
}

void ShopView::Link(GarageScript& garage, PlayMenuScript& playMenu, AndroidMenuManager& backKey) const {
    engine::GameObject& page = shop.gameObject();
    garage.shop = &page;
    // Reaches only the slots the columns hold at this moment, so the garage must be filled before
    // Link is called.
    for (const auto* column : {&garage.firstVertical, &garage.secondVertical, &garage.thirdVertical}) {
        for (const auto& slot : *column) slot->shop = &page;
    }
    playMenu.shop = &page;
    // The back entry is not among entries, so it needs its garage set separately from the loop.
    back.gs = garage;
    for (ShopButtonScript* entry : entries) entry->gs = garage;
    backKey.Shop = &page;
    backKey.shop_button = back;
    if (ConfirmPanel* question = shop.buyQuestion.get()) backKey.Shop_buy_question = &question->gameObject();
}

}  // namespace content
