#pragma once
#include "core/Component.h"
#include "core/Ref.h"
#include "shell/ClockHold.h"

namespace engine {
class Label;
}

// Asks before a battle is left. A siege ends as lost and shows its result; a contract (or the
// tutorial battle) is settled with what was earned so far and the menu scene is loaded. While the
// question is shown the battle stands still.
class QuitPanel : public engine::Component {
public:
    static constexpr const char* kSiegeText = "Are you sure want to end siege?";

    engine::Ref<engine::Label> Text_main;

    // The battle's quit button: shows the panel, with the siege question during a siege.
    void InitalizeQuit();
    // The confirm button.
    void BTG();
    // The cancel button: hides the panel; the battle goes on at its chosen speed.
    void Close();
    // Hidden or gone: game time is no longer held for it.
    void OnDisable() override;

private:
    bool left_ = false;
    ClockHold clock_;
};
