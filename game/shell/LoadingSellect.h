#pragma once
#include <cstdint>
#include <string>

#include "core/Component.h"

// The scene hand-off: callers write the target here, then load the loading scene, which reads it.
// One set of values for the whole run; never reset, so each field keeps the last value written.
class LoadingSellect : public engine::Component {
public:
    static inline int32_t sceneIndex = 0;
    static inline std::string sceneName;
    // Whole seconds the loading scene waits before it starts the load.
    static inline int32_t delay = 0;
    // true: the target is sceneName; false: sceneIndex.
    static inline bool loadFromName = false;

    // The loading scene is always reached by this name.
    static constexpr const char* kLoadingScene = "Loading";

    void F_SetIndex(int index);
    // Offered for buttons; nothing in the game calls it.
    void F_SetIndexFromString(std::string name);
    void F_SetDelay(int _delay);
    // Replaces the current scene with the loading scene (a plain load, at the end of the frame).
    void F_LoadScene();
};
