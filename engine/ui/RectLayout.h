#pragma once
// Rectangle layout of a UI element inside its parent's rectangle: anchors
// (fractions of the parent), a pivot (fraction of itself), the pivot's offset
// from the anchors and the size beyond the anchors' span. The transform's
// local scale scales the element and its children about its pivot.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

class RectLayout : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // Fills the parent (anchors 0..1, no offset, no extra size).
  void Stretch();
  // The size after layout, in canvas units (before scales).
  Vec2 size() const;
  // The rectangle in canvas units (bottom-left origin), scales applied.
  Rect CanvasRect() const;
  // The rectangle in screen pixels (bottom-left origin).
  Rect ScreenRect() const;
  // The root canvas above this element, or null.
  Canvas* canvas() const;

  // Where a transform's local space sits on its canvas: canvas point of its
  // origin, its accumulated scale and its own rectangle around the origin.
  struct Frame {
    Vec2 origin;
    Vec2 scale{1, 1};
    Rect local;
    Rect ToCanvas() const;
    Vec2 Map(Vec2 p) const { return {origin.x + scale.x * p.x, origin.y + scale.y * p.y}; }
  };
  static Frame FrameOf(const Transform* t);
};

}  // namespace engine
