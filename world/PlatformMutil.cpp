/*
 * Runs a looping column of platforms: PlatformMutil shifts them all by the same step, and
 * PlatformMultiple, on each platform, handles the jump back and the rider. PlatformMutil::Start
 * works out the re-entry point once from the starting layout, and a platform touching the tagged
 * trigger is put there. On a down elevator the rider becomes the platform's child with lighter
 * gravity, and both are undone when he leaves.
 */
#include "world/PlatformMutil.h"

#include <cmath>

#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "player/TamsoPlayerController.h"
#include "world/PlatformMultiple.h"
#include "world/PlatformRide.h"

using namespace engine;

void PlatformMutil::Start() {
  player_ = PlatformRide::FindHero();
  // Empty references go first, since the code below dereferences the first, second and last
  // entries unchecked.
  std::erase_if(posPlatform, [](const Ref<Transform>& t) { return !t; });
  if (posPlatform.size() < 2) {
    Log::Error("elevator '" + gameObject()->name + "' needs at least two platforms; it stands still");
    SetEnabled(false);
    return;
  }
  Vec3 first = posPlatform.front()->position();
  Vec3 second = posPlatform[1]->position();
  Vec3 last = posPlatform.back()->position();
  float spacing = std::fabs(first.y - second.y);
  if (type == up) {
    // Re-entry lies one spacing past the last platform, less 1 unit. With platforms at y 6, 3 and
    // 0 the spacing is 3, so an up column re-enters at -2 and a down column at 8.
    tempPos = {last.x, last.y - spacing + 1};
  } else {
    tempPos = {first.x, first.y + spacing - 1};
    if (BoxCollider* b = box.get()) {
      Transform* bt = b->transform();
      Vec3 p = bt->position();
      // For a down column the box is moved to 1 unit below the lowest platform; an up column uses
      // the box where it was placed.
      bt->SetPosition({p.x, last.y - 1, p.z});
    }
  }
}

void PlatformMutil::FixedUpdate() {
  Transform* hero = player_.get();
  if (!hero) hero = (player_ = PlatformRide::FindHero()).get();
  if (!hero || PlatformRide::DistanceX(hero, transform()) >= WAKE_RANGE) return;
  float dy = (type == up ? 1 : -1) * speedMove * Time::deltaTime;
  for (const Ref<Transform>& t : posPlatform)
    if (Transform* p = t.get()) p->SetPosition(p->position() + Vec3{0, dy, 0});
}

void PlatformMultiple::Start() { mutil = GetComponentInParent<PlatformMutil>(); }

void PlatformMultiple::OnTriggerEnter(Collider* other) {
  if (other->gameObject()->tag != Tags::MUTIL) return;
  PlatformMutil* m = mutil.get();
  if (!m) return;
  Log::Info("okkk");
  // Must precede the move below, or the hero would be taken along as a child.
  PlatformRide::ReleaseCarried(transform());
  // The old contacts end with the jump. An exit reported afterwards still counts as a parting,
  // because Exit does not go below zero, and so Left gives the hero his gravity back.
  touch_.Clear();
  Vec3 p = transform()->position();
  transform()->SetPosition({m->tempPos.x, m->tempPos.y, p.z});
}

void PlatformMultiple::OnCollisionEnter(const Collision& c) {
  if (!PlatformRide::IsHero(c.gameObject) || !touch_.Enter()) return;
  PlatformMutil* m = mutil.get();
  if (!m || m->type != PlatformMutil::down) return;
  if (RigidBody* b = c.gameObject->GetComponent<RigidBody>()) b->gravityScale = PlatformMutil::DOWN_RIDE_GRAVITY;
  PlatformRide::Carry(c.gameObject->transform(), transform());
}

void PlatformMultiple::OnCollisionExit(const Collision& c) {
  if (PlatformRide::IsHero(c.gameObject) && touch_.Exit(c.gameObject, transform())) Left(c.gameObject);
}

void PlatformMultiple::Update() {
  if (GameObject* hero = touch_.Lapsed(transform())) Left(hero);
}

// Reached for both directions. Gravity is set to a constant, not to a remembered value, and
// Release does nothing when this platform is not the hero's parent.
void PlatformMultiple::Left(GameObject* hero) {
  if (RigidBody* b = hero->GetComponent<RigidBody>()) b->gravityScale = PlatformMutil::HERO_GRAVITY;
  PlatformRide::Release(hero->transform(), transform());
}
