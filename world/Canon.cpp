/*
 * Links a timer to the shooting animation: Update raises isShoot and passes it to the animator,
 * and the animation's event calls InitBullet, which lowers it again. The shot thus leaves when the
 * animation reaches its event, not when the timer runs out.
 */
#include "world/Canon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "world/Trap.h"

using namespace engine;

void Canon::Awake() {
  if (!anim) anim = GetComponent<Animator>();
  if (Animator* a = anim.get()) a->RegisterEvent("InitBullet", [this] { InitBullet(); }, this);
}

void Canon::Update() {
  if (Trap::HeroDistanceX(transform()) < NEAR_HERO) {
    timeShootAgain += Time::deltaTime;
    if (timeShootAgain >= PERIOD) {
      isShoot = true;
      timeShootAgain = 0;
    }
  }
  if (Animator* a = anim.get()) a->SetBool("isShoot", isShoot);
}

void Canon::InitBullet() {
  // Cleared before the template check, so a cannon without one doesn't stay in its shooting state.
  isShoot = false;
  if (!gBulletPre) {
    if (reported_) return;
    reported_ = true;
    Log::Error("cannon '" + gameObject()->name + "' has no shot template");
    return;
  }
  Transform* muzzle = gBullet ? gBullet.get() : transform();
  if (GameObject* shot = Instantiate(gBulletPre, muzzle->position())) Destroy(shot, SHOT_LIFE);
}
