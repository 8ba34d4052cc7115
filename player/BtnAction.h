#pragma once
// The hero's action button: jump and shoot. One button may do both.
#include "engine/core/Behaviour.h"

class BtnAction : public engine::Behaviour {
 public:
  bool isJump = false;
  bool isShoot = false;
  bool pressed = false;

  // Bound to the button's press and release (pointer or key).
  void OnDown();
  void OnUp();

 private:
  void Shoot();
};
