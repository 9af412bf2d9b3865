/*
 * Lays out the settings panel once and wires it to the SettingsPanel component that holds its
 * state. Build makes the modal frame, stacks banner, tabs and page area from the top and the close
 * button from the bottom, then has GeneralPage fill the first page and SettingsKeysView the
 * second. The helpers create the controls and store them in the panel's fields, through which the
 * component reaches them later. Control comes back through callbacks that hold a Ref to the panel
 * and call one of its methods. The first page is chosen only after the tabs and both pages are
 * stored, and the root is switched off last.
 */
#include "scenes/menu/SettingsPanelView.h"

#include <functional>
#include <string>

#include "core/GameObject.h"
#include "core/Ref.h"
#include "scenes/menu/SettingsKeysView.h"
#include "scenes/shell/ModalPanel.h"
#include "scenes/shell/UiBuilder.h"
#include "shell/SettingsPanel.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Grid.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/RectTransform.h"
#include "ui/Row.h"
#include "ui/Slider.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::LayoutRect;
using engine::UiStyle;

constexpr float kFrameW = 936, kFrameH = 1512, kBannerH = 144, kTabH = 120, kButtonH = 132;
constexpr float kRowH = 120, kSwitchW = 216, kVolumeTitleH = 60, kSliderH = 72, kTrackH = 20, kKnob = 64;

using Action = void (SettingsPanel::*)();

// Turns a member function of the panel into a button callback. The panel is looked up through the
// Ref at each press, and a press does nothing when get() gives null.
std::function<void()> Call(SettingsPanel& panel, Action action) {
    return [ref = engine::Ref<SettingsPanel>(panel), action] {
        if (SettingsPanel* p = ref.get()) (p->*action)();
    };
}

engine::Label& RowTitle(UiBuilder& ui, engine::GameObject& parent, engine::RectF rect, const std::string& text) {
    auto& title = ui.Text(parent, "Title", rect, text, UiStyle::kBodySize);
    title.alignment = engine::Label::Align::Left;
    return title;
}

// A row with its name on the left and a switch on the right that shows its state.
engine::Button& SwitchRow(UiBuilder& ui, engine::GameObject& page, engine::Column& column, const std::string& name,
                          const std::string& title, std::function<void()> press) {
    // The row box is placed in page coordinates, but its children are placed inside the row, so
    // the split below works on the local rectangle.
    const engine::RectF rect = column.Take(kRowH);
    engine::GameObject& row = ui.Box(page, name + "Row", rect);
    engine::Row parts(LayoutRect::Local(rect));
    const engine::RectF switchRect = parts.TakeRight(kSwitchW);
    RowTitle(ui, row, parts.Rest(), title);
    // The button starts without text. The caller stores the returned button in the panel, which
    // needs it to show the state.
    return ui.Button(row, name, switchRect, "", std::move(press), false);
}

// The volume: its name and value over a slider across the page.
engine::Slider& VolumeRows(UiBuilder& ui, engine::GameObject& page, engine::Column& column, SettingsPanel& panel) {
    const engine::RectF titleRect = column.Take(kVolumeTitleH);
    engine::GameObject& titleRow = ui.Box(page, "VolumeRow", titleRect);
    engine::Row parts(LayoutRect::Local(titleRect));
    // As wide as a switch, so the value lines up with the right-hand column of the rows below. It
    // is taken before Rest(), which leaves the remaining width to the title.
    auto& value = ui.Text(titleRow, "Value", parts.TakeRight(kSwitchW), "", UiStyle::kBodySize, true);
    value.alignment = engine::Label::Align::Right;
    value.color = UiStyle::kMoney;
    panel.volumeText = value;
    RowTitle(ui, titleRow, parts.Rest(), "Effects volume");

    // Inset by half a knob, so the knob stays inside the page at both ends.
    const engine::RectF sliderRect = LayoutRect::Inset(column.Take(kSliderH), {kKnob / 2, 0, kKnob / 2, 0});
    // The slider component sits on this box; track, fill and knob are its children and use its
    // local coordinates.
    engine::GameObject& object = ui.Box(page, "Volume", sliderRect);
    auto& slider = object.AddComponent<engine::Slider>();
    // Centres the thin track in the taller slider row: (72 - 20) / 2 puts it 26 below the top.
    const engine::RectF track = {0, (sliderRect.h - kTrackH) / 2, sliderRect.w, kTrackH};
    auto& groove = ui.Fill(object, "Track", track, UiStyle::kPanelEdge);
    // A radius of half the height gives round ends, 10 for the track; the same rule with 32 makes
    // the 64 by 64 knob a circle.
    UiStyle::MakeRounded(groove, UiStyle::kPanelEdge, static_cast<int>(kTrackH / 2));
    // None of the three pictures takes the pointer, so presses on them are left to the slider's
    // own object.
    groove.raycastTarget = false;
    auto& fill = ui.Fill(object, "Fill", track, UiStyle::kPrimary);
    fill.raycastTarget = false;
    auto& knob = ui.Fill(object, "Knob", LayoutRect::Sized(kKnob, kKnob), UiStyle::kText);
    UiStyle::MakeRounded(knob, UiStyle::kText, static_cast<int>(kKnob / 2));
    knob.raycastTarget = false;
    // The slider needs both parts to show its value: the fill as an image, the knob as the
    // rectangle to move.
    slider.fill = fill;
    slider.knob = knob.gameObject().GetComponent<engine::RectTransform>();
    slider.onValueChanged = [ref = engine::Ref<SettingsPanel>(panel)](int32_t v) {
        if (SettingsPanel* p = ref.get()) p->SetVolume(v);
    };
    panel.volumeSlider = slider;
    return slider;
}

// Fills the page from top to bottom; the order of the calls is the order of the rows, since each
// takes its height from the same column.
engine::GameObject& GeneralPage(UiBuilder& ui, engine::GameObject& frame, engine::RectF area, SettingsPanel& panel) {
    engine::GameObject& page = ui.Box(frame, "General", area);
    engine::Column column(LayoutRect::Local(area));
    column.Skip(UiStyle::kGrid);
    VolumeRows(ui, page, column, panel);
    column.Skip(UiStyle::kGrid);
    // Each switch is stored in its own field and paired with the matching toggle. A new switch
    // needs both, or the panel cannot reach the button.
    panel.muteButton = SwitchRow(ui, page, column, "Mute", "Mute", Call(panel, &SettingsPanel::ToggleMute));
    panel.fullscreenButton =
        SwitchRow(ui, page, column, "Fullscreen", "Fullscreen", Call(panel, &SettingsPanel::ToggleFullscreen));
    panel.speedButton =
        SwitchRow(ui, page, column, "Speed", "Battles start at", Call(panel, &SettingsPanel::ToggleSpeed));
    panel.askButton = SwitchRow(ui, page, column, "AskFirst", "Ask before selling and buying",
                                Call(panel, &SettingsPanel::ToggleAsk));
    return page;
}

}  // namespace

SettingsPanel& SettingsPanelView::Build(UiBuilder& ui, engine::GameObject& mainMenu, engine::GameObject& scenery) {
    const ModalPanel modal = ModalPanel::Build(ui, mainMenu, "Settings", {kFrameW, kFrameH});
    auto& panel = modal.root.AddComponent<SettingsPanel>();
    panel.scenery = scenery;

    engine::Column column(modal.inner);
    // Starts the column higher than a plain grid step would, by the width of the safe margin, so
    // the banner sits close to the frame's top.
    column.Skip(-UiStyle::kSafeMargin + UiStyle::kGrid);
    modal.AddBanner(ui, column, kBannerH, "SETTINGS");
    const engine::Grid tabs(column.Take(kTabH), 2, 1, UiStyle::kGrid);
    engine::Ref<SettingsPanel> ref(panel);
    panel.generalTab = ui.Button(
        modal.frame, "GeneralTab", tabs.Cell(0, 0), "GENERAL",
        [ref] {
            if (SettingsPanel* p = ref.get()) p->ShowPage(SettingsPanel::Page::General);
        },
        false);
    panel.keysTab = ui.Button(
        modal.frame, "KeysTab", tabs.Cell(1, 0), "KEYS",
        [ref] {
            if (SettingsPanel* p = ref.get()) p->ShowPage(SettingsPanel::Page::Keys);
        },
        false);
    // Taken from the bottom before the page area is measured, so the pages end above the button.
    ui.Button(modal.frame, "Close", column.TakeBottom(kButtonH), "CLOSE", Call(panel, &SettingsPanel::Close), false);
    column.TakeBottom(0);
    const engine::RectF pageArea = column.Rest();
    // Both pages get the same area and lie over each other, so just one of them may be shown at a
    // time.
    panel.generalPage = GeneralPage(ui, modal.frame, pageArea, panel);
    panel.keysPage = SettingsKeysView::Build(ui, modal.frame, pageArea);

    modal.SlideIn();
    panel.ShowPage(SettingsPanel::Page::General);
    modal.root.SetActive(false);
    return panel;
}

}  // namespace content
