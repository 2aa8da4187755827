#include "engine/object_pool.h"

#include <new>

namespace engine {

void* ObjectPool::allocate(std::size_t size) {
    if (size == 0 || size > kLargestPooled) {
        return ::operator new(size == 0 ? 1 : size);
    }
    FreeBlock*& head = free_[classOf(size)];
    void* block = head;
    if (block != nullptr) {
        head = head->next;
    } else {
        block = carve((classOf(size) + 1) * kAlignment);
    }
    ++inUse_;
    return block;
}

void ObjectPool::release(void* block, std::size_t size) noexcept {
    if (block == nullptr) {
        return;
    }
    if (size == 0 || size > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    --inUse_;
    FreeBlock*& head = free_[classOf(size)];
    head = ::new (block) FreeBlock{head};
}

std::byte* ObjectPool::carve(std::size_t bytes) {
    if (next_ == nullptr || static_cast<std::size_t>(end_ - next_) < bytes) {
        // The tail of the old chunk is left unused: less than one block of the largest class.
        // operator new[] of std::byte gives memory aligned for any object of the fundamental alignment.
        // Left uninitialised, as make_unique_for_overwrite would (which older standard libraries lack).
        chunks_.push_back(std::unique_ptr<std::byte[]>(new std::byte[kChunkBytes]));
        next_ = chunks_.back().get();
        end_ = next_ + kChunkBytes;
    }
    std::byte* block = next_;
    next_ += bytes;
    return block;
}

}  // namespace engine
