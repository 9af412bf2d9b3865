#pragma once
#include <string>

namespace engine {
class Template;
}

// The templates of one non-premium tank kind, joined to loaded tanks by name (ignoring case).
struct PrefabTank {
    std::string tank;
    const engine::Template* PUP = nullptr;  // becomes prefabUP
    const engine::Template* PDN = nullptr;  // becomes prefabDown
    const engine::Template* PM = nullptr;   // becomes model
    const engine::Template* PD = nullptr;   // becomes dead
};
