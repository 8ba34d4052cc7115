#pragma once
// A canvas and helpers to place widgets on it by their canvas rectangle.
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace uifixture {

inline engine::Canvas* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
  auto* g = engine::GameObject::Create(name);
  auto* c = g->AddComponent<engine::Canvas>();
  c->sortingOrder = sortingOrder;
  return c;
}

// An object under parent whose rectangle is (x, y, w, h) inside the parent's,
// measured from the parent's bottom-left corner.
inline engine::GameObject* Place(const char* name, engine::Transform* parent, float x, float y, float w, float h) {
  auto* g = engine::GameObject::Create(name, parent);
  auto* rl = g->AddComponent<engine::RectLayout>();
  rl->anchorMin = rl->anchorMax = {0, 0};
  rl->pivot = {0, 0};
  rl->anchoredPosition = {x, y};
  rl->sizeDelta = {w, h};
  return g;
}

}  // namespace uifixture
