/*
 * Stores a scene's objects in slots that each object remembers, so removal needs no search.
 */
#include "core/Scene.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_) {
        if (o && !o->transform().parent() && !o->destroyRequested()) roots.push_back(o.get());
    }
    return roots;
}

void Scene::Add(std::unique_ptr<GameObject> object) {
    object->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::TakeOut(GameObject& object) {
    ++gaps_;
    return std::move(objects_[object.sceneSlot_]);
}

void Scene::CloseGapsIfMany() {
    // With 5 slots, 3 gaps trigger the closing and 2 do not.
    if (gaps_ * 2 > objects_.size()) CloseGaps();
}

void Scene::CloseGaps() {
    std::erase(objects_, nullptr);
    // Later objects have moved down, and TakeOut relies on the number matching the place.
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneSlot_ = i;
    gaps_ = 0;
}

}  // namespace engine
