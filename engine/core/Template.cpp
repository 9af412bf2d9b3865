/*
 * Keeps templates by name, with a later registration taking over the name while the replaced
 * template is parked in a second list.
 */
#include "core/Template.h"

#include <stdexcept>

namespace engine {

const Template& TemplateRegistry::Register(std::string name, Template::Builder build) {
    // The name is copied here because the next line moves it into the map key.
    auto t = std::make_shared<Template>(name, std::move(build));
    auto& slot = templates_[std::move(name)];
    if (slot) retired_.push_back(slot);
    slot = t;
    return *t;
}

const Template* TemplateRegistry::Find(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.get();
}

const Template& TemplateRegistry::Get(std::string_view name) const {
    if (auto* t = Find(name)) return *t;
    throw std::out_of_range("unknown template \"" + std::string(name) + "\"");
}

}  // namespace engine
