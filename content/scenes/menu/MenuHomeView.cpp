/*
 * Fills the top and the foot of a home page whose column belongs to the caller: title, tagline,
 * money line and a framed tank picture, with the version line at the bottom. The rows and skips
 * above the foot add up to 1008 units before any gaps of the column, and what remains in the
 * middle is left for the caller.
 */
#include "scenes/menu/MenuHomeView.h"

#include "art/TankArt.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "platform/Device.h"
#include "scenes/GameContent.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/MoneyText.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::LayoutRect;
using engine::UiStyle;

constexpr float kShowcaseW = 696, kShowcaseH = 576, kTankW = 300;

// A picture of one tank kind, drawn from its class and nation.
void AddTankPicture(engine::GameObject& box, const GameContent& content, const char* kindName) {
    const TankKind* kind = content.catalogue->FindKind(kindName);
    // With an unknown kind name the box stays empty and the rest of the page is built as usual.
    if (!kind) return;
    auto& image = box.AddComponent<engine::Image>();
    image.preserveAspect = true;
    // Copies the kind into the callback, so drawing later does not depend on the catalogue's
    // pointer.
    image.generated = [shown = *kind](engine::Renderer& r) {
        return TankArt::Get(r, shown, TankArt::Piece::Showcase, true, 240, 480);
    };
}

}  // namespace

MoneyText& MenuHomeView::Build(engine::Engine& engine, engine::GameObject& canvas, engine::Column& page,
                               const GameContent& content) {
    UiBuilder ui(engine);
    page.Skip(144);
    ui.Text(canvas, "Title", page.Take(120), "KESTRAVA", UiStyle::kScreenTitleSize, true);
    auto& tagline = ui.Text(canvas, "Tagline", page.Take(72), "Tank battles on a turn clock", UiStyle::kBodySize);
    tagline.color = UiStyle::kDisabledText;

    page.Skip(12);
    auto& money = ui.Text(canvas, "Money", page.Take(60), "", UiStyle::kBodySize, true);
    money.color = UiStyle::kMoney;
    // The component sits on the canvas and not on the label, so it needs the label handed to it;
    // it is also what Build returns.
    auto& shown = canvas.AddComponent<MoneyText>();
    shown.label = money;

    page.Skip(24);
    const engine::RectF showcase = LayoutRect::CentredAcross(page.Take(kShowcaseH), kShowcaseW);
    engine::Image& frame = ui.Panel(canvas, "Showcase", showcase);
    // Inset by 24, the 696 x 576 frame leaves 648 x 528, of which the tank gets a centred strip
    // 300 wide.
    const engine::RectF tank = LayoutRect::CentredAcross(LayoutRect::Inset(LayoutRect::Local(showcase), 24), kTankW);
    AddTankPicture(ui.Box(frame.gameObject(), "Tank", tank), content, "T-34-76");

    auto& version = ui.Text(canvas, "Version", page.TakeBottom(72), "", UiStyle::kSmallSize);
    version.text = "version " + engine.device().version();
    version.color = UiStyle::kDisabledText;
    return shown;
}

}  // namespace content
