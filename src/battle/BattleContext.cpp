#include "battle/BattleContext.h"

#include <stdexcept>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/single_instance.h"
#include "engine/type_slot.h"

namespace {

// Keeps the context in its scene's table of single instances, so it ends with the scene.
class LeftContext : public engine::Component {
  public:
    BattleContext context;
};

LeftContext* FindLeft(engine::Scene& scene) {
    return static_cast<LeftContext*>(scene.instances().find(engine::typeSlot<LeftContext>()));
}

}  // namespace

const BattleContext& BattleContext::Of(engine::Scene& scene, std::string_view user) {
    const LeftContext* left = FindLeft(scene);
    if (left == nullptr) {
        throw std::logic_error(std::string(user) + " is built in scene \"" + scene.name() +
                               "\", which has no battle context: its scene builder must leave one first");
    }
    return left->context;
}

void BattleContext::LeaveIn(engine::Scene& scene, const BattleContext& context) {
    LeftContext* left = FindLeft(scene);
    if (left == nullptr) {
        left = &scene.createObject("BattleContext").addComponent<LeftContext>();
        // Claimed at once, not at awake: a template may be copied while the scene is still being built.
        engine::SingleInstance<LeftContext>{}.claim(*left, "Not single BattleContext");
    }
    left->context = context;
}

void RequirePiece(bool present, std::string_view user, std::string_view what) {
    if (present) {
        return;
    }
    throw std::logic_error(std::string(user) + " needs " + std::string(what) +
                           ", and its scene builder gave none");
}
