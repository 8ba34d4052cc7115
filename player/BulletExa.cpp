/*
 * Moves the straight bullet and the boomerang frame by frame through their transforms; both stand
 * still while `pause` is set.
 */
#include "player/BulletExa.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "player/Boomerang.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

void BulletExa::Update() {
  if (pause) return;
  // At speed 1 and a unit dir this is 10 units a second; dir is not normalized, so a longer one
  // flies faster.
  const float d = Time::deltaTime * speed * 10;
  transform()->SetPosition(transform()->position() + Vec3{dir.x * d, dir.y * d, 0});
  if (Transform* s = Sprite.get()) s->Rotate({dir.x, dir.y, 0});
}

void Boomerang::OnEnable() {
  pause = false;
  check = false;
  if (Transform* b = boomerang.get()) b->gameObject()->SetActive(true);
}

// Resets the flight, but `check` is cleared only in OnEnable, so a new throw needs both.
void Boomerang::Shoot(Vec2 d) {
  _distance = 0;
  back = false;
  SetEnabled(true);
  dir = d;
}

void Boomerang::Update() {
  if (pause) return;
  Transform* t = boomerang ? boomerang.get() : transform();
  const float d = Time::deltaTime * speed;
  TamsoPlayerController* hero = TamsoPlayerController::Instance;
  if (!back) {
    Vec2 n = dir.Normalized();
    t->SetPosition(t->position() + Vec3{n.x * d, n.y * d, 0});
    _distance += d;
    if (_distance >= distance) back = true;
    return;
  }
  if (!hero) return;
  // The way back is aimed once, at the hero's position when it begins, and does not follow him
  // afterwards.
  if (!check) {
    check = true;
    Vec3 to = hero->transform()->position() - t->position();
    dir = Vec2{to.x, to.y}.Normalized();
  }
  t->SetPosition(t->position() + Vec3{dir.x * d * 0.9f, dir.y * d * 0.9f, 0});
  _distance -= d;
  // Only the horizontal gap counts, so the boomerang also ends when passing above or below the
  // hero.
  float dx = hero->transform()->position().x - t->position().x;
  if (dx < 0.1f && dx > -0.1f) gameObject()->SetActive(false);
}
