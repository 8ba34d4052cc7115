/*
 * Converts between screen pixels and world units from the camera's position alone, without
 * rotation, and keeps the list of living cameras that main() searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace engine {

float Camera::aspect() const { return Screen::aspect(); }

float Camera::PixelsPerUnit() const {
  // A height of 600 with size 5 gives 600 / 10 = 60. A size of zero or less gives 1 instead of
  // dividing by it.
  return orthographicSize > 0 ? float(Screen::height) / (2 * orthographicSize) : 1.0f;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  Vec3 c = transform()->position();
  float ppu = PixelsPerUnit();
  return {c.x + (s.x - Screen::width * 0.5f) / ppu, c.y + (s.y - Screen::height * 0.5f) / ppu, c.z + s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
  Vec3 c = transform()->position();
  float ppu = PixelsPerUnit();
  return {Screen::width * 0.5f + (w.x - c.x) * ppu, Screen::height * 0.5f + (w.y - c.y) * ppu, w.z - c.z};
}

namespace {
// Every camera alive, in the order they were made.
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera::Camera() { Cameras().push_back(this); }

Camera::~Camera() {
  auto& all = Cameras();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Camera* Camera::main() {
  for (Camera* c : Cameras()) {
    // Cameras are listed from construction on, so one may have no object yet.
    const GameObject* o = c->gameObject();
    if (!o || c->IsDestroyed() || o->IsDestroyed() || !o->activeInHierarchy() || o->tag != "MainCamera") continue;
    if (c->enabled()) return c;
  }
  return nullptr;
}

}  // namespace engine
