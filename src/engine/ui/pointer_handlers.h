#pragma once

#include "engine/ui/pointer_event.h"

namespace engine::ui {

// A component takes the pointer events it wants by also deriving from these:
//   class DragPanel : public engine::Component, public engine::ui::DragHandler { ... };
// The router calls a handler only while its component is active and enabled.

// A press on the object or a child without a pointer-down handler of its own.
class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& event) = 0;
};

// The release of a press that this object took.
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& event) = 0;
};

// A press taken here and released over the same object.
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& event) = 0;
};

// The pointer came over the object or one of its children, pressed or not:
// dragging from one widget over another enters the other.
class PointerEnterHandler {
  public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEvent& event) = 0;
};

class PointerExitHandler {
  public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEvent& event) = 0;
};

// An object is dragged when it (or the nearest parent that does) handles drag
// moves; the start and the end of the drag go to that same object.
class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEvent& event) = 0;
};

class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEvent& event) = 0;
};

class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEvent& event) = 0;
};

// The wheel turned over the object or a child without a scroll handler of its own.
class ScrollHandler {
  public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(const PointerEvent& event) = 0;
};

}  // namespace engine::ui
