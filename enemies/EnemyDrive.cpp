/*
 * Drives the body of a running enemy near a living hero, rewriting a swimmer's velocity every step
 * and a jumper's only at takeoff.
 */
#include "enemies/EnemyDrive.h"

#include <cmath>

#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

void EnemyDrive::Start() { enemy = GetComponent<Enemy>(); }

void EnemyDrive::FixedUpdate() {
  Enemy* e = enemy.get();
  TamsoPlayerController* hero = TamsoPlayerController::Instance;
  RigidBody* b = e ? e->rig.get() : nullptr;
  if (!e || !b || !hero || e->enemyState != Enemy::ENEMY_STATE::RUNNING || hero->IsDead()) return;
  const Vec3 p = transform()->position();
  if (std::fabs(hero->transform()->position().x - p.x) > Enemy::WAKE_DISTANCE) return;
  if (mode == Mode::Swim) {
    b->SetVelocity({e->flip > 0 ? -e->fishSpeed() : e->fishSpeed(), 0});
    return;
  }
  // Counts only while awake, airborne time included: with hopEvery 1.6 the first hop comes no
  // sooner than 1.6 seconds after waking.
  sinceHop += Time::deltaTime;
  Transform* foot = transform()->Find("Foot");
  const Vec3 f = foot ? foot->position() : p;
  // With Foot 0.35 below the position the probe ends 0.40 below it, just past feet at 0.33.
  const bool onGround = Physics::Linecast({p.x, p.y}, {f.x, f.y - 0.05f}, e->lmMap).has_value();
  if (onGround && sinceHop >= hopEvery) {
    b->SetVelocity({0, hopSpeed});
    sinceHop = 0;
  }
}
