#pragma once

class ContractsMainMenu;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The contract region menu: one card per region (summer, the one with a ladder) and BACK.
// Built hidden under parent; the play menu opens it. Link playmenu and contracts_select.
class ContractsMainMenuView {
public:
    static constexpr const char* kName = "ContractsMain";

    static ContractsMainMenu& Build(UiBuilder& ui, engine::GameObject& parent);
};

}  // namespace content
