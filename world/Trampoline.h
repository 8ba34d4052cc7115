#pragma once
// The trampoline: five short lines above the pad look for the hero while the
// camera is near; while one meets him the pad presses, and the press
// animation's "PlayerJumpHeight" event launches him upward.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

class Trampoline : public engine::Behaviour {
 public:
  static constexpr float PROBE_HEIGHT = 0.35f;
  static constexpr float WAKE_RANGE = 5;  // from the main camera

  int lmPlayer = 0;
  engine::Ref<engine::Animator> anim;
  bool isMid = false, isRight = false, isLeft = false, isRight1 = false, isLeft1 = false;

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  // The press animation's event.
  void PlayerJumpHeight();
};
