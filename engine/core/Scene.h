#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/GameObject.h"

namespace engine {

// The live objects of one loaded scene, in creation order.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    // Position in the scene list; -1 for the scene that holds objects kept across loads.
    int buildIndex() const { return buildIndex_; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class Engine;
    friend class SceneManager;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
