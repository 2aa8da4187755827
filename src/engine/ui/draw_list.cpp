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

// Visits every drawn graphic in draw order. `Visitor` has
// `void graphic(const Graphic&, const Rect& rect, const Rect& clip)` and
// `bool enters(const Rect& clip)`, which may skip a subtree whose clip it has no use for.
template <class Visitor>
struct Walk {
    Visitor& visitor;

    void visit(const GameObject& object, const Parts& parts, const Rect& rect, const Rect& clip) {
        if (!rect.intersect(clip).isEmpty()) {
            for (const auto& held : object.components()) {
                const Graphic* graphic = asGraphic(held.get());
                if (graphic != nullptr && graphic->isActiveAndEnabled()) {
                    visitor.graphic(*graphic, rect, clip);
                }
            }
        }
        const Rect childClip = parts.mask ? clip.intersect(rect) : clip;
        if (object.transform().children().empty() || !visitor.enters(childClip)) {
            return;
        }
        // A group places all its children in one pass; asking child by child would go over the earlier ones
        // again.
        const std::vector<Rect> placed =
            parts.layout != nullptr ? parts.layout->childRects(rect) : std::vector<Rect>{};
        std::size_t next = 0;
        for (const Transform* child : object.transform().children()) {
            const GameObject& below = child->gameObject();
            if (!below.activeSelf()) {
                continue;
            }
            const Parts childParts = partsOf(below);
            Rect childRect = rect;
            if (childParts.widget != nullptr) {
                childRect = parts.layout != nullptr
                                ? placed[next++]
                                : childParts.widget->anchoredRect(rect, childParts.layout);
            }
            // A canvas further down is a tree of its own, drawn in its own order.
            if (!childParts.canvas) {
                visit(below, childParts, childRect, childClip);
            }
        }
    }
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

template <class Visitor>
void walkCanvases(const Scene& scene, Visitor& visitor) {
    for (const Canvas* canvas : canvasesInDrawOrder(scene)) {
        visitor.sortOrder = canvas->sortOrder();
        Walk<Visitor> walk{visitor};
        walk.visit(canvas->gameObject(), partsOf(canvas->gameObject()), Canvas::screenRect(),
                   Canvas::screenRect());
    }
}

struct Collect {
    std::vector<DrawItem> items;
    int sortOrder = 0;

    void graphic(const Graphic& graphic, const Rect& rect, const Rect& clip) {
        items.push_back({&graphic, rect, clip, sortOrder});
    }
    bool enters(const Rect&) const { return true; }
};

// The last catching graphic in draw order is the topmost; nothing under a
// clip that leaves the point out can be it.
struct Probe {
    glm::vec2 point;
    const Graphic* top = nullptr;
    int sortOrder = 0;

    void graphic(const Graphic& graphic, const Rect& rect, const Rect& clip) {
        if (graphic.raycastTarget() && rect.contains(point) && clip.contains(point)) {
            top = &graphic;
        }
    }
    bool enters(const Rect& clip) const { return clip.contains(point); }
};

}  // namespace

std::vector<DrawItem> buildDrawList(const Scene& scene) {
    Collect collect;
    walkCanvases(scene, collect);
    return std::move(collect.items);
}

GameObject* hitTest(const Scene& scene, glm::vec2 point) {
    Probe probe{point};
    walkCanvases(scene, probe);
    return probe.top != nullptr ? &probe.top->gameObject() : nullptr;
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
