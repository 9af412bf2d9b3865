/*
 * Keeps the list of scene definitions and replaces the active scene at the end of a frame. Load
 * calls only record a request; EndOfFrame advances preparations and background loads, picks at
 * most one scene and hands it to SwitchTo. That moves kept objects aside, destroys the rest and
 * builds the new scene.
 */
#include "core/SceneManager.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/LogValue.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>("Untitled", -1)),
      kept_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

// The returned index is the position in the list, which the loading calls take.
int SceneManager::Register(std::string name, Builder build, Preparer prepare) {
    definitions_.push_back({std::move(name), std::move(build), std::move(prepare)});
    return sceneCount() - 1;
}

void SceneManager::Prepare(int index) {
    if (!CanLoad(index)) return;
    for (const Preparation& p : preparations_) {
        // Asking again keeps the work already under way.
        if (p.index == index) return;
    }
    // One for another scene that has finished is of no more use.
    std::erase_if(preparations_, [](const Preparation& p) { return p.done; });
    Preparation p;
    p.index = index;
    if (const Preparer& prepare = definitions_[static_cast<size_t>(index)].prepare) p.step = prepare(engine_);
    // Without a preparer, or when it returns an empty step, there is nothing to wait for.
    p.done = !p.step;
    preparations_.push_back(std::move(p));
}

// Also true for a scene that was never prepared.
bool SceneManager::Prepared(int index) const {
    for (const Preparation& p : preparations_) {
        if (p.index == index && !p.done) return false;
    }
    return true;
}

// With duplicate names the earliest registration wins; -1 means none.
int SceneManager::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < definitions_.size(); ++i) {
        if (definitions_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void SceneManager::LoadScene(int index) {
    if (!CanLoad(index)) {
        engine_.log().Error("Scene with build index " + std::to_string(index) + " couldn't be loaded");
        return;
    }
    // A later request in the same frame overwrites this one.
    pendingIndex_ = index;
}

void SceneManager::LoadScene(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        engine_.log().Error("Scene '" + LogValue(name) + "' couldn't be loaded");
        return;
    }
    pendingIndex_ = index;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    if (!CanLoad(index)) {
        engine_.log().Error("Scene with build index " + std::to_string(index) + " couldn't be loaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->targetIndex_ = index;
    loads_.push_back(op);
    Prepare(index);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        engine_.log().Error("Scene '" + LogValue(name) + "' couldn't be loaded");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

void SceneManager::EndOfFrame() {
    for (Preparation& p : preparations_) {
        // A finished step is not called again; it may be empty.
        if (!p.done) p.done = p.step();
    }
    // Background loads advance one step a frame; the first to finish switches.
    int activate = -1;
    std::shared_ptr<AsyncOperation> finishing;
    for (auto& op : loads_) {
        // With 3 background frames progress goes 0.3, 0.6, 0.9 and holds there until activation is
        // allowed and the preparation is done.
        const float step = 0.9f / static_cast<float>(backgroundFrames_);
        op->progress_ = std::min(0.9f, op->progress_ + step);
        // The small tolerance absorbs float rounding in the sum. Further loads that are ready stay
        // queued for a later frame.
        if (op->progress_ >= 0.9f - 1e-6f && op->allowSceneActivation && Prepared(op->targetIndex_) && !finishing) {
            finishing = op;
            activate = op->targetIndex_;
        }
    }
    // A direct load takes precedence over a background one.
    if (pendingIndex_ >= 0) {
        activate = pendingIndex_;
        pendingIndex_ = -1;
    }
    if (activate < 0) return;
    if (finishing) {
        finishing->progress_ = 1;
        finishing->isDone_ = true;
        std::erase(loads_, finishing);
    }
    SwitchTo(activate);
}

void SceneManager::SwitchTo(int index) {
    // Dropped so that a later load of this scene prepares afresh.
    std::erase_if(preparations_, [index](const Preparation& p) { return p.index == index; });
    auto next = std::make_unique<Scene>(definitions_[static_cast<size_t>(index)].name, index);
    // Objects kept across loads move over first, in their creation order.
    auto& old = active_->objects_;
    for (auto& o : old) {
        // The root's flag decides, so children move along with a kept parent.
        if (o && o->transform().root().gameObject().dontDestroyOnLoad_) {
            o->scene_ = kept_.get();
            o->hookOrder_ = engine_.NextHookOrder(*kept_);
            kept_->Add(std::move(o));
        }
    }
    // The moves left null slots in the old list.
    active_->CloseGaps();
    engine_.RebuildHookLists();
    engine_.DestroySceneObjects(*active_);
    // Set before building, because new objects without a parent go into the active scene.
    active_ = std::move(next);
    auto& build = definitions_[static_cast<size_t>(index)].build;
    // Objects wake only after the builder returns, so their hooks find the whole scene in place.
    engine_.Build([&] { build(*active_); });
    sceneLoaded.Invoke(*active_);
}

}  // namespace engine
