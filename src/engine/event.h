#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/handle.h"

namespace engine {

using ListenerId = std::uint64_t;

// Something a widget announces (a click, a new value) to whoever listens.
// A listener added with an owner lives only as long as the owner: once the
// owner is really removed the listener is skipped and dropped, so a button
// never calls into a component that is gone. Listeners may add or remove
// listeners while the event runs: the ones added wait for the next invoke, the
// ones removed are not called.
template <class... Args>
class Event {
  public:
    using Call = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    ListenerId add(const Lifetime& owner, Call call) {
        return store(std::move(call), owner.lifeToken(), true);
    }
    // A listener without an owner, for scene code and tests; it stays until removed.
    ListenerId add(Call call) { return store(std::move(call), {}, false); }

    // False when no such listener is left.
    bool remove(ListenerId id) {
        auto found = std::find_if(listeners_.begin(), listeners_.end(),
                                  [id](const auto& listener) { return listener->id == id; });
        if (found == listeners_.end()) {
            return false;
        }
        (*found)->removed = true;
        listeners_.erase(found);
        return true;
    }

    void removeAll() {
        for (auto& listener : listeners_) {
            listener->removed = true;
        }
        listeners_.clear();
    }

    // Listeners that would be called now.
    std::size_t listenerCount() const {
        return static_cast<std::size_t>(std::count_if(
            listeners_.begin(), listeners_.end(), [](const auto& listener) { return isLive(*listener); }));
    }

    void invoke(Args... args) {
        // The snapshot keeps the loop sound when a listener changes the list.
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) {
            if (isLive(*listener)) {
                listener->call(args...);
            }
        }
        dropDeadOwners();
    }

  private:
    struct Listener {
        ListenerId id;
        Call call;
        std::weak_ptr<const void> owner;
        bool owned;
        bool removed = false;
    };

    static bool isLive(const Listener& listener) {
        return !listener.removed && (!listener.owned || !listener.owner.expired());
    }

    // An empty call is refused (id 0): invoking it would throw in the middle of a frame.
    ListenerId store(Call call, std::weak_ptr<const void> owner, bool owned) {
        if (!call) {
            return 0;
        }
        const ListenerId id = nextId_++;
        listeners_.push_back(
            std::make_shared<Listener>(Listener{id, std::move(call), std::move(owner), owned}));
        return id;
    }

    void dropDeadOwners() {
        listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                        [](const auto& listener) { return !isLive(*listener); }),
                         listeners_.end());
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
