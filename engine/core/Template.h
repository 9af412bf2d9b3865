#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// A named factory that fills a fresh root object with its children and components.
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}
    const std::string& name() const { return name_; }
    void Build(GameObject& root) const { build_(root); }

private:
    std::string name_;
    Builder build_;
};

class TemplateRegistry {
public:
    // Registering a name again replaces the factory; references to the old one stay valid.
    const Template& Register(std::string name, Template::Builder build);
    const Template* Find(std::string_view name) const;
    // Throws std::out_of_range naming the template when it is missing.
    const Template& Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

private:
    std::map<std::string, std::shared_ptr<Template>, std::less<>> templates_;
    std::vector<std::shared_ptr<Template>> retired_;
};

}  // namespace engine
