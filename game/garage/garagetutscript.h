#pragma once
#include <cstdint>

#include "core/Component.h"
#include "core/Ref.h"

namespace engine {
class Label;
}

// The garage tutorial: a panel over the garage, shown while the store's garagetut is set, that
// steps through its texts one press at a time. Its phase lives as long as the panel, so a second
// visit in the same run goes on from where the first stopped.
class garagetutscript : public engine::Component {
public:
    static constexpr const char* kPhase0 =
        "Here you can see your bought tanks, and upgrade them to improve theirs performance on battlefield.";
    static constexpr const char* kPhase1 = "How to do it? Simply tap on your tank icon.";
    static constexpr const char* kPhase2 =
        "Keep in mind , some improvments will be locked until you complete requied contract";

    engine::Ref<engine::Label> main;
    // Pointers shown with the second and the third text.
    engine::Ref<engine::GameObject> first;
    engine::Ref<engine::GameObject> second;

    // The panel's continue handler: shows the panel and performs the step of the current phase.
    void Initialize();

    int32_t Phase() const { return phase; }

private:
    int32_t phase = 0;
};
