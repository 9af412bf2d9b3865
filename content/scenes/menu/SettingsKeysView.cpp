/*
 * Lays out a fixed table of keys and actions as groups of labels on one page. The words come from
 * kGroups alone and are not read from any input code, so a key that changes elsewhere must be
 * changed here too. Each group's height follows from its number of lines.
 */
#include "scenes/menu/SettingsKeysView.h"

#include <string>

#include "core/GameObject.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Column.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

using engine::UiStyle;

// A group is 56 + 46 * lines high: 194 for the menus, 424 for battle and 286 for the gamepad. The
// area needs those 904 units and the two grid gaps between the groups.
constexpr float kHeadingH = 56, kLineH = 46, kKeysW = 330;
constexpr engine::Color kSand = engine::Color::Hex(0xB8A77A);

struct KeyLine {
    const char* keys;
    const char* action;
};
struct KeyGroup {
    const char* name;
    const char* title;
    // The list's array lives as long as kGroups, which is initialised with it. Copying a KeyGroup
    // copies only a view of that array.
    std::initializer_list<KeyLine> lines;
};

const KeyGroup kGroups[] = {
    {"Menus", "MENUS", {{"Arrows / Tab", "move the focus"}, {"Enter / Space", "press"}, {"Escape", "back"}}},
    {"Battle",
     "BATTLE",
     {{"Tab / arrows", "cycle the targets"},
      {"Enter", "open the shot menu"},
      {"1 / 2", "SHOT / STRONG SHOT"},
      {"3 / 4", "the perks"},
      {"A", "AUTO"},
      {"S", "speed"},
      {"P", "pause"},
      {"F11", "fullscreen"}}},
    {"Gamepad",
     "GAMEPAD",
     {{"Stick / D-pad", "move the focus"}, {"A", "press"}, {"B", "back"}, {"X / Y", "the perks"}, {"Start", "pause"}}},
};

}  // namespace

engine::GameObject& SettingsKeysView::Build(UiBuilder& ui, engine::GameObject& parent, engine::RectF area) {
    engine::GameObject& page = ui.Box(parent, "Keys", area);
    engine::Column column(engine::LayoutRect::Local(area), 0);
    for (const KeyGroup& group : kGroups) {
        const engine::RectF rect = column.Take(kHeadingH + kLineH * static_cast<float>(group.lines.size()));
        engine::GameObject& box = ui.Box(page, group.name, rect);
        // No gap here, or the lines would run past the height worked out for the group.
        engine::Column lines(engine::LayoutRect::Local(rect), 0);
        auto& heading = ui.Text(box, "Title", lines.Take(kHeadingH), group.title, UiStyle::kBodySize, true);
        heading.color = UiStyle::kMoney;
        heading.alignment = engine::Label::Align::Left;
        int n = 0;
        for (const KeyLine& line : group.lines) {
            engine::Row row(lines.Take(kLineH), UiStyle::kGrid);
            // Counted from 1 within each group, so Key1 occurs in each box and only the box's name
            // tells them apart.
            const std::string suffix = std::to_string(++n);
            auto& keys = ui.Text(box, "Key" + suffix, row.Take(kKeysW), line.keys, UiStyle::kSmallSize, true);
            keys.color = kSand;
            keys.alignment = engine::Label::Align::Left;
            auto& action = ui.Text(box, "Action" + suffix, row.Rest(), line.action, UiStyle::kSmallSize);
            action.alignment = engine::Label::Align::Left;
        }
        column.Skip(UiStyle::kGrid);
    }
    return page;
}

}  // namespace content
