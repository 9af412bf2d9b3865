#pragma once
#include "core/Component.h"

// The tutorial battle's overlay as the director sees it: one call that shows the next phase.
// The tutorial screen derives from it; on its own it counts the calls.
class TutorialOverlay : public engine::Component {
public:
    int timesInitialized = 0;

    virtual void Initialize() { ++timesInitialized; }
};
