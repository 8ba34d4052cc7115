#pragma once
// The flyer's companion beside its Enemy: flies up and down or left and
// right while the hero is near, and runs the bird's own death. Eggs and the
// other birds' ways come with the small creatures.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine
class Enemy;

class Bird : public engine::Behaviour {
 public:
  enum TypeEnemy { BIRD = 0, BEE = 1 };
  enum MOVE_DIR { UP_DOWN = 0, LEFT_RIGHT = 1, NORMAL = 2 };

  static constexpr float WAKE_DISTANCE = 10;
  static constexpr float FLIGHT_HEIGHT = 2;

  TypeEnemy type = BIRD;
  float speed = 1;
  MOVE_DIR moveDir = UP_DOWN;
  float posX = 3;  // length of the left-right flight
  bool isSpider = false;
  bool isInGround = false;
  bool isDie = false;

  void Start() override;
  void Update() override;

  // A hit: +100, one hit off the Enemy, falls heavily, stops flying; dies
  // when no hits are left.
  void SpiderHurt();
  // The bird's death, once: "die", the fade, layer 0, untagged, gone 0.5 s later.
  void SpiderDie();

 private:
  void Fly();

  engine::Vec3 vCurrentPos;
  float desPosY = 0, desPosX = 0;
  bool isMoveUp = true, isMoveLeft = true;
  bool died_ = false;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::RigidBody> rb;
  engine::Ref<Enemy> enemy;
};
