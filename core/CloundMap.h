#pragma once
// The hero's sky secret area. A balloon carries him up; once he is high
// enough the flight hands over here and he arrives on the clouds. Touching
// the area's exit pipe (tagged "trunkExit") brings him back behind a fade to
// the return point of the main level.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
class RigidBody;
}  // namespace engine

class CloundMap : public engine::Behaviour {
 public:
  static constexpr float EXIT_FADE_END = 2.0f, EXIT_LEAVE = 0.9f, EXIT_LAND = 1.0f;

  engine::Ref<engine::RigidBody> rig2d;
  float curGravity = 1;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::GameObject> imgClound;  // the cloud picture that carries the hero

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // The flight's end: the hero arrives in the sky area.
  void MoveToSecretMap();
  // Back to the main level by the area's exit.
  void ExitFromSecretMap();

 private:
  bool exiting_ = false;
};
