#pragma once
// The level's control layer: the hold buttons left, right and down, the jump
// and shoot buttons, and their pressed images. Touch (every finger on its
// own), the mouse, the desktop keys (arrows, Space or Z to jump, X to shoot)
// and the input script all end in the same Press and Release calls.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class BtnAction;
class TamsoControllMove;

class TamsoControls : public engine::Behaviour {
 public:
  enum class Button { Left, Right, Down, Jump, Shoot };
  // Keys and scripts act before the hero's step, as a touch does.
  static constexpr int EXECUTION_ORDER = -50;

  static inline TamsoControls* Instance = nullptr;

  engine::Ref<TamsoControllMove> left, right, down;
  engine::Ref<BtnAction> jump, shoot;
  // The pressed images, handed to the HUD.
  engine::Ref<engine::GameObject> imgLeft, imgRight, imgDown, imgJump, imgShoot;

  TamsoControls();
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void Press(Button b);
  void Release(Button b);
  bool IsHeld(Button b) const { return held_[int(b)] > 0; }

  // "left", "right", "down", "jump", "shoot"; false for any other name.
  static bool ParseButton(std::string_view name, Button& out);

 private:
  void HandOverImages();
  int held_[5] = {0, 0, 0, 0, 0};
};
