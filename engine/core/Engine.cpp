/*
 * Runs the life of game objects: builds them, wakes their components, calls the per-step hooks
 * each frame and removes what was asked to go. Structural changes are deferred: objects made
 * inside a build wait in pendingWake_, components wait in pendingStart_ for their Start, and
 * destroyed ones stay in place, only marked, until FlushDestroys. Per-step hooks walk three lists
 * sorted by hookOrder_, from which objects drop out once their components prove idle. RunFrame
 * ties this together: input, fixed steps with physics, Update, routines, LateUpdate, drawing, then
 * removals. Hooks may create, hide or destroy objects at nearly every point, which explains the
 * index loops, moved-out queues and version counters.
 */
#include "core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "core/SilentAudio.h"
#include "physics/PhysicsWorld.h"
#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Prefs.h"

namespace engine {

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      routines_(time_, log_),
      scenes_(std::make_unique<SceneManager>(*this)),
      backend_(std::make_unique<NullBackend>()) {
    log_.SetEchoToStderr(options_.logToStderr);
    // Must be settled before Prefs is made below, since its file path is built from this folder.
    if (options_.dataDir.empty()) options_.dataDir = DataFolder::Default();
    physics_ = std::make_unique<PhysicsWorld>(*this);
    prefs_ = std::make_unique<Prefs>(log_, options_.dataDir / Prefs::kFileName);
    prefs_->SetBackgroundSaves(options_.backgroundSaves);
    device_ = std::make_unique<Device>(log_);
    input_ = std::make_unique<Input>();
    audio_ = std::make_unique<SilentAudio>();
}

Engine::~Engine() {
    // Every object gets its OnDisable and OnDestroy while the services they talk to still exist.
    DestroySceneObjects(scenes_->GetActiveScene());
    DestroySceneObjects(scenes_->keptScene());
    FlushDestroys();
    // Last, so that OnDisable and OnDestroy above can still reach the services.
    services_.Clear();
}

// Null puts the silent output back, so audio_ is never left null.
void Engine::SetAudio(std::unique_ptr<Audio> audio) {
    if (!audio) audio = std::make_unique<SilentAudio>();
    audio_ = std::move(audio);
}

GameObject& Engine::CreateGameObject(std::string name, GameObject* parent) {
    Scene& scene = parent ? parent->scene() : scenes_->GetActiveScene();
    auto owned = std::make_unique<GameObject>(*this, scene, std::move(name));
    GameObject& o = *owned;
    // The order number has to be set before ClearIdleHooks, which places the object in the sorted
    // hook lists by it.
    o.hookOrder_ = NextHookOrder(scene);
    scene.Add(std::move(owned));
    ClearIdleHooks(o);
    if (parent) o.transform().SetParent(&parent->transform(), false);
    if (buildDepth_ > 0) pendingWake_.emplace_back(o);
    return o;
}

GameObject& Engine::Instantiate(const Template& t, Vec3 position, float rotation, GameObject* parent) {
    GameObject* made = nullptr;
    Build([&] {
        made = &CreateGameObject(t.name(), parent);
        t.Build(*made);
        // Set inside the build, before the components are woken, so Awake and OnEnable already see
        // the final place.
        made->transform().SetPosition(position);
        made->transform().SetRotation(rotation);
    });
    return *made;
}

GameObject& Engine::Instantiate(const Template& t, GameObject* parent) {
    GameObject* made = nullptr;
    Build([&] {
        made = &CreateGameObject(t.name(), parent);
        t.Build(*made);
    });
    return *made;
}

// Nested builds only count down; the outermost one wakes everything. The queue is moved out first
// because an Awake may instantiate more, and that inner build then fills and empties a fresh
// queue. Objects that are hidden by now are skipped and wake through OnObjectActivated when shown.
void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    auto pending = std::move(pendingWake_);
    pendingWake_.clear();
    for (auto& ref : pending) {
        GameObject* o = ref.get();
        if (!o || o->destroyRequested_ || !o->activeInHierarchy()) continue;
        // By index, since an Awake may add components to this same object and move the vector's
        // storage.
        for (size_t i = 0; i < o->components_.size(); ++i) Wake(*o->components_[i]);
    }
}

void Engine::OnComponentAdded(Component& c) {
    ClearIdleHooks(*c.gameObject_);  // the newcomer has not shown which hooks it leaves idle
    if (buildDepth_ > 0) {
        // Woken with its object when the build ends; an object made before this build is queued
        // here, since nothing else would wake it. Waking twice is harmless, so only back-to-back
        // additions to one object are folded.
        if (pendingWake_.empty() || pendingWake_.back().get() != c.gameObject_)
            pendingWake_.emplace_back(*c.gameObject_);
        return;
    }
    // On a hidden object the component stays asleep until OnObjectActivated.
    if (c.gameObject_->activeInHierarchy()) Wake(c);
}

void Engine::OnComponentEnabledChanged(Component& c) {
    ClearIdleHooks(*c.gameObject_);
    if (c.enabled_) {
        if (buildDepth_ == 0 && c.gameObject_->activeInHierarchy()) Wake(c);
    } else if (c.enableCalled_) {
        // Cleared before the hook, so a nested change made inside OnDisable cannot call it a
        // second time. Routines keep running here, unlike in Disable.
        c.enableCalled_ = false;
        c.OnDisable();
    }
}

void Engine::OnObjectActivated(GameObject& o) {
    ClearIdleHooks(o);
    if (buildDepth_ > 0) {
        pendingWake_.emplace_back(o);
        return;
    }
    for (size_t i = 0; i < o.components_.size(); ++i) Wake(*o.components_[i]);
}

// The hook lists are left alone: the next walk finds the object hidden and drops it.
void Engine::OnObjectDeactivated(GameObject& o) {
    ++hierarchyVersion_;
    for (auto& c : o.components_) Disable(*c);
}

// Can be called repeatedly: awoken_ and enableCalled_ let each hook through once per change. Awake
// runs even for a disabled component, while OnEnable waits until it is enabled.
void Engine::Wake(Component& c) {
    if (c.destroyRequested_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Asked again after Awake, which may have disabled, destroyed or hidden the component.
    if (c.enabled_ && !c.enableCalled_ && !c.destroyRequested_ && c.gameObject_->activeInHierarchy()) {
        c.enableCalled_ = true;
        c.OnEnable();
        // Turning a component off and on before its Start queues it twice; RunPendingStarts drops
        // the duplicate through started_.
        if (!c.started_) pendingStart_.emplace_back(c);
    }
}

void Engine::Disable(Component& c) {
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
    // Routines belong to a shown object; hiding it stops them.
    routines_.StopAll(c);
}

// Works on a moved-out queue, so a component woken by some Start waits for the next call. One that
// is disabled by its turn is dropped unstarted, and Wake queues it again when it is enabled.
void Engine::RunPendingStarts() {
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : pending) {
        Component* c = ref.get();
        if (!c || c->started_ || !c->enableCalled_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
}

namespace {
constexpr unsigned char kHookBits[] = {1, 2, 4};  // Component's idle bits, by hook list
constexpr int kFixedUpdateList = 0, kUpdateList = 1, kLateUpdateList = 2;
}  // namespace

// Binary search for the first object whose order is not below the given one; the list must be
// sorted. With orders 3, 5, 9, asking for 5 gives index 1 and asking for 6 gives index 2.
std::vector<GameObject*>::iterator Engine::HookPlace(std::vector<GameObject*>& objects, uint64_t order) {
    return std::partition_point(objects.begin(), objects.end(),
                                [order](const GameObject* o) { return o->hookOrder_ < order; });
}

uint64_t Engine::NextHookOrder(const Scene& scene) {
    // Kept objects come before the active scene's in every walk.
    constexpr uint64_t kActiveScene = uint64_t{1} << 63;
    // One counter serves both scenes, so orders are unique. At counter 7 a kept object gets 7 and
    // an active one 2^63 + 7.
    return (&scene == &scenes_->keptScene() ? 0 : kActiveScene) | hookOrderCounter_++;
}

// Puts the object back in every hook list it had dropped out of. Only the object's summary bits
// are reset; components keep their own idle bits, so known empty hooks are not called again.
void Engine::ClearIdleHooks(GameObject& o) {
    ++hierarchyVersion_;
    o.idleHooks_ = 0;
    if (o.destroyRequested_) return;
    for (int h = 0; h < kHookCount; ++h) {
        if (o.listedHooks_ & kHookBits[h]) continue;
        o.listedHooks_ |= kHookBits[h];
        auto& objs = hookLists_[h].objects;
        if (objs.empty() || objs.back()->hookOrder_ < o.hookOrder_) {
            objs.push_back(&o);  // a walk in progress reaches it as it would have in the scene
            continue;
        }
        objs.insert(HookPlace(objs, o.hookOrder_), &o);
        // An insertion shifts later entries, so a walk in progress must find its place again; the
        // append above shifts nothing and needs no new version.
        ++hookLists_[h].version;
    }
}

void Engine::Unlist(GameObject& o) {
    for (int h = 0; h < kHookCount; ++h) {
        if (!(o.listedHooks_ & kHookBits[h])) continue;
        auto& objs = hookLists_[h].objects;
        auto at = HookPlace(objs, o.hookOrder_);
        if (at != objs.end() && *at == &o) objs.erase(at);
        ++hookLists_[h].version;
    }
    o.listedHooks_ = 0;
}

// Appends without sorting, so it relies on ForEachObject visiting objects in rising hookOrder_.
void Engine::RebuildHookLists() {
    ++hierarchyVersion_;
    for (auto& list : hookLists_) {
        list.objects.clear();
        ++list.version;
    }
    ForEachObject([&](GameObject& o) {
        o.listedHooks_ = 0;
        if (o.destroyRequested_) return;
        for (int h = 0; h < kHookCount; ++h) {
            if (o.idleHooks_ & kHookBits[h]) continue;
            o.listedHooks_ |= kHookBits[h];
            hookLists_[h].objects.push_back(&o);
        }
    });
}

// Returns whether the object should stay in the hook's list. A component with an empty Update is
// called once and sets its idle bit, so that walk still returns true; the next walk finds nothing
// busy, sets the object's bit and returns false. An idleBit of 0 skips no component and records
// nothing for shown objects.
template <class Hook>
bool Engine::CallHookOn(GameObject& o, unsigned char idleBit, Hook&& hook) {
    if (o.destroyRequested_ || (o.idleHooks_ & idleBit)) return false;
    if (!o.activeInHierarchy()) {
        // Hidden objects get no per-step hooks until they are shown again, which clears this.
        o.idleHooks_ = Component::kIdleFixedUpdate | Component::kIdleUpdate | Component::kIdleLateUpdate;
        return false;
    }
    auto& comps = o.components_;
    // Most objects (points, sprites, widgets) have nothing for this hook: once all their
    // components have said so, the object is skipped with one test.
    bool busy = false;
    for (size_t i = 0; i < comps.size(); ++i) {
        Component& c = *comps[i];
        if (c.idleHooks_ & idleBit) continue;
        busy = true;
        // Already counted as busy: a component not yet started or currently disabled keeps its
        // object listed for later calls.
        if (!c.started_ || !c.enabled_ || c.destroyRequested_) continue;
        hook(c);
        if (o.destroyRequested_ || !o.activeSelf_) break;
    }
    if (!busy) o.idleHooks_ |= idleBit;
    return busy;
}

template <class Hook>
void Engine::CallHook(int list, Hook&& hook) {
    HookList& hl = hookLists_[list];
    const unsigned char bit = kHookBits[list];
    size_t i = 0;
    while (i < hl.objects.size()) {
        GameObject& o = *hl.objects[i];
        // Copied before the hook runs, because afterwards this is the only key for finding the
        // object's place.
        const uint64_t order = o.hookOrder_;
        const unsigned version = hl.version;
        const bool busy = CallHookOn(o, bit, hook);
        if (hl.version != version) {
            // The hook put objects in or took some out: find this one's place again (it may be gone).
            auto at = HookPlace(hl.objects, order);
            // With orders 3, 5, 9 and the walk at 5, a hook that adds 4 moves 5 to index 2, and
            // the walk goes on to 9. If 5 itself was taken out, the index already points at 9, so
            // it must not advance.
            i = static_cast<size_t>(at - hl.objects.begin());
            if (at == hl.objects.end() || (*at)->hookOrder_ != order) continue;
        }
        if (busy) {
            ++i;
        } else {
            o.listedHooks_ &= static_cast<unsigned char>(~bit);
            // The next object slides into index i, so i stays.
            hl.objects.erase(hl.objects.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void Engine::FixedStep() {
    time_.inFixedStep_ = true;
    // Gives components woken since the last step their Start before their first FixedUpdate.
    RunPendingStarts();
    CallHook(kFixedUpdateList, [](Component& c) { c.FixedUpdate(); });
    physics_->Step(time_.fixedDeltaTime_);
    // Advanced after physics, so FixedUpdate sees the time at which the step begins.
    time_.fixedTime_ += time_.fixedDeltaTime_;
    time_.inFixedStep_ = false;
}

std::unique_ptr<Backend> Engine::ReleaseBackend() {
    auto released = std::move(backend_);
    // Leaves a backend that draws nothing, so frames can still run after the release.
    backend_ = std::make_unique<NullBackend>();
    return released;
}

void Engine::RunFrame(float dt) {
    dt = std::max(dt, 0.f);
    // Caps the game time of one slow frame, and with it the number of fixed steps. With a maximum
    // of 0.1 and a scale of 0.5, a dt of 0.4 owes 0.05, while unscaled time still advances by 0.4.
    const float owed = std::min(dt, time_.maximumDeltaTime_) * time_.timeScale_;
    ++time_.frameCount_;
    time_.unscaledDeltaTime_ = dt;
    time_.unscaledTime_ += dt;
    time_.deltaTime_ = owed;
    time_.time_ += owed;

    prefs_->ReportBackgroundFailures();
    input_->BeginFrame();
    backend_->PollEvents(*this);

    time_.fixedAccumulator_ += owed;
    const double step = time_.fixedDeltaTime_;
    // A step that stops time (a pause taken inside a physics step) ends the frame's steps; the
    // time still owed waits for time to run again.
    while (step > 0 && time_.timeScale_ > 0 && time_.fixedAccumulator_ + 1e-9 >= step) {
        time_.fixedAccumulator_ -= step;
        FixedStep();
    }

    // Needed even after the fixed steps: a frame may have none, and the last step may have woken
    // components.
    RunPendingStarts();
    CallHook(kUpdateList, [](Component& c) { c.Update(); });
    routines_.ResumeFrameRoutines();
    CallHook(kLateUpdateList, [](Component& c) { c.LateUpdate(); });
    backend_->Render(*this);
    routines_.ResumeEndOfFrameRoutines();

    // Destroy without a delay runs no hooks, so this list cannot change during the loop. Deadlines
    // are in scaled time: a 2 s delay asked for at 10 falls due in the first frame whose time
    // reaches 12, and a pause holds it back.
    for (auto& t : timedDestroy_) {
        if (t.at <= time_.time_ && t.object) {
            Destroy(t.object.get());
            t.object.reset();
        }
    }
    std::erase_if(timedDestroy_, [](const TimedDestroy& t) { return !t.object; });
    FlushDestroys();
    scenes_->EndOfFrame();
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i) RunFrame(options_.frameTime);
}

void Engine::RunFor(float seconds) {
    // Rounds up to whole frames, with slack for float error: a quotient of 50.00001 gives 50
    // frames instead of 51, while 2.5 gives 3.
    const int frames = static_cast<int>(std::ceil(seconds / options_.frameTime - 1e-4f));
    RunFrames(std::max(frames, 0));
}

// Parents come before their children. Appends to out without clearing it.
void Engine::CollectSubtree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (Transform* child : o.transform().children()) CollectSubtree(child->gameObject(), out);
}

void Engine::RestartClock() {
    // Timed destroys of objects already gone (a scene unloaded in the last frame) wait for nothing.
    std::erase_if(timedDestroy_, [](const TimedDestroy& t) { return !t.object; });
    // Timed destroys hold absolute times: one due at 12 would wait 12 more seconds after a restart
    // at zero.
    if (routines_.activeCount() != 0 || !timedDestroy_.empty())
        throw std::logic_error("the clock restarts only with no routine waiting and no timed destroy");
    const Time fresh;
    // Copied field by field so that settings such as timeScale_ and the fixed step length keep
    // their values.
    time_.deltaTime_ = fresh.deltaTime_;
    time_.unscaledDeltaTime_ = fresh.unscaledDeltaTime_;
    time_.time_ = fresh.time_;
    time_.unscaledTime_ = fresh.unscaledTime_;
    time_.fixedTime_ = fresh.fixedTime_;
    time_.fixedAccumulator_ = fresh.fixedAccumulator_;
    time_.frameCount_ = fresh.frameCount_;
}

void Engine::Destroy(GameObject* object, float delaySeconds) {
    if (!object || !object->alive() || object->destroyRequested_) return;
    if (delaySeconds > 0) {
        // Not marked yet, so until the delay ends the object runs and can be found as usual.
        timedDestroy_.push_back({Ref<GameObject>(object), time_.time_ + delaySeconds});
        return;
    }
    ++hierarchyVersion_;
    std::vector<GameObject*> subtree;
    CollectSubtree(*object, subtree);
    // The whole subtree is marked at once, so hooks and lookups pass over it for the rest of the
    // frame. Only the top is queued, as DestroyNow collects the children itself.
    for (GameObject* o : subtree) {
        o->destroyRequested_ = true;
        for (auto& c : o->components_) c->destroyRequested_ = true;
    }
    pendingDestroy_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || !component->alive() || component->destroyRequested_) return;
    ++hierarchyVersion_;
    component->destroyRequested_ = true;
    pendingComponentDestroy_.emplace_back(component);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The flag goes on the root, whichever object of the hierarchy was passed.
    object->transform().root().gameObject().dontDestroyOnLoad_ = true;
}

// Repeats until both queues are empty, because OnDisable and OnDestroy may ask for further
// removals.
void Engine::FlushDestroys() {
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        auto components = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            GameObject& owner = *c->gameObject_;
            Disable(*c);
            // OnDestroy pairs with Awake: a component that was never woken gets neither.
            if (c->awoken_) c->OnDestroy();
            // Disable already stopped its routines, but OnDestroy may have started new ones.
            routines_.StopAll(*c);
            c->Kill();
            std::erase_if(owner.components_, [c](const auto& p) { return p.get() == c; });
        }
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& ref : objects) {
            if (GameObject* o = ref.get()) DestroyNow(*o);
        }
    }
}

// Works in two passes: all hooks run while the subtree is still whole, and only then are objects
// killed, unlisted and freed.
void Engine::DestroyNow(GameObject& root) {
    ++hierarchyVersion_;
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* o : subtree) {
        o->destroyRequested_ = true;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            c.destroyRequested_ = true;
            Disable(c);
            if (c.awoken_) c.OnDestroy();
            routines_.StopAll(c);
        }
    }
    // Hooks above may have added children; they go too.
    subtree.clear();
    CollectSubtree(root, subtree);
    root.transform().DetachFromParent();
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) c->Kill();
        o->Kill();
        // The hook lists hold raw pointers, so the object must leave them before it is freed.
        Unlist(*o);
    }
    // Freed together: the subtree's transforms point at one another.
    std::vector<std::unique_ptr<GameObject>> freed;
    freed.reserve(subtree.size());
    for (GameObject* o : subtree) freed.push_back(o->scene_->TakeOut(*o));
    for (auto& o : freed) o->scene_->CloseGapsIfMany();
}

void Engine::DestroySceneObjects(Scene& scene) {
    for (auto& o : scene.objects_) {
        // Children go with their roots. Destroy only marks and queues, so the scene's list stays
        // unchanged during this loop.
        if (o && !o->transform().parent()) {
            o->destroyRequested_ = false;  // queue it even if a removal was already asked for
            Destroy(o.get());
        }
    }
    FlushDestroys();
    scene.CloseGaps();
}

// "a/b/c" looks for an object named "a" at any depth, then for "b/c" below it. If one "a" has no
// active match, the next "a" is tried. Null when nothing fits.
GameObject* Engine::Find(std::string_view nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& o) {
        if (found || o.destroyRequested_ || o.name() != first) return;
        Transform* t = rest.empty() ? &o.transform() : o.transform().Find(rest);
        if (t && t->gameObject().activeInHierarchy() && !t->gameObject().destroyRequested_) found = &t->gameObject();
    });
    return found;
}

GameObject* Engine::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& o) {
        if (!found && !o.destroyRequested_ && o.CompareTag(tag) && o.activeInHierarchy()) found = &o;
    });
    return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachObject([&](GameObject& o) {
        if (!o.destroyRequested_ && o.CompareTag(tag) && o.activeInHierarchy()) out.push_back(&o);
    });
    return out;
}

// Passes 0 as the idle bit, since this hook has none, so started and enabled components of shown
// objects are called. Saves are waited for after the hooks, which covers those the hooks begin.
void Engine::SetApplicationPaused(bool paused) {
    ForEachObject(
        [paused, this](GameObject& o) { CallHookOn(o, 0, [paused](Component& c) { c.OnApplicationPause(paused); }); });
    if (paused) prefs_->WaitForBackgroundSaves();
}

void Engine::Quit() {
    if (!quitRaised_) {
        // Set before the walk, so a hook that calls Quit again does not repeat it.
        quitRaised_ = true;
        ForEachObject([](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (size_t i = 0; i < o.components_.size(); ++i) {
                Component& c = *o.components_[i];
                // Asks only for Awake, so disabled and not yet started components hear of the end
                // too, unlike with a pause.
                if (c.awoken_ && !c.destroyRequested_) c.OnApplicationQuit();
            }
        });
    }
    prefs_->WaitForBackgroundSaves();
    // The current frame still finishes; RunFrames checks this before starting another.
    quitRequested_ = true;
}

}  // namespace engine
