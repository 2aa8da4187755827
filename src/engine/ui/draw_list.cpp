#include "engine/ui/draw_list.h"

#include <algorithm>
#include <typeinfo>

#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

// What the walk needs of one object, found in one pass over its components:
// looking each part up separately costs a dynamic_cast per component per part,
// which dominated the frame on screens of several hundred widgets. The
// graphics themselves are visited in a second pass, so nothing is allocated per object.
struct Parts {
    const RectTransform* widget = nullptr;
    const LayoutGroup* layout = nullptr;
    bool canvas = false;
    bool mask = false;
};

Parts partsOf(const GameObject& object) {
    Parts parts;
    for (const auto& held : object.components()) {
        const Component* component = held.get();
        if (component->isExactly<RectTransform>()) {
            parts.widget = static_cast<const RectTransform*>(component);
        } else if (component->isExactly<LayoutGroup>()) {
            parts.layout = component->enabled() ? static_cast<const LayoutGroup*>(component) : parts.layout;
        } else if (component->isExactly<Canvas>()) {
            parts.canvas = true;
        } else if (component->isExactly<RectMask>()) {
            parts.mask = parts.mask || component->enabled();
        }
    }
    return parts;
}

const Graphic* asGraphic(const Component* component) {
    return component->isGraphic() ? static_cast<const Graphic*>(component) : nullptr;
}

// Where the children of one object go, taken in the order a walk meets them:
// a group places all its children in one pass (asking child by child would go
// over the earlier ones again), every other widget goes by its own anchors,
// and an object without a RectTransform shares its parent's rect.
class ChildPlaces {
  public:
    enum class Order { Forward, Backward };

    ChildPlaces(const Parts& parent, const Rect& parentRect, Order order)
        : layout_(parent.layout),
          parentRect_(parentRect),
          placed_(layout_ != nullptr ? layout_->childRects(parentRect) : std::vector<Rect>{}),
          order_(order),
          next_(order == Order::Forward ? 0 : placed_.size()) {}

    // The rect of the next active child the walk meets.
    Rect take(const Parts& child) {
        if (child.widget == nullptr) {
            return parentRect_;
        }
        if (layout_ == nullptr) {
            return child.widget->anchoredRect(parentRect_, child.layout);
        }
        return order_ == Order::Forward ? placed_[next_++] : placed_[--next_];
    }

  private:
    const LayoutGroup* layout_;
    Rect parentRect_;
    std::vector<Rect> placed_;
    Order order_;
    std::size_t next_;
};

std::vector<const Canvas*> canvasesInDrawOrder(const Scene& scene) {
    std::vector<const Canvas*> canvases;
    for (const Component* enrolled : scene.enrolled<Canvas>()) {
        canvases.push_back(static_cast<const Canvas*>(enrolled));
    }
    // Equal orders go by creation, whenever each canvas was enabled.
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder() != b->sortOrder()
                   ? a->sortOrder() < b->sortOrder()
                   : a->gameObject().creationIndex() < b->gameObject().creationIndex();
    });
    return canvases;
}

// Every drawn graphic in draw order.
struct Collect {
    std::vector<DrawItem> items;
    int sortOrder = 0;

    void canvas(const Canvas& canvas) {
        sortOrder = canvas.sortOrder();
        visit(canvas.gameObject(), partsOf(canvas.gameObject()), Canvas::screenRect(), Canvas::screenRect());
    }

    void visit(const GameObject& object, const Parts& parts, const Rect& rect, const Rect& clip) {
        if (!rect.intersect(clip).isEmpty()) {
            for (const auto& held : object.components()) {
                const Graphic* graphic = asGraphic(held.get());
                if (graphic != nullptr && graphic->isActiveAndEnabled()) {
                    items.push_back({graphic, rect, clip, sortOrder});
                }
            }
        }
        if (object.transform().children().empty()) {
            return;
        }
        const Rect childClip = parts.mask ? clip.intersect(rect) : clip;
        ChildPlaces places(parts, rect, ChildPlaces::Order::Forward);
        for (const Transform* child : object.transform().children()) {
            const GameObject& below = child->gameObject();
            if (!below.activeSelf()) {
                continue;
            }
            const Parts childParts = partsOf(below);
            const Rect childRect = places.take(childParts);
            // A canvas further down is a tree of its own, drawn in its own order.
            if (!childParts.canvas) {
                visit(below, childParts, childRect, childClip);
            }
        }
    }
};

// The topmost catching graphic is the last in draw order, so the search goes
// through the draw order backwards (later canvases, later siblings, children
// before their parent's own graphics) and stops at the first graphic that
// catches the point: whatever lies below it is never looked at. Nothing under
// a clip that leaves the point out can be it.
struct TopmostAt {
    glm::vec2 point;

    const Graphic* inCanvas(const Canvas& canvas) const {
        const GameObject& root = canvas.gameObject();
        const Rect screen = Canvas::screenRect();
        return screen.contains(point) ? within(root, partsOf(root), screen, screen) : nullptr;
    }

    // `clip` holds the point.
    const Graphic* within(const GameObject& object, const Parts& parts, const Rect& rect,
                          const Rect& clip) const {
        const Rect childClip = parts.mask ? clip.intersect(rect) : clip;
        if (!object.transform().children().empty() && childClip.contains(point)) {
            if (const Graphic* found = inChildren(object, parts, rect, childClip)) {
                return found;
            }
        }
        if (!rect.contains(point)) {
            return nullptr;
        }
        const auto& components = object.components();
        for (auto held = components.rbegin(); held != components.rend(); ++held) {
            const Graphic* graphic = asGraphic(held->get());
            if (graphic != nullptr && graphic->raycastTarget() && graphic->isActiveAndEnabled()) {
                return graphic;
            }
        }
        return nullptr;
    }

    const Graphic* inChildren(const GameObject& object, const Parts& parts, const Rect& rect,
                              const Rect& childClip) const {
        ChildPlaces places(parts, rect, ChildPlaces::Order::Backward);
        const auto& children = object.transform().children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            const GameObject& below = (*child)->gameObject();
            if (!below.activeSelf()) {
                continue;
            }
            const Parts childParts = partsOf(below);
            const Rect childRect = places.take(childParts);
            if (childParts.canvas) {
                continue;
            }
            if (const Graphic* found = within(below, childParts, childRect, childClip)) {
                return found;
            }
        }
        return nullptr;
    }
};

}  // namespace

std::vector<DrawItem> buildDrawList(const Scene& scene) {
    Collect collect;
    for (const Canvas* canvas : canvasesInDrawOrder(scene)) {
        collect.canvas(*canvas);
    }
    return std::move(collect.items);
}

GameObject* hitTest(const Scene& scene, glm::vec2 point) {
    const TopmostAt search{point};
    const std::vector<const Canvas*> canvases = canvasesInDrawOrder(scene);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (const Graphic* found = search.inCanvas(**canvas)) {
            return &found->gameObject();
        }
    }
    return nullptr;
}

GameObject* hitTest(const std::vector<DrawItem>& items, glm::vec2 point) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (item->graphic->raycastTarget() && item->rect.contains(point) && item->clip.contains(point)) {
            return &item->graphic->gameObject();
        }
    }
    return nullptr;
}

}  // namespace engine::ui
