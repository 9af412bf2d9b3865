#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/Component.h"
#include "shell/SceneId.h"
#include "shell/SceneTable.h"

namespace engine {
class Engine;
}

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
    static constexpr const char* kLoadingScene = SceneTable::Name(SceneId::Loading);

    // The one way game code changes scenes: writes the target and loads the loading scene, which
    // takes it from there. A caller that gives no delay keeps the one last written.
    static void Go(engine::Engine& engine, SceneId target, std::optional<int32_t> _delay = std::nullopt);
    // By list position; one the list does not have makes the loading scene fall back to the menu.
    static void Go(engine::Engine& engine, int32_t index, std::optional<int32_t> _delay = std::nullopt);
    static void GoByName(engine::Engine& engine, std::string name, std::optional<int32_t> _delay = std::nullopt);

    // The menu scene opens on the garage the next time it loads, once: the end of the tutorial
    // battle sends the player there, as its last text says. Kept with the engine, not the run.
    static void OpenGarageNext(engine::Engine& engine);
    // The menu scene asks as it starts: true once after OpenGarageNext.
    static bool TakeGarageNext(engine::Engine& engine);

    // The same writes for buttons and scripts that carry the component.
    void F_SetIndex(int index);
    // Offered for buttons; nothing in the game calls it.
    void F_SetIndexFromString(std::string name);
    void F_SetDelay(int _delay);
    // Replaces the current scene with the loading scene (a plain load, at the end of the frame).
    void F_LoadScene();

private:
    static void WriteIndex(int32_t index);
    static void WriteName(std::string name);
    static void WriteDelay(std::optional<int32_t> _delay);
    static void LoadLoadingScene(engine::Engine& engine);
};
