#pragma once

namespace engine {

class GameObject;

// For components that want to hear when a body starts or stops overlapping the
// trigger on their object; derive from it beside engine::Component. Every
// physics step of the overlap also calls Component::onTriggerStay.
class TriggerListener {
  public:
    virtual ~TriggerListener() = default;
    virtual void onTriggerEnter(GameObject& /*other*/) {}
    // Not called for a body that becomes inactive or is removed while inside.
    virtual void onTriggerExit(GameObject& /*other*/) {}
};

}  // namespace engine
