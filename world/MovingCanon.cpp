/*
 * Keeps a barrel turned along the line to a target and launches shots at that target. Start picks
 * a target only if none was set, and Update then aims, runs the reload timer and calls Shoot.
 * Shoot works out its own direction from the spawn point, so a shot does not depend on the
 * barrel's angle.
 */
#include "world/MovingCanon.h"

#include <cmath>

#include "core/GameController.h"
#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "player/TamsoPlayerController.h"
#include "world/ShotLife.h"
#include "world/Trap.h"

using namespace engine;

void MovingCanon::Start() {
  if (trTarget) return;
  if (GameController* gc = GameController::Instance) trTarget = gc->gPlayer.get();
  if (!trTarget && TamsoPlayerController::Instance) trTarget = TamsoPlayerController::Instance->transform();
}

void MovingCanon::Update() {
  Transform* target = trTarget.get();
  Transform* barrel = gGunBarrel ? gGunBarrel.get() : transform();
  if (target) {
    Vec3 b = barrel->position(), t = target->position();
    // Points from the target back to the barrel, so a target straight to the left gives 0 degrees:
    // the barrel's unrotated pose faces left.
    vTargetAngel = {b.x - t.x, b.y - t.y, 0};
    rotation_z = std::atan2(vTargetAngel.y, vTargetAngel.x) * 57.29578f;
    barrel->SetEulerAngles({0, 0, rotation_z});
  }
  // Out of range the timer keeps its value, so a half-finished reload resumes when the hero
  // returns.
  if (Trap::HeroDistanceX(transform()) < NEAR_HERO) {
    timeShootAgain += Time::deltaTime;
    if (timeShootAgain >= timeToShoot) {
      isShoot = true;
      timeShootAgain = 0;
      Shoot();
    }
  }
  if (Input::GetKeyDown(Key::Space)) Shoot();
}

void MovingCanon::Shoot() {
  isShoot = false;
  Transform* target = trTarget.get();
  if (!gBullet_ || !target) {
    // A missing template is logged once, not at every attempt.
    if (!gBullet_ && !reported_) {
      reported_ = true;
      Log::Error("moving cannon '" + gameObject()->name + "' has no shot template");
    }
    return;
  }
  Vec3 from = posSpawn ? posSpawn->position() : transform()->position();
  Vec3 to = target->position();
  Vec2 d{to.x - from.x, to.y - from.y};
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  // Unit length makes the push equal at any distance: an offset of (-3, 4) has length 5, giving
  // (-0.6, 0.8) and a force of (-150, 200). A target exactly on the spawn point would divide by
  // zero, so the shot goes left.
  Vec2 dir = len > 0 ? Vec2{d.x / len, d.y / len} : Vec2{-1, 0};
  GameObject* shot = Instantiate(gBullet_, from);
  if (!shot) return;
  shot->transform()->SetEulerAngles({0, 0, std::atan2(dir.y, dir.x) * 57.29578f});
  shot->AddComponent<ShotLife>();
  // A spent shot only hides; it is cleared away once it can no longer fly.
  Destroy(shot, ShotLife::LIFE + 1);
  if (auto* body = shot->GetComponent<RigidBody>()) body->AddForce({dir.x * SHOT_FORCE, dir.y * SHOT_FORCE});
}
