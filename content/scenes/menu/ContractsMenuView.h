#pragma once

class ContractsMenuScript;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The contract level grid: 10 rows of 3 level buttons, a back arrow beside the title and BACK on
// the foot. Built hidden under parent; link prepareScene and contractsmenu.
class ContractsMenuView {
public:
    static constexpr const char* kName = "Contracts";

    static ContractsMenuScript& Build(UiBuilder& ui, engine::GameObject& parent);
};

}  // namespace content
