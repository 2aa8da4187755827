#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace engine {

// Assets by path ("SOUND/HIT1", "Map/3", "EquipIcon/1/7"), each of its own type.
// A path with nothing of that type behind it gives null, never a crash.
class Resources {
  public:
    template <class T>
    void add(std::string path, std::shared_ptr<const T> asset) {
        assets_[{std::type_index(typeid(T)), std::move(path)}] = std::move(asset);
    }

    template <class T>
    std::shared_ptr<const T> find(std::string_view path) const {
        auto found = assets_.find({std::type_index(typeid(T)), std::string(path)});
        if (found == assets_.end()) {
            return nullptr;
        }
        return std::static_pointer_cast<const T>(found->second);
    }

    template <class T>
    bool contains(std::string_view path) const {
        return find<T>(path) != nullptr;
    }

  private:
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> assets_;
};

}  // namespace engine
