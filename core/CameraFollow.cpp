/*
 * Sizes the view from the screen's aspect, then sets the camera straight to the hero's x in Update
 * once a chain of guards lets it through. Awake fixes the view size first, because the edge boxes
 * and the stored width are computed from it. Missing hero references are looked up again in
 * Update. The boss arena and areas of kind HIDDEN_MAP take the camera over by setting `stop`,
 * which ends the following. Shaking works on the local position, and overlapping runs share their
 * start through member fields.
 */
#include "core/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "core/Constants.h"
#include "core/GameData.h"
#include "core/MapHidden.h"
#include "core/SceneSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

namespace {

// Clamp that stays defined when the bounds are the wrong way round: below lo
// gives lo, otherwise anything above hi gives hi.
float ClampOrdered(float v, float lo, float hi) {
  // The lower bound is tested first: with lo 10 and hi 5, 7 gives 10 and 12 gives 5.
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

// A critically damped step from current toward target.
float SmoothStepToward(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below finite when the smoothing time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  if (dt <= 0) return current;
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // A rational approximation of exp(-x). With smoothTime 0.05 and dt 0.02, omega is 40 and x is
  // 0.8, which gives about 0.449.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

// How many shake steps a duration takes: the steps k = 0, 1, ... with
// k * SHAKE_STEP below the duration (a small tolerance keeps 0.2 at 10).
int ShakeSteps(float duration) {
  // Written as a negation so that NaN also gives no steps.
  if (!(duration > 0)) return 0;
  float steps = std::ceil(duration / CameraFollow::SHAKE_STEP - 1e-3f);
  // The cap comes before the cast, since converting a float too large for int is undefined.
  return int(std::min(steps, 1.0e6f));
}

}  // namespace

Camera* CameraFollow::MainCamera() const {
  if (auto* own = gameObject()->GetComponent<Camera>()) return own;
  return Camera::main();
}

void CameraFollow::Awake() {
  ApplyAspectRule();
  GameData::curMinX = transform()->position().x;
  GameData::curPosMinX = transform()->position().x;
  SceneSingleton::Set(this, Instance, "CameraFollow");
  PlaceEdgeBoxes();
  ComputeWidth();
}

void CameraFollow::OnDestroy() {
  SceneSingleton::Clear(this, Instance);
}

void CameraFollow::ApplyAspectRule() {
  Camera* cam = MainCamera();
  if (!cam) {
    Log::ErrorOnce("CameraFollow: no camera on '" + gameObject()->name + "' and no main camera; the view keeps its size");
    return;
  }
  // A 4:3 screen (1.33) gets the smaller view, while 16:9 (1.78) keeps the camera's own size.
  if (Screen::aspect() <= NARROW_ASPECT) cam->orthographicSize = NARROW_SIZE;
}

void CameraFollow::ComputeWidth() {
  Camera* cam = MainCamera();
  float size = cam ? cam->orthographicSize : NARROW_SIZE;
  // The orthographic size is half the view height, so size 4.8 at 4:3 gives a width of 12.8.
  width = 2 * size * Screen::aspect();
}

void CameraFollow::PlaceEdgeBoxes() {
  Camera* cam = MainCamera();
  Vec3 c = transform()->position();
  float size = cam ? cam->orthographicSize : NARROW_SIZE;
  float halfW = size * Screen::aspect();
  // The screen's top corners in world space.
  Vec3 topLeft{c.x - halfW, c.y + size, c.z};
  Vec3 topRight{c.x + halfW, c.y + size, c.z};
  if (cam) {
    // Screen y counts up from the bottom, so Screen::height is the top edge.
    topLeft = cam->ScreenToWorldPoint({0, float(Screen::height), 0});
    topRight = cam->ScreenToWorldPoint({float(Screen::width), float(Screen::height), 0});
  }
  if (Transform* left = boxLeft.get()) {
    Vec3 p = left->position();
    left->SetPosition({topLeft.x - 0.5f, topLeft.y, p.z});
  }
  if (Transform* right = boxRight.get()) {
    Vec3 p = right->position();
    right->SetPosition({topRight.x + 0.2f, topRight.y, p.z});
    // SetCamMeetBoss works on this collider; without a right box it stays unset and the arena gets
    // no wall.
    boxR = right->gameObject()->GetComponent<BoxCollider>();
  }
}

// Each reference is filled on its own and only while empty, so repeated calls are harmless to
// those already found.
void CameraFollow::TakeHero() {
  if (!player && TamsoPlayerController::Instance) player = TamsoPlayerController::Instance->transform();
  Transform* hero = player.get();
  if (!hero) return;
  if (!controller) controller = hero->gameObject()->GetComponent<TamsoPlayerController>();
  if (!playerDie) {
    PlayerDie* die = hero->gameObject()->GetComponent<PlayerDie>();
    playerDie = die ? die : PlayerDie::Instance;
  }
  if (!mapHidden) mapHidden = hero->gameObject()->GetComponent<MapHidden>();
}

void CameraFollow::Start() {
  TakeHero();
  // Update writes this height back on every follow step, so the view does not rise with a jump.
  curPosY = transform()->position().y;
  ComputeWidth();
  hidden = GameData::typeUnderMap == Constants::HIDDEN_MAP;
  float camX = transform()->position().x;
  float heroX = player ? player->position().x : camX;
  posX = SmoothStepToward(camX, heroX, velocity.x, smoothTimeX, Time::deltaTime);
}

void CameraFollow::Update() {
  if (!player || !controller || !playerDie) TakeHero();
  Transform* hero = player.get();
  if (!hero) return;
  if (PlayerDie* die = playerDie.get(); die && die->die) return;
  if (stop) return;
  Vec3 cam = transform()->position();
  // The right edge already lies more than a unit past the level's limit.
  if (GameData::maxX - cam.x - width / 2 < -1) return;
  if (TamsoPlayerController* c = controller.get(); c && c->isAutoMove) return;

  float heroX = hero->position().x;
  if (heroX <= cam.x) return;  // never back
  // With maxX 100 and xXX 6.2, following ends once the camera is past 93.8. The test reads the
  // camera's x before the step, not the hero's.
  if (cam.x > GameData::maxX - xXX) return;
  if (MapHidden* m = mapHidden.get(); m && m->check) return;
  if (hidden && GameData::inSecretMap) return;

  checkMove = true;
  transform()->SetPosition({heroX, curPosY, cam.z});
}

void CameraFollow::SetCamMeetBoss(Vec2 pos) {
  if (BoxCollider* box = boxR.get()) box->SetEnabled(false);
  stop = true;
  Ref<BoxCollider> box = boxR;
  // The target is the view's centre: for pos.x 50 and a width of 16 the camera glides to 58. The
  // callback holds a Ref to the box, so a box destroyed during the glide is skipped.
  Tween::MoveX(transform(), pos.x + width / 2, 1.0f)->OnComplete([box] {
    if (BoxCollider* b = box.get()) {
      b->isTrigger = false;
      b->SetEnabled(true);
    }
  });
}

void CameraFollow::SetCamFinish() {
  float camX = transform()->position().x;
  float limit = GameData::minX != 0 ? GameData::minX - xXX : maxXAndY.x;
  // If the camera is already past the limit, a stored target left of the camera becomes the
  // camera's x.
  posX = ClampOrdered(posX, camX, limit);
}

void CameraFollow::SetCameraHiddenMap() {
  // Called before the first frame (a revive into the area) the kind is read now.
  if (!started()) hidden = GameData::typeUnderMap == Constants::HIDDEN_MAP;
  Vec3 p = transform()->position();
  if (hidden) {
    // Without this, Update would pull the view off the area's centre to follow the hero.
    stop = true;
    if (GameObject* centre = GameObject::FindWithTag("posCenterHiddenMap")) {
      p.x = centre->transform()->position().x;
      transform()->SetPosition(p);
    }
  } else {
    p.x = GameData::fallDownPos.x + 4;
    transform()->SetPosition(p);
  }
}

Routine CameraFollow::Shake(float duration, float magnitude) {
  Ref<CameraFollow> self(this);
  // A shake that starts while another one runs returns to the first one's start.
  bool another = shaking_ && Time::frameCount - lastShakeFrame_ <= 1;
  Vec3 start = another ? shakeStart_ : transform()->localPosition();
  shaking_ = true;
  shakeStart_ = start;
  int steps = ShakeSteps(duration);
  for (int i = 0; i < steps; ++i) {
    Vec3 p = transform()->localPosition();
    // Each step adds to the current position, so the view wanders; only the reset after the loop
    // undoes the sum.
    p.x += Random::Range(-0.09f, 0.08f) * magnitude;
    p.y += Random::Range(-0.15f, 0.1f) * magnitude;
    p.z = start.z;
    transform()->SetLocalPosition(p);
    lastShakeFrame_ = Time::frameCount;
    co_await WaitForNextFrame{};
    if (!self) co_return;  // the camera went away meanwhile
  }
  transform()->SetLocalPosition(start);
  shaking_ = false;
}

void CameraFollow::StartShake(float duration, float magnitude) {
  // Stopping the old run skips its reset, so the new run takes over the old start position through
  // shakeStart_.
  if (shakeRoutine_) StopRoutine(shakeRoutine_);
  shakeRoutine_ = StartRoutine(Shake(duration, magnitude));
}
