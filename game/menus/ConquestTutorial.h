#pragma once
#include "core/Component.h"

// The conquest tutorial as the play menu sees it: one step per call. The conquest map's tutorial
// derives from it; on its own it counts the calls.
class ConquestTutorial : public engine::Component {
public:
    int calls = 0;

    virtual void Initialize() { ++calls; }
};
