/*
 * Writes a box's local geometry into a ShapeDesc and checks whether a given one still fits.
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
    // Unused fields are reset too, since `out` may hold another shape and Matches compares them.
    out.radius = 0;
    out.points.clear();
    out.loop = false;
  }
  // Must test whatever Describe writes; resizing 1x1 to 2x1 gives false.
  bool Matches(const ShapeDesc& d) const override {
    return d.kind == ShapeDesc::Kind::Box && d.offset == offset && d.size == size && d.radius == 0 && d.points.empty() &&
           !d.loop;
  }
};

}  // namespace engine
