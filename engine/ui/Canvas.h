#pragma once
// A screen-space layer of UI over the world, laid out for a reference
// resolution and scaled to the screen.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Behaviour {
 public:
  Canvas();
  int sortingOrder = 0;  // higher draws later (on top)
  Vec2 referenceResolution{1280, 720};
  // 0 scales with the width, 1 with the height, between: a log blend of both.
  float matchWidthOrHeight = 0.5f;

  // Screen pixels per canvas unit.
  float scaleFactor() const { return ScaleFor(referenceResolution, matchWidthOrHeight); }
  static float ScaleFor(Vec2 reference, float match);
  // The size of a canvas of the default reference resolution, in canvas units.
  static Vec2 DefaultSize();
  // The canvas size in canvas units.
  Vec2 size() const;
  // True when no ancestor carries a canvas of its own.
  bool isRootCanvas() const;
  unsigned long long sequence() const { return sequence_; }

  // Active, enabled root canvases in drawing order (sorting order, then creation).
  static std::vector<Canvas*> RootCanvases();

 private:
  unsigned long long sequence_;
};

}  // namespace engine
