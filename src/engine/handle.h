#pragma once

#include <cassert>
#include <memory>
#include <type_traits>

namespace engine {

// Everything a handle can point at carries one of these. The token dies when
// the thing is really removed (at the end of the frame of its destruction),
// and every handle to it then answers "gone".
//
// The token is made when the first handle asks for it: most of the widgets a
// scene builds are never named by a handle, and a scene builds a thousand.
class Lifetime {
  public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    std::weak_ptr<const void> lifeToken() const {
        if (token_ == nullptr && !ended_) {
            token_ = std::make_shared<char>(0);
        }
        return token_;
    }

  protected:
    // For owners that must cut handles before the destructor runs.
    void endLifetime() {
        token_.reset();
        ended_ = true;
    }

  private:
    mutable std::shared_ptr<const void> token_;
    bool ended_ = false;
};

// A weak reference to an object or a component. It never dangles: once its
// target is gone, get() is null and exists() false. Keep these across frames,
// never raw pointers.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target != nullptr) {
            target_ = target;
            life_ = static_cast<const Lifetime*>(target)->lifeToken();
        }
    }
    Handle(T& target) : Handle(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    bool exists() const { return !life_.expired(); }
    explicit operator bool() const { return exists(); }
    // Reaching through a handle whose target is gone is a bug: ask exists() or get() first.
    T* operator->() const {
        assert(exists() && "reached through a handle whose target is gone");
        return get();
    }
    T& operator*() const {
        assert(exists() && "reached through a handle whose target is gone");
        return *get();
    }
    void reset() { *this = Handle(); }

    // Two handles are equal when they name the same live target, or are both empty or gone.
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

  private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
