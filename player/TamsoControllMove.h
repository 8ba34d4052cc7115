#pragma once
// One on-screen hold button of the hero: left, right or down. While held its
// press action runs every frame (the run is re-applied, the sit retried);
// its step runs after the hero's, so a held run keeps its speed in a jump.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class TamsoPlayerController;

class TamsoControllMove : public engine::Behaviour {
 public:
  enum TypeControll { left = 0, right = 1, down = 2 };
  // Runs after the hero's own step.
  static constexpr int EXECUTION_ORDER = 100;

  using BtnActionControll = std::function<void()>;
  using CancelActionControll = std::function<void()>;

  int type = left;
  bool check = false;  // held
  float dirX = 0;
  engine::Ref<TamsoPlayerController> Instance;
  std::vector<BtnActionControll> btnActionControll;        // press
  std::vector<CancelActionControll> cancelActionControll;  // release

  TamsoControllMove();
  void Start() override;
  void Update() override;

  // Bound to the button's press and release (pointer or key).
  void Move();
  void Exit();

 private:
  void Bind();
  void RunAction(float dir);
  bool bound_ = false;
};
