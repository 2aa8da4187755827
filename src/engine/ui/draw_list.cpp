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
// which dominated the frame on screens of several hundred widgets.
struct Parts {
    const RectTransform* widget = nullptr;
    const LayoutGroup* layout = nullptr;
    std::vector<const Graphic*> graphics;
    bool canvas = false;
    bool mask = false;
};

Parts partsOf(const GameObject& object) {
    Parts parts;
    for (const auto& held : object.components()) {
        const Component* component = held.get();
        if (component->isExactly<RectTransform>()) {
            parts.widget = static_cast<const RectTransform*>(component);
        } else if (component->isExactly<Image>() || component->isExactly<Text>()) {
            parts.graphics.push_back(static_cast<const Graphic*>(component));
        } else if (component->isExactly<LayoutGroup>()) {
            parts.layout = component->enabled() ? static_cast<const LayoutGroup*>(component) : parts.layout;
        } else if (component->isExactly<Canvas>()) {
            parts.canvas = true;
        } else if (component->isExactly<RectMask>()) {
            parts.mask = parts.mask || component->enabled();
        } else if (const auto* graphic = dynamic_cast<const Graphic*>(component)) {
            parts.graphics.push_back(graphic);
        }
    }
    return parts;
}

struct Walk {
    std::vector<DrawItem>& items;
    int sortOrder;

    void visit(const GameObject& object, const Parts& parts, const Rect& rect, const Rect& clip) {
        for (const Graphic* graphic : parts.graphics) {
            if (graphic->isActiveAndEnabled() && !rect.intersect(clip).isEmpty()) {
                items.push_back({graphic, rect, clip, sortOrder});
            }
        }
        const Rect childClip = parts.mask ? clip.intersect(rect) : clip;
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

}  // namespace

std::vector<DrawItem> buildDrawList(const Scene& scene) {
    std::vector<const Canvas*> canvases;
    for (const Component* enrolled : scene.enrolled(typeid(Canvas))) {
        canvases.push_back(static_cast<const Canvas*>(enrolled));
    }
    // Equal orders go by creation, whenever each canvas was enabled.
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder() != b->sortOrder()
                   ? a->sortOrder() < b->sortOrder()
                   : a->gameObject().creationIndex() < b->gameObject().creationIndex();
    });
    std::vector<DrawItem> items;
    for (const Canvas* canvas : canvases) {
        Walk walk{items, canvas->sortOrder()};
        walk.visit(canvas->gameObject(), partsOf(canvas->gameObject()), Canvas::screenRect(),
                   Canvas::screenRect());
    }
    return items;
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
