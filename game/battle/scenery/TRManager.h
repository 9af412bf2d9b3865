#pragma once
#include "core/Component.h"
#include "core/Ref.h"
#include "core/Routine.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

// A rig for trying ricochets by eye: while active it fires a test shell from start every
// 10 seconds and clears each one away 10 seconds later.
class TRManager : public engine::Component {
public:
    static constexpr float kInterval = 10;
    static constexpr float kShellLife = 10;

    engine::Ref<engine::GameObject> start;
    // The test shell (carries a TR).
    const engine::Template* testShell = nullptr;
    // Held for the rig's editor set-up; no rule reads them.
    engine::Ref<engine::GameObject> startShoot;
    const engine::Template* shootprefab = nullptr;

    // Starts the repeating TestShoot.
    void Start() override;
    // One test shell from start, along start's rotation.
    void TestShoot();

private:
    engine::Routine Repeat();
};
