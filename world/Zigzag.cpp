/*
 * Moves a lift along four stored points and back by walking the list and reversing it at the end.
 * Start builds the points from the lift's own position. Update first releases a hero whose touch
 * has lapsed and only then tests the range, so the release also works while the lift rests.
 */
#include "world/Zigzag.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/core/Time.h"

using namespace engine;

void Zigzag::Start() {
  player_ = PlatformRide::FindHero();
  Vec3 s = transform()->position();
  float a = isLeft ? 1.0f : -1.0f;
  // Without isLeft, a lift at (0, 0) gets the points (0, 0), (-1, 1.5), (1, 3) and (-1, 4.5).
  lstPosLeft = {s, s + Vec3{a, LEG_RISE, 0}, s + Vec3{-a, 2 * LEG_RISE, 0}, s + Vec3{a, 3 * LEG_RISE, 0}};
}

void Zigzag::Update() {
  if (GameObject* left = touch_.Lapsed(transform())) PlatformRide::Release(left->transform(), transform());
  Transform* hero = player_.get();
  if (!hero) hero = (player_ = PlatformRide::FindHero()).get();
  if (!hero || lstPosLeft.empty() || PlatformRide::DistanceX(hero, transform()) >= WAKE_RANGE) return;
  indexL = std::clamp(indexL, 0, int(lstPosLeft.size()) - 1);
  Transform* t = transform();
  Vec3 to = lstPosLeft[indexL];
  Vec3 p = Vec3::MoveTowards(t->position(), to, speed * Time::deltaTime);
  t->SetPosition(p);
  // The zero test relies on MoveTowards ending on the target itself. After a reversal index 0 is
  // where the lift already stands, so one update passes there without motion.
  if (Vec3::Distance(p, to) == 0 && ++indexL >= int(lstPosLeft.size())) {
    std::reverse(lstPosLeft.begin(), lstPosLeft.end());
    indexL = 0;
  }
}

void Zigzag::OnCollisionEnter(const Collision& c) {
  if (PlatformRide::IsHero(c.gameObject) && touch_.Enter()) PlatformRide::Carry(c.gameObject->transform(), transform());
}

void Zigzag::OnCollisionExit(const Collision& c) {
  if (PlatformRide::IsHero(c.gameObject) && touch_.Exit(c.gameObject, transform()))
    PlatformRide::Release(c.gameObject->transform(), transform());
}
