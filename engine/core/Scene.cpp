#include "core/Scene.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_) {
        if (!o->transform().parent() && !o->destroyRequested()) roots.push_back(o.get());
    }
    return roots;
}

}  // namespace engine
