#pragma once
// A chain of edges (ground outlines), solid from both sides and smooth at its
// joints; with `loop` the last point joins the first.
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class EdgeCollider : public Collider {
 public:
  EdgeCollider() = default;
  explicit EdgeCollider(std::vector<Vec2> points_, bool loop_ = false) : points(std::move(points_)), loop(loop_) {}
  std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
  bool loop = false;
  void Describe(ShapeDesc& out) const override {
    out.kind = ShapeDesc::Kind::Chain;
    out.offset = offset;
    out.size = {};
    out.radius = 0;
    out.points.assign(points.begin(), points.end());
    out.loop = loop;
  }
  bool Matches(const ShapeDesc& d) const override {
    return d.kind == ShapeDesc::Kind::Chain && d.offset == offset && d.size == Vec2{} && d.radius == 0 &&
           d.points == points && d.loop == loop;
  }
};

}  // namespace engine
