#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider : public Collider {
 public:
  CircleCollider() = default;
  explicit CircleCollider(float radius_) : radius(radius_) {}
  float radius = 0.5f;  // scaled by the larger of the object's x and y scale
  void Describe(ShapeDesc& out) const override {
    out.kind = ShapeDesc::Kind::Circle;
    out.offset = offset;
    out.size = {};
    out.radius = radius;
    out.points.clear();
    out.loop = false;
  }
  bool Matches(const ShapeDesc& d) const override {
    return d.kind == ShapeDesc::Kind::Circle && d.offset == offset && d.size == Vec2{} && d.radius == radius &&
           d.points.empty() && !d.loop;
  }
};

}  // namespace engine
