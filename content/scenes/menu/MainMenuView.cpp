/*
 * Lays out the main menu on a full-canvas box that carries MainMenuScript, with PLAY calling that
 * script through a Ref. The page column has no gap of its own, so each space is an explicit skip
 * or an unused strip. The upper part is taken from the top and the rest from the bottom upwards,
 * which means the order of the calls is the order on screen. Two boxes are left empty under fixed
 * names for MainMenuPanelsView to find and fill.
 */
#include "scenes/menu/MainMenuView.h"

#include "core/Engine.h"
#include "menus/MainMenuScript.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/AudioManager.h"
#include "shell/ChangeMuteState.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::LayoutRect;
using engine::UiStyle;

constexpr float kMuteSize = 120, kPlayW = 600, kPlayH = 168;
constexpr int kNameSize = 132;
constexpr engine::Color kSand = engine::Color::Hex(0xB8A77A);

// The picture for the switch as it stands; the button swaps it on each press.
MenuArt::Piece SoundPicture(bool muted) {
    return muted ? MenuArt::Piece::SoundOff : MenuArt::Piece::SoundOn;
}

void AddMuteButton(UiBuilder& ui, engine::GameObject& panel, engine::RectF rect) {
    // Created without a callback, since the press goes to the ChangeMuteState component that is
    // added to this same button next.
    engine::Button& button = ui.Button(panel, "Mute", rect, "", nullptr, false);
    auto& mute = button.gameObject().AddComponent<ChangeMuteState>();
    // An inset of 20 on every side leaves an icon of 120 - 2 * 20 = 80 units.
    const engine::RectF iconRect = LayoutRect::Inset(LayoutRect::Local(rect), 20);
    engine::Image& icon = MenuWidgets::Art(ui, button.gameObject(), "Icon", iconRect, MenuArt::Piece::SoundOn);
    // The picture always follows the switch itself: the profile sets it at start, and the settings
    // panel flips the same switch as this button.
    icon.generated = [w = iconRect.w](engine::Renderer& r) {
        // With no AudioManager instance the sound counts as on, so the icon can be drawn without
        // one.
        const bool muted = AudioManager::instance && AudioManager::instance->IsMuted();
        // The captured width serves as the height too, because the icon's area is square.
        return MenuArt::Get(r, SoundPicture(muted), w, w);
    };
    mute.gameMuted = "SoundOff";
    mute.gameNotMuted = "SoundOn";
    engine::Ref<ChangeMuteState> press(mute);
    button.AddListener([press] {
        if (press) press->F_ChangeMuteState();
    });
}

}  // namespace

MainMenuScript& MainMenuView::Build(engine::Engine& engine, engine::GameObject& canvas) {
    UiBuilder ui(engine);
    engine::GameObject& panel = ui.Box(canvas, "MainMenu", LayoutRect::Canvas());
    auto& menu = panel.AddComponent<MainMenuScript>();
    engine::Ref<MainMenuScript> self(menu);

    engine::Column page(LayoutRect::Safe(), 0);
    engine::Row top(page.Take(kMuteSize));
    // Only the right end of the top row is used; the strip still takes its full height from the
    // page.
    AddMuteButton(ui, panel, top.TakeRight(kMuteSize));

    page.Skip(96);
    auto& name = ui.Text(panel, "Title", page.Take(168), "KESTRAVA", kNameSize, true);
    // Lets the name get smaller than its set size of 132 when the strip is too narrow for it.
    name.shrinkToFit = true;
    auto& tagline = ui.Text(panel, "Tagline", page.Take(60), "Tank battles on a turn clock", UiStyle::kBodySize);
    tagline.color = kSand;

    // The lowest strip is taken first, and everything that follows from the bottom stacks above
    // it. The text starts empty, and the menu script receives the label to fill in.
    auto& version = ui.Text(panel, "Version", page.TakeBottom(48), "", UiStyle::kSmallSize);
    version.color = UiStyle::kDisabledText;
    menu.version = version;
    page.TakeBottom(24);
    // The settings and record buttons go here, and above them the account and credits buttons
    // (MainMenuPanelsView).
    ui.Box(panel, kMoreButtons, page.TakeBottom(kPanelButtonsH));
    page.TakeBottom(UiStyle::kGrid);
    // This row is taken after kMoreButtons and so stands above it, one grid step apart.
    ui.Box(panel, kPanelButtons, page.TakeBottom(kPanelButtonsH));
    page.TakeBottom(48);
    // PLAY takes the full strip's height but only 600 units of its width, centred. Its label is
    // resized after creation.
    ui.Button(panel, "Play", LayoutRect::CentredAcross(page.TakeBottom(kPlayH), kPlayW), "PLAY",
              [self] {
                  if (self) self->PlayButton();
              })
        .label()
        ->fontSize = UiStyle::kPanelTitleSize;
    return menu;
}

}  // namespace content
