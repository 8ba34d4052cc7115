#pragma once
// The walking mushroom: it rises out of its block, then walks toward -x,
// turns at walls (not at bonus blocks) and makes the hero big when he takes it.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class RigidBody;
}

class Mush : public engine::Behaviour {
 public:
  static constexpr float RISE = 1.8f;
  static constexpr float RISE_SPEED = 0.2f;
  static constexpr float WALK_SPEED = 1.5f;
  int layerMap = 0;
  engine::Vec3 vCurrentPos, vDes;
  engine::Ref<engine::GameObject> groundCheck;
  float flip = 1;
  int x = -1;
  bool isBeginMove = false, isOutOfBlock = false;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void HideMush();

 private:
  engine::RigidBody* Body() const;
  void LeaveBlock();
};
