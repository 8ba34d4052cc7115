#pragma once
// The hero's run operations for buttons and the keyboard test, above all
// MoveCancel, which stops his steering.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class RigidBody;
}
class TamsoPlayerController;

class TestControllEditor : public engine::Behaviour {
 public:
  // The level scene's copy; set when it wakes, cleared when it goes.
  static inline TestControllEditor* Instance = nullptr;

  engine::Ref<TamsoPlayerController> player;
  engine::Ref<engine::RigidBody> rigid;
  float moveX = 0, moveY = 0;
  bool isHold = false, isMoveLeft = false, isMoveRight = false;
  bool checkTestControll = false;  // keyboard steering active

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // State NORMAL, horizontal speed 0; with an animator "speed" 0 and
  // "hasSitdown" false. Nothing while the hero is dead: he stays dead.
  void MoveCancel();
  void MoveLeft();
  void MoveRight();
  void HoldDown();
  void HoldCancel();
  // Keyboard steering for testing: arrows steer, down tries the pipe.
  void KeyboardTest();
  // Negates the hero's horizontal scale and keeps its sign in _strMinus.
  void Flip(bool flip);

 private:
  TamsoPlayerController* Hero();
  void Run(float dir);
};
