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
    // Slots of removed objects stay empty (null) until enough of them pile up to close the gaps.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class Engine;
    friend class SceneManager;
    std::string name_;
    // Appends in creation order and keeps the object's slot number.
    void Add(std::unique_ptr<GameObject> object);
    // Takes a removed object out, leaving its slot empty.
    std::unique_ptr<GameObject> TakeOut(GameObject& object);
    // The gaps close (keeping the order) once they are half the list, so a removal costs O(1) on average.
    void CloseGapsIfMany();
    void CloseGaps();

    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    size_t gaps_ = 0;
};

}  // namespace engine
