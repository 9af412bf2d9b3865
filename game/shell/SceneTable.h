#pragma once
#include <array>
#include <cstddef>

#include "shell/SceneId.h"

// The scene list in one place: the content registers the scenes in this order, so a scene's
// position always equals its SceneId, and its name is the one it is loaded by.
class SceneTable {
public:
    struct Entry {
        SceneId id;
        const char* name;
    };

    static constexpr std::array<Entry, 4> entries{{
        {SceneId::Menu, "Menu"},
        {SceneId::Loading, "Loading"},
        {SceneId::Battle, "Battle"},
        {SceneId::TutorialBattle, "TutorialBattle"},
    }};

    static constexpr int Index(SceneId id) { return static_cast<int>(id); }
    static constexpr const char* Name(SceneId id) { return entries[static_cast<size_t>(Index(id))].name; }
};

static_assert(
    [] {
        for (size_t i = 0; i < SceneTable::entries.size(); ++i) {
            if (SceneTable::Index(SceneTable::entries[i].id) != static_cast<int>(i)) return false;
        }
        return true;
    }(),
    "each scene's entry sits at its SceneId's position");
