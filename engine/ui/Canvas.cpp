/*
 * Converts the screen size into canvas units and lists the enabled root canvases in sorting order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
// Numbers canvases in order of creation, which settles ties between equal sorting orders.
unsigned long long gNextCanvas = 0;
}

Canvas::Canvas() : sequence_(gNextCanvas++) {}

// Blends the width and height ratios as logarithms, so doubling and halving weigh the same. For a
// 1280 x 720 reference on a 2560 x 720 screen the logs are 1 and 0; a match of 0.5 gives 2^0.5,
// about 1.41.
float Canvas::ScaleFor(Vec2 reference, float match) {
  // Zero or negative sizes have no usable logarithm, so the scale falls back to 1.
  if (reference.x <= 0 || reference.y <= 0 || Screen::width <= 0 || Screen::height <= 0) return 1.0f;
  float lw = std::log2(float(Screen::width) / reference.x);
  float lh = std::log2(float(Screen::height) / reference.y);
  float m = mathf::Clamp01(match);
  return std::exp2(lw + (lh - lw) * m);
}

Vec2 Canvas::DefaultSize() {
  float s = ScaleFor({1280, 720}, 0.5f);
  return {float(Screen::width) / s, float(Screen::height) / s};
}

Vec2 Canvas::size() const {
  float s = scaleFactor();
  return {float(Screen::width) / s, float(Screen::height) / s};
}

bool Canvas::isRootCanvas() const {
  for (Transform* p = transform()->parent(); p; p = p->parent())
    if (p->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> out;
  for (Canvas* c : FindObjectsOfType<Canvas>())
    if (c->enabled() && c->isRootCanvas()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->sequence() < b->sequence();
  });
  return out;
}

}  // namespace engine
