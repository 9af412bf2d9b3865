#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Audio.h"
#include "core/Backend.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/RoutineScheduler.h"
#include "core/Scene.h"
#include "core/SceneManager.h"
#include "core/ServiceRegistry.h"
#include "core/Template.h"
#include "core/Time.h"

namespace engine {

class PhysicsWorld;
class Prefs;
class Device;
class Input;

struct EngineOptions {
    // Folder of the preferences file; empty means the user's data folder.
    std::filesystem::path dataDir;
    uint64_t seed = 0x4b657374;
    bool logToStderr = true;
    // Game seconds a headless frame advances.
    float frameTime = 1.f / 60.f;
    // The local game-services account refuses every sign-in, so its error path can be seen.
    bool signInFails = false;
    // Someone sees the frames and taps them. The balance simulator says no, and components skip what
    // only a screen or a finger needs (tap areas that follow the tanks, track marks and scenery that
    // only draw); nothing that draws a random number or plays a rule may look at it.
    bool watched = true;
    // Preferences saved with SaveInBackground are written by a thread of their own, so a frame
    // never waits for the disk. Off, they are on disk when the call returns (what tests read).
    bool backgroundSaves = false;
};

// Owns every engine service and runs frames. A test builds one, fills a scene and steps it.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Log& log() { return log_; }
    Time& time() { return time_; }
    // Sets the game clock back to zero, as a fresh engine starts it, so what compares times (routine
    // wake-ups, timed destroys) behaves the same whenever a session starts. Only between scenes:
    // throws std::logic_error while a routine waits or a timed destroy is pending.
    void RestartClock();
    Random& random() { return random_; }
    SceneManager& scenes() { return *scenes_; }
    TemplateRegistry& templates() { return templates_; }
    RoutineScheduler& routines() { return routines_; }
    PhysicsWorld& physics() { return *physics_; }
    Prefs& prefs() { return *prefs_; }
    Device& device() { return *device_; }
    Input& input() { return *input_; }
    // Silent until the app hands over a sound device (SetAudio).
    Audio& audio() { return *audio_; }
    // Replaces the sound output; null puts a silent one back. Voices and clipStarted listeners of
    // the old output go with it.
    void SetAudio(std::unique_ptr<Audio> audio);
    // A service of a kind the engine does not name itself (the UI's fonts and pointer, the rewarded
    // video): made on first use, owned by the engine and gone with it, after its objects.
    template <class T>
    T& service() {
        return services_.Get<T>(*this);
    }
    const EngineOptions& options() const { return options_; }

    void SetBackend(std::unique_ptr<Backend> backend) { backend_ = std::move(backend); }
    Backend& backend() { return *backend_; }
    // Hands the current backend to the caller (to wrap it) and leaves a null one in its place.
    std::unique_ptr<Backend> ReleaseBackend();

    // A new object in the active scene, or under the parent (and in its scene).
    GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
    GameObject& Instantiate(const Template& t, Vec3 position, float rotation, GameObject* parent = nullptr);
    // Under the parent, keeping the template's own local placement.
    GameObject& Instantiate(const Template& t, GameObject* parent = nullptr);
    // Objects made inside the call wake (Awake, OnEnable) together when it returns.
    template <class F>
    void Build(F&& fill) {
        ++buildDepth_;
        try {
            fill();
        } catch (...) {
            EndBuild();
            throw;
        }
        EndBuild();
    }

    // Removal happens at the end of the frame (or the given seconds of game time later).
    void Destroy(GameObject* object, float delaySeconds = 0);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);

    // By name, or by a path of names from a root ("Panel/Scroll View/Viewport"); shown objects only.
    GameObject* Find(std::string_view nameOrPath);
    GameObject* FindWithTag(std::string_view tag);
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    T* FindObjectOfType() {
        T* found = nullptr;
        ForEachObject([&](GameObject& o) {
            if (!found && o.activeInHierarchy()) found = o.GetComponent<T>();
        });
        return found;
    }

    // One frame of dt seconds of real time.
    void RunFrame(float dt);
    void RunFrames(int count);
    void RunFor(float seconds);

    // Changes whenever an object or component appears, goes, is shown, hidden, enabled or disabled,
    // so a lookup over every object may keep its answer until then.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }

    // Going to the background (paused) waits for the saves its hooks made: the system may end a
    // paused game without a word.
    void SetApplicationPaused(bool paused);
    // Raises OnApplicationQuit once and asks the app loop to stop; returns once the saves it made
    // are on disk.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // Both scenes' objects in hook order: kept objects first, then the active scene.
    template <class F>
    void ForEachObject(F&& f) {
        for (Scene* s : {&scenes_->keptScene(), &scenes_->GetActiveScene()}) {
            auto& objs = s->objects_;
            for (size_t i = 0; i < objs.size(); ++i) {
                if (objs[i]) f(*objs[i]);
            }
        }
    }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    void EndBuild();
    void OnComponentAdded(Component& c);
    void OnComponentEnabledChanged(Component& c);
    void OnObjectActivated(GameObject& o);
    void OnObjectDeactivated(GameObject& o);
    void Wake(Component& c);
    void Disable(Component& c);
    void RunPendingStarts();
    // Objects that may still have work for one per-step hook, in hook order (by hookOrder_). Idle,
    // hidden and removed objects leave it when a walk meets them; clearing an object's idle bits
    // puts it back.
    struct HookList {
        std::vector<GameObject*> objects;
        // Bumped when an entry is put in or taken out elsewhere than at the end, so a walk finds
        // its place again.
        unsigned version = 0;
    };
    static constexpr int kHookCount = 3;
    // Calls the hook on every started, enabled component of every shown object of the list; objects
    // whose components all left it idle are dropped from it.
    template <class Hook>
    void CallHook(int list, Hook&& hook);
    // The same for one object; false when it has nothing to do for the hook (idleBit).
    template <class Hook>
    bool CallHookOn(GameObject& o, unsigned char idleBit, Hook&& hook);
    // The object may have work for every per-step hook again.
    void ClearIdleHooks(GameObject& o);
    void Unlist(GameObject& o);
    // After objects changed places in hook order (a scene switch).
    void RebuildHookLists();
    uint64_t NextHookOrder(const Scene& scene);
    // The first entry at or after the order.
    static std::vector<GameObject*>::iterator HookPlace(std::vector<GameObject*>& objects, uint64_t order);
    void FixedStep();
    void FlushDestroys();
    void DestroyNow(GameObject& root);
    void DestroySceneObjects(Scene& scene);
    void CollectSubtree(GameObject& o, std::vector<GameObject*>& out);
    void RaiseQuit();

    EngineOptions options_;
    Log log_;
    Time time_;
    Random random_;
    RoutineScheduler routines_;
    TemplateRegistry templates_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Backend> backend_;
    ServiceRegistry services_;

    HookList hookLists_[kHookCount];
    uint64_t hookOrderCounter_ = 0;
    uint64_t hierarchyVersion_ = 0;
    int buildDepth_ = 0;
    std::vector<Ref<GameObject>> pendingWake_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    struct TimedDestroy {
        Ref<GameObject> object;
        double at;
    };
    std::vector<TimedDestroy> timedDestroy_;
    bool quitRequested_ = false;
    bool quitRaised_ = false;
};

}  // namespace engine
