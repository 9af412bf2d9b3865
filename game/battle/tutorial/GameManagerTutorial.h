#pragma once
#include "core/Component.h"

// Marks the director of the tutorial battle scene; it has no behaviour of its own.
class GameManagerTutorial : public engine::Component {};
