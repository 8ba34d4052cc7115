#pragma once
// The hero's movement controller (stand-in until the hero lands): the state,
// the flags and the calls the rest of the game makes on the hero.
#include "engine/core/Behaviour.h"

class TamsoPlayerController : public engine::Behaviour {
 public:
  enum PlayerState { NORMAL = 0, MOVE_LEFT = 1, MOVE_RIGHT = 2, SIT_DOWN = 3, MOVE_TO_CASTE = 4, MOVE_DOWN = 5, DIE = 6 };

  static inline TamsoPlayerController* Instance = nullptr;

  PlayerState state = NORMAL;
  bool immotal = false;     // invincible
  bool isAutoMove = false;  // walking to the castle
  bool isGrounded = false;
  bool isSit = false;
  float curGravity = 1;  // the hero's normal gravity scale

  void Awake() override;
  void OnDestroy() override;

  void JumpEnemy();
  void JumpEnemyStone();
  void JumpTrampoline();
  void DeActiveShield();
};
