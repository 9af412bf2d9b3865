#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Event.h"
#include "core/Scene.h"

namespace engine {

class Engine;

// A background scene load; progress climbs over frames and stops at 0.9 until activation is allowed
// and the scene's preparation (SceneManager::Preparer) is done.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    float progress_ = 0;
    bool isDone_ = false;
    int targetIndex_ = -1;
};

// The scene list and the switches between its scenes. Switches happen at the end of a frame.
class SceneManager {
public:
    using Builder = std::function<void(Scene& scene)>;
    // Work a scene wants done before it shows, such as making its art while the loading screen is
    // up: it starts the work and gives back what is asked at the end of every frame whether the
    // work is done (empty: nothing to do). A background load does not switch to the scene before.
    using Preparer = std::function<std::function<bool()>(Engine& engine)>;
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Appends a scene to the list; its position is the order of registration.
    int Register(std::string name, Builder build, Preparer prepare = {});
    int sceneCount() const { return static_cast<int>(definitions_.size()); }
    int IndexOf(std::string_view name) const;  // -1 when not in the list

    bool CanLoad(int index) const { return index >= 0 && index < sceneCount(); }
    bool CanLoad(std::string_view name) const { return IndexOf(name) >= 0; }

    // Loads at the end of this frame. An index or name not in the list logs an error and does nothing.
    void LoadScene(int index);
    void LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Starts the scene's preparation now, ahead of its background load (the tap that leads to the
    // loading scene), so the work has those frames too; the load finds it under way. Again for the
    // same scene, or for one without a preparer or not in the list, it does nothing.
    void Prepare(int index);
    // Frames a background load takes to reach 0.9.
    void SetBackgroundLoadFrames(int frames) { backgroundFrames_ = frames < 1 ? 1 : frames; }

    Scene& GetActiveScene() { return *active_; }
    Scene& keptScene() { return *kept_; }

    // Raised after a scene has been built and its objects woken.
    Event<Scene&> sceneLoaded;

    // Called by the engine at the end of every frame.
    void EndOfFrame();

private:
    struct Definition {
        std::string name;
        Builder build;
        Preparer prepare;
    };
    struct Preparation {
        int index = -1;
        std::function<bool()> step;
        bool done = false;
    };
    void SwitchTo(int index);
    bool Prepared(int index) const;

    Engine& engine_;
    std::vector<Definition> definitions_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> kept_;
    int pendingIndex_ = -1;
    std::vector<std::shared_ptr<AsyncOperation>> loads_;
    // Kept until their scene is switched to, so a finished one is not started again by the load.
    std::vector<Preparation> preparations_;
    int backgroundFrames_ = 5;
};

}  // namespace engine
