#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/Component.h"
#include "core/Ref.h"
#include "core/Routine.h"

namespace engine {
class AsyncOperation;
class Image;
class Label;
}  // namespace engine

// Drives the loading scene: takes the hand-off when it starts, waits, loads the target in the
// background and fills the progress bar until the target replaces this scene.
class LoadingScreen : public engine::Component {
public:
    // Fill amount 0..1 follows the load.
    engine::Ref<engine::Image> _progress;
    // Optional: where the screen shows why it fell back to the menu scene.
    engine::Ref<engine::Label> _errorText;

    // Copies of the hand-off, taken at start.
    int32_t sceneIndex = 0;
    std::string sceneName;
    int32_t delay = 0;
    bool loadFromName = false;

    static constexpr const char* kMissingScene = "Probably this scene does not exist! Loading main scene...";

    void Start() override;

    engine::Routine _LoadingScreen();
    engine::Routine Load(int _index);
    engine::Routine LoadFromName(std::string _name);

private:
    // The menu scene instead of a target the scene list does not have.
    std::shared_ptr<engine::AsyncOperation> LoadMenuInstead();
    // Puts the load's progress on the bar; false once there is nothing left to follow.
    bool ShowProgress(const engine::AsyncOperation& operation);
};
