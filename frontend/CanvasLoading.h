#pragma once
// The loading screen's set-up: its background picture and the seasonal hat.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

class CanvasLoading : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> imgBG;
  std::string sptire;  // the background picture
  engine::Ref<engine::GameObject> objHat;

  void Start() override;
};

// The little enemy walking back and forth across the loading screen.
#include <vector>

#include "engine/core/Math.h"

class LoadingEnemy : public engine::Behaviour {
 public:
  float posX = 0;  // the x of the far turning point
  std::vector<engine::Vec3> lstPosLeft;
  int indexL = 0;
  static constexpr float SPEED = 80;  // units per second

  void Start() override;
  void Update() override;

 private:
  // On the loading screen the enemy is a UI element, whose place on the canvas
  // is its layout's anchored position; elsewhere it is the transform's.
  engine::Vec3 LocalPosition() const;
  void SetLocalPosition(const engine::Vec3& p);
  engine::Vec3 curPos_;
};
