/*
 * Reaches the instance table through a component's own scene, and writes duplicate messages to the
 * log as errors.
 */
#include "engine/single_instance.h"

#include "engine/component.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

void logDuplicateInstance(std::string_view message) { log().error("{}", message); }

InstanceTable& instanceTableOf(const Component& component) { return component.scene().instances(); }

}  // namespace engine
