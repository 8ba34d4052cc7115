#pragma once
// A line through points, drawn as one quad per segment whose width and colour
// run from the start values to the end values along the line's length.
// Points are in world space, or in the object's space (following its
// transform) when useWorldSpace is off. Headless runs keep the state.
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/render/ShapeRenderer.h"

namespace engine {

class LineRenderer : public ShapeRenderer {
 public:
  bool useWorldSpace = true;
  float startWidth = 0.1f, endWidth = 0.1f;  // world units
  Color startColor = Color::White(), endColor = Color::White();

  int positionCount() const { return int(points_.size()); }
  // New points start at the origin; dropped ones go from the end.
  void SetPositionCount(int n);
  // Out-of-range indices are reported once and ignored (reads give zero).
  void SetPosition(int index, Vec3 p);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> points) { points_ = std::move(points); }
  const std::vector<Vec3>& positions() const { return points_; }
  void SetWidth(float width) { startWidth = endWidth = width; }

  // The points in world space.
  std::vector<Vec3> WorldPositions() const;
  // The world box round the points, widened by half the larger width (for
  // culling). Size 0 at the object's position without points.
  Bounds bounds() const;

  bool Visible() const override;
  void Draw(const ShapeDrawContext& ctx) const override;

 private:
  std::vector<Vec3> points_;
};

}  // namespace engine
