#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// The memory of the scenes' objects and components. The battle is built
// again at every fall of the hero, a thousand objects and twice as many
// components made at once and removed at once; the general heap pays dearly
// for such bursts, while here a block is a pop from its size's free list and
// a removal a push. Freed blocks serve later objects of the same size, in the
// same scene or the next one; the memory goes back only with the pool, so the
// pool must outlive everything made from it. Blocks larger than the largest
// size class come from the general heap.
// std::pmr::unsynchronized_pool_resource does the same job, but it searches
// for the chunk of every freed block: measured, it made a headless hour of
// play 5 % dearer than these free lists.
class ObjectPool {
  public:
    static constexpr std::size_t kAlignment = alignof(std::max_align_t);
    static constexpr std::size_t kLargestPooled = 1024;

    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    void* allocate(std::size_t size);
    // `size` is the one the block was allocated with.
    void release(void* block, std::size_t size) noexcept;

    // Blocks handed out and not released yet.
    std::size_t blocksInUse() const { return inUse_; }

  private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr std::size_t kClassCount = kLargestPooled / kAlignment;
    static constexpr std::size_t kChunkBytes = 64 * 1024;

    static std::size_t classOf(std::size_t size) { return (size + kAlignment - 1) / kAlignment - 1; }
    std::byte* carve(std::size_t bytes);

    std::array<FreeBlock*, kClassCount> free_{};
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::size_t inUse_ = 0;
};

// Ends a thing made by makePooled and gives its block back to the pool.
template <class T>
struct PooledDelete {
    ObjectPool* pool = nullptr;
    // Where the complete object starts, which a base of it need not.
    void* block = nullptr;
    std::size_t size = 0;

    void operator()(T* made) const noexcept {
        made->~T();
        pool->release(block, size);
    }
};

template <class T>
using PooledPtr = std::unique_ptr<T, PooledDelete<T>>;

// For the small lists every object keeps (its components), which grow as the scene is built.
template <class T>
class PoolAllocator {
  public:
    using value_type = T;

    explicit PoolAllocator(ObjectPool& pool) noexcept : pool_(&pool) {}
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) noexcept : pool_(other.pool()) {}

    T* allocate(std::size_t count) { return static_cast<T*>(pool_->allocate(count * sizeof(T))); }
    void deallocate(T* items, std::size_t count) noexcept { pool_->release(items, count * sizeof(T)); }
    ObjectPool* pool() const { return pool_; }

    friend bool operator==(const PoolAllocator& a, const PoolAllocator& b) { return a.pool_ == b.pool_; }

  private:
    ObjectPool* pool_;
};

// A `Made` in a block of `pool`, owned as a `Held` (itself or a base with a virtual destructor).
template <class Made, class Held = Made, class... Args>
PooledPtr<Held> makePooled(ObjectPool& pool, Args&&... args) {
    static_assert(std::is_same_v<Made, Held> || std::has_virtual_destructor_v<Held>,
                  "a pooled thing held by its base is ended through a virtual destructor");
    static_assert(alignof(Made) <= ObjectPool::kAlignment, "pooled blocks have the fundamental alignment");
    void* block = pool.allocate(sizeof(Made));
    Made* made = nullptr;
    try {
        made = ::new (block) Made(std::forward<Args>(args)...);
    } catch (...) {
        pool.release(block, sizeof(Made));
        throw;
    }
    return PooledPtr<Held>(made, PooledDelete<Held>{&pool, block, sizeof(Made)});
}

}  // namespace engine
