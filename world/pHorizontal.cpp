/*
 * Moves a platform between two limits by setting the sign of its motion, and keeps the hero's
 * contact up to date. Start fixes the centre and the direction, so later changes to typeMove do
 * not turn the platform properly. Update releases a lapsed hero before it tests the range, so he
 * is let go even while the platform rests.
 */
#include "world/pHorizontal.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/core/Time.h"

using namespace engine;

void pHorizontal::Start() {
  player_ = PlatformRide::FindHero();
  vCurrentPos = transform()->position();
  startRound = issRound;
  direct = typeMove == left ? Vec2{-1, 0} : Vec2{1, 0};
  if (typeMove == none) speedMove = 0;
}

void pHorizontal::Update() {
  if (GameObject* left = touch_.Lapsed(transform())) PlatformRide::Release(left->transform(), transform());
  Transform* hero = player_.get();
  if (!hero) hero = (player_ = PlatformRide::FindHero()).get();
  if (!hero || PlatformRide::DistanceX(hero, transform()) >= WAKE_RANGE) return;
  Transform* t = transform();
  Vec3 p = t->position();
  // The sign is set, not flipped, so an overshoot lasting several frames cannot make the platform
  // jitter. With a start at 10 and posX 2 the limits are 8 and 12; at 8 a left mover gets -1,
  // which times its direction of -1 leads right.
  if (p.x <= vCurrentPos.x - posX) issRound = typeMove == left ? -startRound : startRound;
  if (p.x >= vCurrentPos.x + posX) issRound = typeMove == left ? startRound : -startRound;
  float step = speedMove * issRound * Time::deltaTime;
  t->SetPosition(p + Vec3{direct.x * step, direct.y * step, 0});
}

void pHorizontal::OnCollisionEnter(const Collision& c) {
  if (PlatformRide::IsHero(c.gameObject)) touch_.Enter();
}

// Carries on every contact report, not just the first, so the hero is taken up again if something
// else released him meanwhile.
void pHorizontal::OnCollisionStay(const Collision& c) {
  if (!PlatformRide::IsHero(c.gameObject)) return;
  PlatformRide::Carry(c.gameObject->transform(), transform());
}

void pHorizontal::OnCollisionExit(const Collision& c) {
  if (PlatformRide::IsHero(c.gameObject) && touch_.Exit(c.gameObject, transform()))
    PlatformRide::Release(c.gameObject->transform(), transform());
}
