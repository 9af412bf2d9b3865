#pragma once
#include <functional>
#include <string>

#include "render/Renderer.h"

class TeamPreparation;

namespace engine {
class Button;
class Column;
class GameObject;
class Label;
}  // namespace engine

namespace content {

class UiBuilder;

// Pieces the contract and siege panels share: a full-screen page, its title, the team's three slot
// buttons and the foot with BACK and CLEAR beside PLAY.
class MenuPanelParts {
public:
    static constexpr float kTitleH = 120;
    static constexpr float kButtonH = 144;
    static constexpr float kBackW = 312;

    // A full-screen page on the menu background, taking the taps that reach it.
    static engine::GameObject& Page(UiBuilder& ui, engine::GameObject& parent, const std::string& name);
    // The page's safe area as a column.
    static engine::Column PageColumn();
    static engine::Label& Title(UiBuilder& ui, engine::GameObject& page, engine::RectF strip, const std::string& text);
    // A caption on the left and its value on the right of one strip; returns the value.
    static engine::Label& InfoRow(UiBuilder& ui, engine::GameObject& parent, const std::string& name,
                                  engine::RectF strip, const std::string& caption);
    // "YOUR TEAM" and the three slot buttons, each with its PSBS, wired to open the chooser.
    static void TeamSlots(UiBuilder& ui, engine::GameObject& page, engine::Column& column, TeamPreparation& team);
    // BACK alone at the foot's left, a grid step above the foot kept clear.
    static engine::Button& BackFoot(UiBuilder& ui, engine::GameObject& page, engine::Column& column,
                                    std::function<void()> back);
    // A team panel's foot: BACK, CLEAR (linked as the team's clear button) and PLAY (linked as its
    // play button, which calls play).
    static void TeamFoot(UiBuilder& ui, engine::GameObject& page, engine::Column& column, TeamPreparation& team,
                         std::function<void()> back, std::function<void()> play);
};

}  // namespace content
