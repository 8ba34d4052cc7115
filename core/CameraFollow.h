#pragma once
// The level camera, on the main camera object. It follows the hero to the
// right and never back, stops short of the level's right limit, frames the
// boss arena and the secret areas, and shakes on request. Its two edge boxes
// (children tagged "CameraBorder") ride along at the screen's left and right.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class BoxCollider;
class Camera;
class Transform;
}  // namespace engine
class MapHidden;
class PlayerDie;
class TamsoPlayerController;

class CameraFollow : public engine::Behaviour {
 public:
  // Set when the camera wakes, cleared when it goes.
  static inline CameraFollow* Instance = nullptr;

  // Screens this narrow (width / height) or narrower get the smaller view.
  static constexpr float NARROW_ASPECT = 1.4f;
  static constexpr float NARROW_SIZE = 4.8f;
  // One shake step per frame counts this much toward the shake's duration.
  static constexpr float SHAKE_STEP = 0.02f;

  float xXX = 6.2f;  // distance kept between the camera and the level's right limit
  engine::Vec2 maxXAndY, minXAndY;  // maxXAndY.x is the finish limit while GameData::minX is 0
  float smoothTimeY = 0.05f, smoothTimeX = 0.05f;
  engine::Ref<engine::Transform> boxLeft, boxRight;  // the edge boxes
  engine::Ref<engine::Transform> player;              // the hero; taken from the hero singleton when unset
  bool checkMove = false;  // the camera has moved to follow (the hero clears it when he stops)
  engine::Ref<PlayerDie> playerDie;  // no following while it reports `die`
  bool stop = false;                 // no following while set

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Closes the arena: the camera glides over 1 s so that its left edge is at
  // pos.x, then the right edge box comes back as a solid wall.
  void SetCamMeetBoss(engine::Vec2 pos);
  // Clamps the stored target between the camera's x and the finish limit;
  // the view does not change.
  void SetCamFinish();
  // Frames the secret area the hero is entering (or the level's, after a revive).
  void SetCameraHiddenMap();
  // A routine for the caller to start: jitters the camera for duration / 0.02
  // frames (whatever the frame rate) and puts it back exactly where it was.
  engine::Routine Shake(float duration, float magnitude);
  // Runs Shake on the camera itself, so it always finishes even if the caller
  // goes away; a shake already running is replaced and keeps its start.
  void StartShake(float duration, float magnitude);

  float GetWidth() const { return width; }
  float GetPosX() const { return posX; }
  float GetCurPosY() const { return curPosY; }
  bool IsHidden() const { return hidden; }

 private:
  engine::Camera* MainCamera() const;
  void ApplyAspectRule();
  void PlaceEdgeBoxes();
  void ComputeWidth();
  void TakeHero();

  engine::Vec2 velocity;  // smoothing state of posX
  float curPosY = 0;      // the camera's height at start, kept for the level
  engine::Ref<TamsoPlayerController> controller;
  engine::Ref<MapHidden> mapHidden;
  float width = 0;  // view width in world units
  bool hidden = false;  // the level's secret area is of kind HIDDEN_MAP
  engine::Ref<engine::BoxCollider> boxR;
  float posX = 0;

  // Shake bookkeeping: the position a running shake returns to.
  bool shaking_ = false;
  engine::Vec3 shakeStart_;
  int lastShakeFrame_ = -1000;
  engine::RoutineHandle shakeRoutine_;
};
