/*
 * Moves one platform in the way its type selects and drops it when it is a falling one. Start
 * records the resting position and prepares the body. The collision callbacks only note the hero's
 * landing and parting, while LateUpdate does the moving, counts down to the fall and puts the
 * platform to sleep away from the hero. Once fell_ is set, the vertical motion and the countdown
 * stop and physics moves the body.
 */
#include "world/MovingPlatform.h"

#include <algorithm>

#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "world/PlatformRide.h"

using namespace engine;

namespace {
constexpr int SKY_SECRET_AREA = 4;
bool InSky() { return GameData::inSecretMap && GameData::typeUnderMap == SKY_SECRET_AREA; }
}  // namespace

void MovingPlatform::Start() {
  vCurrentPos = transform()->position();
  player_ = PlatformRide::FindHero();
  body_ = GetComponent<RigidBody>();
  switch (typePlaform) {
    case platform_vertical:
      desPosY = vCurrentPos + Vec3{0, RISE, 0};
      speed = Random::Range(MIN_SPEED, MAX_SPEED);
      break;
    case platform_gravity:
      isFalling = true;
      // Kinematic holds the platform against gravity until the countdown in LateUpdate makes it
      // Dynamic.
      if (RigidBody* b = body_.get()) b->bodyType = BodyType::Kinematic;
      break;
    case platform_horizontal:
      lstPosLeft = {vCurrentPos, Vec3{posX, vCurrentPos.y, 0}};
      if (RigidBody* b = body_.get(); b && GameData::typeUnderMap != SKY_SECRET_AREA)
        b->bodyType = BodyType::Kinematic;
      break;
  }
}

void MovingPlatform::LateUpdate() {
  // Comes before the early returns below, so a hero whose contact lapsed is let go even when the
  // platform is about to sleep.
  if (GameObject* left = touch_.Lapsed(transform()); left && typePlaform == platform_vertical)
    PlatformRide::Release(left->transform(), transform());
  Transform* hero = player_.get();
  if (!hero) hero = (player_ = PlatformRide::FindHero()).get();
  if (!hero) return;
  Transform* t = transform();
  if (PlatformRide::DistanceX(hero, t) >= WAKE_RANGE) {
    // The difference is signed: only a platform to the hero's left is switched off, while one
    // still ahead of him just waits.
    if (hero->position().x - t->position().x > CULL_BEHIND && !GameData::inSecretMap)
      PlatformRide::Deactivate(gameObject());
    return;
  }
  if (typePlaform == platform_horizontal) {
    if (InSky()) {
      if (PlatformRide::DistanceX(hero, t) <= SKY_RANGE)
        t->SetPosition(t->position() + Vec3{SKY_DRIFT * Time::deltaTime, 0, 0});
    } else {
      MoveHorizontal();
    }
  }
  if (typePlaform == platform_vertical && !fell_) {
    Vec3 p = t->position();
    // The direction is chosen before the step, so an overshoot of a frame is turned back in the
    // next one. Starting at y 2 the top is 6; at 6.02 the platform heads down.
    if (p.y >= desPosY.y) isMoveUp = false;
    else if (p.y <= vCurrentPos.y) isMoveUp = true;
    p.y += (isMoveUp ? speed : -speed) * Time::deltaTime;
    t->SetPosition(p);
  }
  // isStay is not cleared when the hero leaves, so one touch is enough to bring the platform down.
  // The countdown does pause while he is out of wake range.
  if (isStay && !fell_) {
    timeCountDown += Time::deltaTime;
    if (timeCountDown >= FALL_DELAY) {
      fell_ = true;
      // The hero is detached before the body turns Dynamic, so he does not fall as the platform's
      // child.
      PlatformRide::ReleaseCarried(t);
      if (RigidBody* b = body_.get()) {
        b->bodyType = BodyType::Dynamic;
        b->gravityScale = FALL_GRAVITY;
      }
    }
  }
}

// Moves by the frame time, so the platform keeps its pace on any display and
// stands still while the game is paused.
void MovingPlatform::MoveHorizontal() {
  if (isFalling || lstPosLeft.empty()) return;
  indexL = std::clamp(indexL, 0, int(lstPosLeft.size()) - 1);
  Transform* t = transform();
  Vec3 to = lstPosLeft[indexL];
  // The far point was stored with z 0. Taking the platform's own z keeps its depth and lets the
  // distance below reach exactly zero.
  to.z = t->position().z;
  Vec3 p = Vec3::MoveTowards(t->position(), to, PATH_SPEED * Time::deltaTime);
  t->SetPosition(p);
  if (Vec3::Distance(p, to) == 0) {
    if (++indexL >= int(lstPosLeft.size())) {
      // With points A and B, arriving at B turns the list into B, A. Index 0 is then the point
      // just reached, which takes one frame to pass before the way back to A.
      std::reverse(lstPosLeft.begin(), lstPosLeft.end());
      indexL = 0;
    }
  }
}

void MovingPlatform::OnCollisionEnter(const Collision& c) {
  // Enter is called for the hero alone and is true for his first collider only, so a second one
  // does not repeat the landing.
  if (!PlatformRide::IsHero(c.gameObject) || !touch_.Enter()) return;
  if (isFalling) isStay = true;
  if (typePlaform == platform_vertical && !fell_) PlatformRide::Carry(c.gameObject->transform(), transform());
}

void MovingPlatform::OnCollisionExit(const Collision& c) {
  if (!PlatformRide::IsHero(c.gameObject) || !touch_.Exit(c.gameObject, transform())) return;
  if (typePlaform == platform_vertical) PlatformRide::Release(c.gameObject->transform(), transform());
}
