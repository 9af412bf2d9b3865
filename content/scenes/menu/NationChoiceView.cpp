/*
 * Builds the first-run nation screen as one panel carrying a TutorialPlayMenu, and links the parts
 * into that component's fields. One column cuts the safe area into rects, and both stages share
 * them: the garage lies on the cards' place and the cancel button on the confirm button's. The
 * second stage is built before the intro, cards and texts, so it comes earlier among the panel's
 * children. Taps go through lambdas that hold a Ref to the menu and test it before calling.
 */
#include "scenes/menu/NationChoiceView.h"

#include <cmath>
#include <string>

#include "art/TankArt.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "menus/TutorialPlayMenu.h"
#include "scenes/GameContent.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/StarterGarageStrip.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Grid.h"
#include "ui/Image.h"
#include "ui/InputBlocker.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/MainAction.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::LayoutRect;
using engine::UiStyle;

// The page column has no gap, so the strips and skips down to the description add up to 48 + 96 +
// 24 + 432 + 24 + 456 + 24 + 80 + 264 = 1448, and the confirm strip needs 144 more. The safe area
// must be at least 1592 high, or the description runs into the button.
constexpr float kHeadingH = 96, kMainH = 432, kCardsH = 456, kNameH = 80, kDescriptionH = 264;
// kGarageSlots takes the float type of this declaration, so its uses as a count cast it to int.
constexpr float kCardNameH = 88, kConfirmW = 600, kConfirmH = 144, kGarageSlots = 6;
constexpr const char* kIntro =
    "Choose the nation you will fight for. Its starting tank is the backbone of your first team.";

// The starting kind's picture, drawn at the size it is shown.
void AddTankPicture(engine::Image& image, const TankKind& kind, engine::RectF rect) {
    image.preserveAspect = true;
    // The picture lies over the card's button and must leave the taps to it.
    image.raycastTarget = false;
    // The lambda keeps its own copies of kind and rect, since it can run after Build has returned.
    // The size asked for is in scaled pixels: a rect 280 wide at scale 1.5 gives 420.
    image.generated = [kind, rect](engine::Renderer& r) {
        return TankArt::Get(r, kind, TankArt::Piece::Showcase, true, static_cast<int>(std::lround(rect.w * r.scale())),
                            static_cast<int>(std::lround(rect.h * r.scale())));
    };
}

// A nation's card. The chosen nation's card is the one not taking taps: it shows lit.
engine::Button& NationCard(UiBuilder& ui, engine::GameObject& panel, const std::string& name, engine::RectF rect,
                           const std::string& nation, const TankKind* kind, std::function<void()> onClick) {
    engine::Button& card = ui.Button(panel, name, rect, nation, std::move(onClick), false);
    // These two colours turn the greyed state into the lit one, so disabling a card for another
    // reason would show it as chosen.
    card.colors.disabled = UiStyle::kPrimary;
    card.colors.disabledText = UiStyle::kText;
    // Local coordinates, because the picture is a child of the card. A card 456 high leaves 408
    // inside the 24 inset: 88 at the bottom for the name and 320 above it for the tank.
    engine::Column inside(LayoutRect::Inset(LayoutRect::Local(rect), 24), 0);
    const engine::RectF nameStrip = inside.TakeBottom(kCardNameH);
    card.label()->gameObject().GetComponent<engine::RectTransform>()->SetRect(nameStrip);
    // Without a known kind the card keeps its name and its tap, but has no picture.
    if (kind) {
        const engine::RectF picture = inside.Rest();
        AddTankPicture(ui.Box(card.gameObject(), "Tank", picture).AddComponent<engine::Image>(), *kind, picture);
    }
    return card;
}

const TankKind* Starting(const GameContent& content, const std::string& name) {
    return content.catalogue ? content.catalogue->FindKind(name) : nullptr;
}

// The second stage, drawn under the texts it shares the screen with: the garage on the cards'
// place, the hint, the cancel button on the confirm button's place, and the tap area under all.
engine::GameObject& SecondStage(UiBuilder& ui, engine::GameObject& panel, engine::RectF garage, engine::RectF hint,
                                engine::RectF cancel, const GameContent& content, engine::Ref<TutorialPlayMenu> menu) {
    engine::GameObject& stage = ui.Box(panel, "SecondStage", LayoutRect::Canvas());
    MenuWidgets::TapArea(ui, stage, "TapArea", LayoutRect::Canvas(), [menu] {
        if (menu) menu->StartTutorialScene();
    });

    engine::Column strip(garage);
    auto& caption = ui.Text(stage, "GarageTitle", strip.Take(60), "YOUR GARAGE", UiStyle::kBodySize, true);
    caption.color = UiStyle::kMoney;
    const engine::Grid slots(strip.Rest(), static_cast<int>(kGarageSlots), 1);
    // The strip component gets the catalogue, or null when there is none, and the six images from
    // left to right, so slots[i] is cell i.
    auto& shown = stage.AddComponent<StarterGarageStrip>();
    shown.catalogue = content.catalogue.get();
    for (int i = 0; i < static_cast<int>(kGarageSlots); ++i) {
        const engine::RectF cell = slots.Cell(i, 0);
        engine::Image& slot = ui.Box(stage, "Tank" + std::to_string(i), cell).AddComponent<engine::Image>();
        slot.preserveAspect = true;
        slot.raycastTarget = false;
        shown.slots.emplace_back(slot);
    }

    auto& tap = ui.Text(stage, "Hint", hint, "TAP ANYWHERE TO START THE TUTORIAL", UiStyle::kButtonTextSize, true);
    tap.color = UiStyle::kGood;
    ui.Button(
        stage, "Cancel", cancel, "CANCEL TUTORIAL",
        [menu] {
            if (menu) menu->CancelTutorial();
        },
        false);
    return stage;
}

}  // namespace

TutorialPlayMenu& NationChoiceView::Build(engine::Engine& engine, engine::GameObject& parent,
                                          const GameContent& content) {
    UiBuilder ui(engine);
    engine::GameObject& panel = ui.Box(parent, "NationChoice", LayoutRect::Canvas());
    panel.AddComponent<engine::InputBlocker>();
    // A screen of its own: the play menu does not show through.
    MenuWidgets::Art(ui, panel, "MapTable", LayoutRect::Canvas(), MenuArt::Piece::MapTable);
    ui.Fill(panel, "Shade", LayoutRect::Canvas(), UiStyle::kBackground.WithAlpha(0.7f));
    auto& menu = panel.AddComponent<TutorialPlayMenu>();
    // Handlers copy this Ref instead of capturing menu by reference, so they can test it when a
    // tap comes long after Build.
    engine::Ref<TutorialPlayMenu> self(menu);

    engine::Column page(LayoutRect::Safe(), 0);
    page.Skip(48);
    ui.Text(panel, "Heading", page.Take(kHeadingH), "WELCOME, COMMANDER", UiStyle::kScreenTitleSize, true);
    page.Skip(24);
    const engine::RectF mainRect = page.Take(kMainH);
    page.Skip(24);
    const engine::RectF cardsRect = page.Take(kCardsH);
    page.Skip(24);
    const engine::RectF nameRect = page.Take(kNameH);
    const engine::RectF descriptionRect = page.Take(kDescriptionH);
    const engine::RectF confirmRect = LayoutRect::CentredAcross(page.TakeBottom(kConfirmH), kConfirmW);

    // The hint stands midway between the garage and the cancel button.
    const float below = cardsRect.y + cardsRect.h;
    // If the cards end at 1080 and the button starts at 1600, the space is 520, and the hint, 160
    // high, leaves 180 above and below.
    const engine::RectF hintRect =
        LayoutRect::Centred({cardsRect.x, below, cardsRect.w, confirmRect.y - below}, cardsRect.w, 2 * kNameH);
    menu.secondstage = SecondStage(ui, panel, cardsRect, hintRect, confirmRect, content, self);

    auto& intro = ui.Text(panel, "Main", mainRect, kIntro, UiStyle::kBodySize);
    menu.main = intro;

    const engine::Grid cards(cardsRect, 3, 1);
    // The shop is part of the catalogue, so a null shop means there is no catalogue. The test at
    // each card must stay: its argument reads shop before Starting can make its own check.
    const CatalogueShop* shop = content.catalogue ? &content.catalogue->shop : nullptr;
    menu.GERMANY = NationCard(ui, panel, "Germany", cards.Cell(0, 0), "GERMANY",
                              shop ? Starting(content, shop->startingGERMANY) : nullptr, [self] {
                                  if (self) self->GermanyClick();
                              });
    menu.USSR = NationCard(ui, panel, "USSR", cards.Cell(1, 0), "USSR",
                           shop ? Starting(content, shop->startingUSSR) : nullptr, [self] {
                               if (self) self->USSRClick();
                           });
    menu.USA = NationCard(ui, panel, "USA", cards.Cell(2, 0), "USA",
                          shop ? Starting(content, shop->startingUSA) : nullptr, [self] {
                              if (self) self->USAClick();
                          });

    auto& country = ui.Text(panel, "CountryName", nameRect, "", UiStyle::kPanelTitleSize, true);
    country.color = UiStyle::kMoney;
    menu.Countryname = country;
    menu.description = ui.Text(panel, "Description", descriptionRect, "", UiStyle::kBodySize);
    engine::Button& choose = ui.Button(panel, "Choose", confirmRect, "CHOOSE", [self] {
        if (self) self->ChooseCountry();
    });
    // Greyed from the first frame: there is nothing to confirm before a nation is picked. Once a
    // nation is picked the keys go on to it.
    engine::MainAction::Mark(choose.gameObject());
    choose.interactable = false;
    // interactable is set as a plain field, so the colours are applied by hand after it changes.
    choose.ApplyColors();
    menu.ChooseButon = choose;
    return menu;
}

}  // namespace content
