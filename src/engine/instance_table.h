#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Scene;

// The single instances of one scene, one entry per type slot. An entry is a
// weak reference, so a registration ends by itself when its component is
// removed, and reading it never dangles.
//
// One table on each thread is the running one: the table of the scene its
// runtime last built or stepped there. The `current` of every single instance
// reads it, so several runtimes, one after another or on several threads,
// never see each other's managers.
class InstanceTable {
  public:
    explicit InstanceTable(Scene& scene) : scene_(&scene) {}
    InstanceTable(const InstanceTable&) = delete;
    InstanceTable& operator=(const InstanceTable&) = delete;

    Scene& scene() const { return *scene_; }

    void* find(std::size_t slot) const {
        if (slot >= entries_.size()) {
            return nullptr;
        }
        const Entry& entry = entries_[slot];
        return entry.life.expired() ? nullptr : entry.instance;
    }
    void set(std::size_t slot, void* instance, std::weak_ptr<const void> life);
    void clear(std::size_t slot);

    // Null on a thread where no runtime has built or stepped a scene yet, and
    // after the running scene has ended.
    static InstanceTable* running() { return running_; }

  private:
    friend class Scene;

    struct Entry {
        void* instance = nullptr;
        std::weak_ptr<const void> life;
    };

    static inline constinit thread_local InstanceTable* running_ = nullptr;

    Scene* scene_;
    std::vector<Entry> entries_;
};

}  // namespace engine
