/*
 * Supplies a box's shape data to the shared collider code: Describe overwrites every ShapeDesc
 * field, so a reused description keeps nothing stale.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vec2 size_) : size(size_) {}
  Vec2 size{1, 1};
  void Describe(ShapeDesc& out) const override {
    out.kind = ShapeDesc::Kind::Box;
    out.offset = offset;
    out.size = size;
    out.radius = 0;
    out.points.clear();
    out.loop = false;
  }
};

}  // namespace engine
