#pragma once
// Orthographic camera. Screen points are in pixels from the bottom-left
// corner of the view, y up; the view size and aspect come from Screen.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

class Camera : public Behaviour {
 public:
  Camera();
  ~Camera() override;

  float orthographicSize = 5;  // half the visible height in world units
  Color backgroundColor = Color::FromBytes(49, 77, 121);

  float aspect() const;
  float visibleHeight() const { return 2 * orthographicSize; }
  float visibleWidth() const { return 2 * orthographicSize * aspect(); }

  // screen.z is the distance in front of the camera; the world point's z is
  // the camera's z plus that distance.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // The result's z is the point's distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // Pixels per world unit at the current screen size.
  float PixelsPerUnit() const;

  // The enabled camera on an active object tagged "MainCamera" (the first
  // made), or null. Looks through the cameras only, not the scene.
  static Camera* main();
};

}  // namespace engine
