/*
 * Writes the slots of a scene's table: set grows it when needed, leaving skipped slots empty,
 * while clear ignores a slot beyond its end.
 */
#include "engine/instance_table.h"

namespace engine {

void InstanceTable::set(std::size_t slot, void* instance, std::weak_ptr<const void> life) {
    if (slot >= entries_.size()) {
        entries_.resize(slot + 1);
    }
    entries_[slot] = {instance, std::move(life)};
}

void InstanceTable::clear(std::size_t slot) {
    if (slot < entries_.size()) {
        entries_[slot] = {};
    }
}

}  // namespace engine
