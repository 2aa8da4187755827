#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

// A reusable description of an object tree: the scene creates the root, then
// `build` adds its components, sets their fields and creates its children.
// Components of a copy are woken only once the whole tree is built, so they
// see their fields as the template set them, as they would scene data.
struct ObjectTemplate {
    std::string name;
    std::function<void(GameObject& root)> build;
};

using TemplateRef = std::shared_ptr<const ObjectTemplate>;

inline TemplateRef makeTemplate(std::string name, std::function<void(GameObject& root)> build) {
    return std::make_shared<const ObjectTemplate>(ObjectTemplate{std::move(name), std::move(build)});
}

}  // namespace engine
