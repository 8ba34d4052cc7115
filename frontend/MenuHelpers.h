#pragma once
// The front end's small companions: the badges on the daily and free-gift
// buttons, the coming-soon panel, the processing dots, a list emptied when
// hidden, the canvas scaler (nothing to do here) and a swipe pager.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
class Transform;
class Camera;
}  // namespace engine

class Notify : public engine::Behaviour {
 public:
  static inline Notify* instance = nullptr;
  engine::Ref<engine::GameObject> objNotiDaily, objNotiFreeGift;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // Videos of one free-gift cycle after which its badge goes.
  static constexpr int FREE_GIFT_BADGE_VIDEOS = 5;
};

class ComingSoon : public engine::Behaviour {
 public:
  void ShowComingsoon();

 private:
  engine::Routine HideLater(engine::GameObject* panel);
};

class AnimTextProcessing : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txtProcess;
  std::string strProcess = "Processing";
  std::string strDot = ".";
  int count = 0;
  void OnEnable() override;

 private:
  engine::Routine Dots();
};

class ClearContent : public engine::Behaviour {
 public:
  void OnDisable() override;
};

class CanvasScale : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> mCamera;
};

// Lays its pages out in a row with an indicator under each, follows a drag,
// and on release moves one page on or back when the drag was long enough,
// gliding to the page by a tenth of the way each frame.
class ScrollViewScript : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Transform>> pages;
  std::vector<engine::Ref<engine::GameObject>> indicators;
  float pageWidth = 1280;
  float minDistanceToScroll = 100;
  int current = 0;

  void Start() override;
  void Update() override;
  // The pointer's drag, in canvas units (tests and the input path).
  void BeginDrag(float x);
  void Drag(float x);
  void EndDrag(float x);
  float offset() const { return offset_; }

 private:
  void Layout();
  float offset_ = 0;
  float dragStart_ = 0, dragOffset_ = 0;
  bool dragging_ = false;
};
