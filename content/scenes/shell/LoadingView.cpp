/*
 * Lays out the loading screen on a new canvas and hands its two changing parts, the bar's fill and
 * the error line, to a LoadingScreen on an object of its own. The title, track and background are
 * not passed on and stay as built.
 */
#include "scenes/shell/LoadingView.h"

#include "core/Engine.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/LoadingScreen.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::LayoutRect;
using engine::UiStyle;

// Title, bar and the fallback's line share one column a little below the middle of the screen.
constexpr float kColumnW = 792, kColumnTop = 744;
// From 744 down, the title takes 96 and a gap of 72, so the bar runs from 912 to 960 and the error
// line from 1008 to 1200.
constexpr float kBarH = 48;

engine::Label& CentredText(UiBuilder& ui, engine::GameObject& parent, const char* name, engine::RectF rect, int size,
                           engine::Color color, bool bold) {
    // The label starts empty; Build sets the title's text itself and leaves the error line blank.
    engine::Label& label = ui.Text(parent, name, rect, "", size, bold);
    label.color = color;
    label.alignment = engine::Label::Align::Center;
    label.wrap = true;
    return label;
}

}  // namespace

LoadingScreen& LoadingView::Build(engine::Engine& engine) {
    UiBuilder ui(engine);
    engine::GameObject& canvas = ui.Canvas("Canvas");
    ui.Fill(canvas, "Background", LayoutRect::Canvas(), UiStyle::kBackground);

    engine::Column column(
        LayoutRect::CentredAcross(LayoutRect::Inset(LayoutRect::Canvas(), {0, kColumnTop, 0, 0}), kColumnW), 0);
    CentredText(ui, canvas, "Title", column.Take(96), UiStyle::kScreenTitleSize, UiStyle::kText, true).text = "Loading";
    column.Skip(72);
    const engine::RectF bar = column.Take(kBarH);
    engine::GameObject& track = ui.Fill(canvas, "ProgressBar", bar, UiStyle::kPanelEdge).gameObject();
    auto& fill = ui.Fill(track, "Fill", LayoutRect::Local(bar), UiStyle::kPrimary);
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    // Horizontal filling shows only this share of the image, so the bar starts empty and grows as
    // the amount nears 1.
    fill.fillAmount = 0;
    column.Skip(48);
    engine::Label& error =
        CentredText(ui, canvas, "ErrorText", column.Take(192), UiStyle::kSmallSize, UiStyle::kBad, false);

    auto& screen = engine.CreateGameObject("LoadingScreen").AddComponent<LoadingScreen>();
    screen._progress = fill;
    screen._errorText = error;
    return screen;
}

}  // namespace content
