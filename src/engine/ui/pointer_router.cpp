/*
 * Turns pointer steps and wheel movement into calls on the handler components of the widgets hit.
 * Each step goes through routeStep, which updates hover, then begins, moves or ends the press, in
 * that order. press_ and hovered_ carry the state from step to step as handles, so a widget
 * destroyed in between simply drops out. Handlers run in the middle of this, so state is updated
 * before they are called.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/pointer_handlers.h"

namespace engine::ui {

namespace {

// Inactive or disabled components do not count, so the search in findHandler passes over them to a
// parent.
template <class Handler>
bool handles(const GameObject& object) {
    return std::any_of(object.components().begin(), object.components().end(), [](const auto& component) {
        return dynamic_cast<Handler*>(component.get()) != nullptr && component->isActiveAndEnabled();
    });
}

// The object itself or the nearest parent that handles the event.
template <class Handler>
GameObject* findHandler(GameObject* from) {
    for (GameObject* at = from; at != nullptr;
         at = at->transform().parent() != nullptr ? &at->transform().parent()->gameObject() : nullptr) {
        if (handles<Handler>(*at)) {
            return at;
        }
    }
    return nullptr;
}

template <class Handler, class Call>
void dispatch(GameObject* object, Call call) {
    // Callers pass the result of a search or a handle straight in; null means nobody is told.
    if (object == nullptr) {
        return;
    }
    // Copied first: a handler may add components. None is removed before the frame ends.
    std::vector<Component*> components;
    for (const auto& component : object->components()) {
        components.push_back(component.get());
    }
    for (Component* component : components) {
        auto* handler = dynamic_cast<Handler*>(component);
        // Checked again just before each call, since an earlier handler on the same object may
        // have disabled this one.
        if (handler != nullptr && component->isActiveAndEnabled()) {
            call(*handler);
        }
    }
}

std::vector<GameObject*> chainFrom(GameObject* hit) {
    std::vector<GameObject*> chain;
    for (GameObject* at = hit; at != nullptr;
         at = at->transform().parent() != nullptr ? &at->transform().parent()->gameObject() : nullptr) {
        chain.push_back(at);
    }
    return chain;
}

}  // namespace

void PointerRouter::route(Scene& scene, const Input& input) {
    const auto& steps = input.pointerStepsThisFrame();
    if (steps.empty() && !input.pointerHeld() && !press_.active && hovered_.empty()) {
        // Most frames: no pointer on the screen, as in the frame before; there is nothing to tell anyone.
        lastPosition_ = input.pointerPosition();
    } else if (steps.empty()) {
        // A frame without steps still needs a pass: widgets may have moved under a resting
        // pointer, and a press whose hold ended without a release step must be closed.
        routeStep(scene, input.pointerPosition(), false, input.pointerHeld(), false);
    }
    for (const Input::PointerStep& step : steps) {
        // heldAfter belongs to the single step, so a press and release within one frame stay two
        // separate events.
        routeStep(scene, step.position, step.action == Input::PointerAction::Press, step.heldAfter,
                  step.action == Input::PointerAction::Release);
    }
    if (input.scrollThisFrame() != glm::vec2(0.0f)) {
        routeScroll(scene, input.pointerPosition(), input.scrollThisFrame());
    }
}

void PointerRouter::routeScroll(Scene& scene, glm::vec2 position, glm::vec2 scroll) {
    GameObject* target = findHandler<ScrollHandler>(hitTest(scene, position));
    PointerEvent event = eventFor(position, glm::vec2(0.0f), target);
    event.scroll = scroll;
    // Comes after the pointer steps and leaves the hover and press state alone.
    dispatch<ScrollHandler>(target, [&](ScrollHandler& h) { h.onScroll(event); });
}

void PointerRouter::routeStep(Scene& scene, glm::vec2 position, bool pressedNow, bool held,
                              bool releasedNow) {
    // On a release held is already false, yet the widget underneath is needed to decide the click.
    const bool touching = held || pressedNow || releasedNow;
    GameObject* hit = touching ? hitTest(scene, position) : nullptr;
    // A finger can land far from where the last one lifted. Counting that jump as movement would
    // start a drag at once; zero also keeps move from running in the step of a press.
    const glm::vec2 delta = pressedNow ? glm::vec2(0.0f) : position - lastPosition_;
    // Built before any press change below, so its press fields describe the earlier press.
    // beginPress and endPress fill in their own.
    const PointerEvent event = eventFor(position, delta, hit);

    hover(hit, event);
    if (pressedNow) {
        // A press still open here lost its release (a new touch came first); it ends now.
        if (press_.active) {
            endPress(hit, event);
        }
        beginPress(hit, event);
    }
    // Movement goes before the release, so a step that both moves and lifts can still start a drag
    // and deliver its last delta.
    if (press_.active && delta != glm::vec2(0.0f)) {
        move(event);
    }
    if (press_.active && !held) {
        endPress(hit, event);
    }
    // The exits come last, after pointer up and click have been delivered.
    if (!held) {
        hover(nullptr, eventFor(position, delta, nullptr));
    }
    lastPosition_ = position;
}

// No exit, pointer-up or drag-end handlers are called.
void PointerRouter::reset() {
    press_ = {};
    hovered_.clear();
}

GameObject* PointerRouter::hovered() const { return hovered_.empty() ? nullptr : hovered_.front().get(); }

PointerEvent PointerRouter::eventFor(glm::vec2 position, glm::vec2 delta, GameObject* hit) const {
    PointerEvent event;
    event.position = position;
    event.delta = delta;
    event.hovered = hit;
    if (press_.active) {
        event.pressPosition = press_.position;
        event.pressed = press_.pressed.get();
        event.dragging = press_.dragging;
    }
    return event;
}

void PointerRouter::hover(GameObject* hit, PointerEvent event) {
    if (hit == nullptr && hovered_.empty()) {
        return;
    }
    const std::vector<GameObject*> chain = chainFrom(hit);
    // Handles first: an exit handler may change what is hovered.
    std::vector<GameObject*> before;
    for (const auto& handle : hovered_) {
        if (GameObject* object = handle.get()) {
            before.push_back(object);
        }
    }
    // Stored before the calls, so a handler that asks hovered() sees the new widget. Objects in
    // both chains hear nothing: going from one button to another in the same panel leaves the
    // panel entered.
    hovered_.assign(chain.begin(), chain.end());
    for (GameObject* object : before) {
        if (std::find(chain.begin(), chain.end(), object) == chain.end()) {
            dispatch<PointerExitHandler>(object, [&](PointerExitHandler& h) { h.onPointerExit(event); });
        }
    }
    for (GameObject* object : chain) {
        if (std::find(before.begin(), before.end(), object) == before.end()) {
            dispatch<PointerEnterHandler>(object, [&](PointerEnterHandler& h) { h.onPointerEnter(event); });
        }
    }
}

void PointerRouter::beginPress(GameObject* hit, PointerEvent event) {
    // The two searches are independent and may find different objects, such as a button inside a
    // panel that takes pointer downs.
    GameObject* down = findHandler<PointerDownHandler>(hit);
    GameObject* click = findHandler<PointerClickHandler>(hit);
    press_ = {};
    press_.active = true;
    press_.position = event.position;
    // With no pointer-down handler the click handler counts as pressed, so it still receives the
    // pointer up.
    press_.pressed = down != nullptr ? down : click;
    press_.click = click;
    press_.drag = findHandler<DragHandler>(hit);
    event.pressPosition = event.position;
    event.pressed = press_.pressed.get();
    dispatch<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.onPointerDown(event); });
}

void PointerRouter::move(PointerEvent event) {
    GameObject* drag = press_.drag.get();
    if (drag == nullptr) {
        return;
    }
    if (!press_.dragging) {
        const glm::vec2 travelled = event.position - press_.position;
        // Compares squares to avoid a root. A move of (6, 8) gives 100, which is not below 10 *
        // 10, so the drag starts exactly at the threshold.
        if (glm::dot(travelled, travelled) < kDragThreshold * kDragThreshold) {
            return;
        }
        press_.dragging = true;
        event.dragging = true;
        dispatch<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.onBeginDrag(event); });
    }
    // Another object takes the drag, so the pressed one is released early and loses its click. An
    // object that is both pressed and dragged keeps its press.
    if (GameObject* pressed = press_.pressed.get(); pressed != nullptr && pressed != drag) {
        press_.pressed.reset();
        press_.eligibleForClick = false;
        dispatch<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(event); });
        event.pressed = nullptr;
    }
    // The step that starts the drag also sends this first move, with that step's delta only, not
    // the whole distance since the press.
    dispatch<DragHandler>(drag, [&](DragHandler& h) { h.onDrag(event); });
}

void PointerRouter::endPress(GameObject* hit, PointerEvent event) {
    // Copied and cleared first, so handlers already see the press as over; everything below reads
    // the copy.
    const Press ended = press_;
    press_ = {};
    event.pressPosition = ended.position;
    event.pressed = ended.pressed.get();
    event.dragging = ended.dragging;
    if (ended.dragging) {
        dispatch<EndDragHandler>(ended.drag.get(), [&](EndDragHandler& h) { h.onEndDrag(event); });
    }
    dispatch<PointerUpHandler>(ended.pressed.get(), [&](PointerUpHandler& h) { h.onPointerUp(event); });
    // Searched from the release point, so pressing a button's label and releasing on its icon
    // still clicks. It runs after the pointer up, so a click handler disabled there is no longer
    // found.
    GameObject* click = findHandler<PointerClickHandler>(hit);
    if (ended.eligibleForClick && click != nullptr && click == ended.click.get()) {
        dispatch<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.onPointerClick(event); });
    }
}

}  // namespace engine::ui
