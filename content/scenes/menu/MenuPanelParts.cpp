/*
 * Provides the shared building blocks of the contract and siege pages, so their panels get the
 * same sizes and wiring. The helpers that take a column consume strips from it, the slots from the
 * top and the feet from the bottom, and the caller goes on with what is left. TeamSlots and
 * TeamFoot also store the buttons they make in the given TeamPreparation, whose methods those
 * buttons call back through a Ref.
 */
#include "scenes/menu/MenuPanelParts.h"

#include <string>
#include <utility>

#include "menus/PSBS.h"
#include "menus/TeamPreparation.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

using engine::LayoutRect;
using engine::UiStyle;

namespace {

constexpr float kCaptionH = 72;
constexpr float kSlotNumberW = 96;
// BACK and CLEAR side by side leave PLAY the widest of the three.
constexpr float kClearW = 288;

}  // namespace

engine::GameObject& MenuPanelParts::Page(UiBuilder& ui, engine::GameObject& parent, const std::string& name) {
    // The background image catches taps, so nothing under the page can be pressed through it.
    return ui.Fill(parent, name, LayoutRect::Canvas(), UiStyle::kBackground).gameObject();
}

// The column has no gap of its own, so callers and the helpers here add the grid steps themselves.
engine::Column MenuPanelParts::PageColumn() {
    return engine::Column(LayoutRect::Safe(), 0);
}

engine::Label& MenuPanelParts::Title(UiBuilder& ui, engine::GameObject& page, engine::RectF strip,
                                     const std::string& text) {
    return ui.Text(page, "Title", strip, text, UiStyle::kScreenTitleSize, true);
}

// The row object bears the given name while its texts are always "Caption" and "Value", so several
// rows can share a parent and be told apart by the row's name.
engine::Label& MenuPanelParts::InfoRow(UiBuilder& ui, engine::GameObject& parent, const std::string& name,
                                       engine::RectF strip, const std::string& caption) {
    engine::GameObject& row = ui.Box(parent, name, strip);
    engine::Row boxes(LayoutRect::Local(strip));
    // The caption gets 55% of the strip, 550 of 1000 units for example, and the value what remains
    // after the row's gap.
    auto& c = ui.Text(row, "Caption", boxes.Take(strip.w * 0.55f), caption, UiStyle::kBodySize);
    c.alignment = engine::Label::Align::Left;
    c.color = UiStyle::kDisabledText;
    auto& value = ui.Text(row, "Value", boxes.Rest(), "", UiStyle::kBodySize, true);
    value.alignment = engine::Label::Align::Right;
    return value;
}

void MenuPanelParts::TeamSlots(UiBuilder& ui, engine::GameObject& page, engine::Column& column, TeamPreparation& team) {
    auto& caption = ui.Text(page, "TeamCaption", column.Take(kCaptionH), "YOUR TEAM", UiStyle::kBodySize, true);
    caption.alignment = engine::Label::Align::Left;
    column.Skip(UiStyle::kGrid / 2);
    engine::Ref<TeamPreparation> ref(team);
    // Each slot has its own opening method, so the callbacks are listed in slot order. The loop
    // below indexes this array with i, so TeamPreparation::kSlots must not exceed its three
    // entries.
    const std::function<void()> open[] = {
        [ref] {
            if (TeamPreparation* t = ref.get()) t->InitializeChoosePanel1();
        },
        [ref] {
            if (TeamPreparation* t = ref.get()) t->InitializeChoosePanel2();
        },
        [ref] {
            if (TeamPreparation* t = ref.get()) t->InitializeChoosePanel3();
        },
    };
    // Emptied first so that buttons[i] is the slot numbered i + 1, even if the list already held
    // entries.
    team.buttons.clear();
    for (int i = 0; i < TeamPreparation::kSlots; ++i) {
        const engine::RectF strip = column.Take(kButtonH);
        engine::Button& b = ui.Button(page, "Slot" + std::to_string(i + 1), strip, PSBS::kChooseTank, open[i], false);
        // The slot's number on the left; the tank's name stays centred on the whole button.
        auto& number = ui.Text(b.gameObject(), "Number", {0, 0, kSlotNumberW, strip.h}, std::to_string(i + 1),
                               UiStyle::kButtonTextSize, true);
        number.color = UiStyle::kDisabledText;
        auto& slot = b.gameObject().AddComponent<PSBS>();
        // PSBS gets the button's main label, which starts as kChooseTank; the slot number is a
        // separate text and stays as it is.
        slot.text = b.label();
        team.buttons.emplace_back(&slot);
        // The step follows the last slot too, so whatever the caller takes next already stands
        // clear of the team.
        column.Skip(UiStyle::kGrid);
    }
}

// Takes the button's height and one grid step off the column's bottom. Call it before using
// column.Rest() for content, or that content will reach under the button.
engine::Button& MenuPanelParts::BackFoot(UiBuilder& ui, engine::GameObject& page, engine::Column& column,
                                         std::function<void()> back) {
    engine::Row foot(column.TakeBottom(kButtonH));
    column.TakeBottom(UiStyle::kGrid);
    return ui.Button(page, "Back", foot.Take(kBackW), "BACK", std::move(back), false);
}

void MenuPanelParts::TeamFoot(UiBuilder& ui, engine::GameObject& page, engine::Column& column, TeamPreparation& team,
                              std::function<void()> back, std::function<void()> play) {
    engine::Row foot(column.TakeBottom(kButtonH));
    column.TakeBottom(UiStyle::kGrid);
    // BACK uses CLEAR's width of 288 here and not kBackW, which is meant for a foot where it
    // stands alone.
    ui.Button(page, "Back", foot.Take(kClearW), "BACK", std::move(back), false);
    engine::Ref<TeamPreparation> ref(team);
    // The team keeps both buttons, so it can reach them after the page is built; BACK needs no
    // such link.
    team.clearbutton = ui.Button(
        page, "Clear", foot.Take(kClearW), "CLEAR",
        [ref] {
            if (TeamPreparation* t = ref.get()) t->ClearTeam();
        },
        false);
    // PLAY takes the rest of the row, so it must come after the two fixed widths have been taken.
    team.playbutton = ui.Button(page, "Play", foot.Rest(), "PLAY", std::move(play));
}

}  // namespace content
