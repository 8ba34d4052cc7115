#pragma once
// A platform that moves on its own: up and down (vertical), down once the
// hero lands on it (gravity), or back and forth to a far x (horizontal). It
// switches itself off far behind the hero. A vertical platform carries the
// hero; any falling platform drops 0.35 s after he touches it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "world/PlatformRide.h"

namespace engine {
class RigidBody;
}

class MovingPlatform : public engine::Behaviour {
 public:
  enum TypePlaform { platform_vertical = 0, platform_gravity = 1, platform_horizontal = 2 };
  static constexpr float RISE = 4;             // a vertical platform's travel
  static constexpr float MIN_SPEED = 1.5f, MAX_SPEED = 2;
  // The horizontal path's pace: 0.025 units a frame at 60 frames a second.
  static constexpr float PATH_SPEED = 1.5f;
  static constexpr float SKY_DRIFT = 1.5f;     // in the sky secret area
  static constexpr float SKY_RANGE = 8;
  static constexpr float WAKE_RANGE = 10;      // nothing happens farther from the hero
  static constexpr float CULL_BEHIND = 8;
  static constexpr float FALL_DELAY = 0.35f;
  static constexpr float FALL_GRAVITY = 2;

  TypePlaform typePlaform = platform_vertical;
  bool isFalling = false;
  float posX = 0;
  float speed = 0.5f;
  engine::Vec3 vCurrentPos;
  engine::Vec3 desPosY;
  bool isMoveUp = true;
  std::vector<engine::Vec3> lstPosLeft;
  int indexL = 0;
  bool isStay = false;
  float timeCountDown = 0;

  void Start() override;
  void LateUpdate() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnCollisionExit(const engine::Collision& c) override;

 private:
  void MoveHorizontal();
  engine::Ref<engine::Transform> player_;
  engine::Ref<engine::RigidBody> body_;
  bool fell_ = false;
  PlatformRide::HeroTouch touch_;
};
