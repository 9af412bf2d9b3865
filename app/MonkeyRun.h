#pragma once
#include "CommandLine.h"

namespace content {
struct GameContent;
}
namespace engine {
struct EngineOptions;
}

// kestrava --monkey N: the game played at random for N actions (engine::Monkey), its invariants
// checked after each (MonkeyChecks). When the game quits (its quit button, the back key on the
// main menu) it is started again on the same profile, as a player would. Prints what was done;
// 1 and the actions that led there when an invariant broke.
int RunMonkey(const CommandLine& commandLine, const engine::EngineOptions& options,
              const content::GameContent& content);
