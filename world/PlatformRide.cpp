/*
 * Tracks when the hero lands on and leaves a platform, and attaches him to it or detaches him.
 * Platforms feed their collision callbacks into HeroTouch and poll Lapsed each frame, then act on
 * the answers with Carry and Release. StandsOn settles the doubtful case where contact ended but
 * he is still above the platform. Being carried is nothing more than being the platform's child,
 * so the parent link is the only record of it.
 */
#include "world/PlatformRide.h"

#include <cmath>
#include <vector>

#include "core/GameController.h"
#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

namespace PlatformRide {

namespace {
// A little more than the big hero's ground probe.
constexpr float STAND_PROBE = 0.6f;
}  // namespace

// A new contact cancels a pending parting. Only the step from 0 to 1 counts as landing.
bool HeroTouch::Enter() {
  pending_ = nullptr;
  return ++count_ == 1;
}

// With two colliders touching, the first exit leaves a count of 1 and returns false. The second
// reaches 0 and returns true, unless the hero still stands there; then he is kept in pending_ for
// Lapsed to decide.
bool HeroTouch::Exit(GameObject* hero, const Transform* platform) {
  if (count_ > 0) --count_;
  if (count_ > 0) return false;
  if (StandsOn(hero, platform)) {
    pending_ = hero;
    return false;
  }
  return true;
}

GameObject* HeroTouch::Lapsed(const Transform* platform) {
  GameObject* hero = pending_.get();
  if (!hero) return nullptr;
  // He touched down again, so the parting is dropped.
  if (count_ > 0) {
    pending_ = nullptr;
    return nullptr;
  }
  if (StandsOn(hero, platform)) return nullptr;
  pending_ = nullptr;
  return hero;
}

void HeroTouch::Clear() {
  count_ = 0;
  pending_ = nullptr;
}

bool StandsOn(const GameObject* hero, const Transform* platform) {
  if (!hero || !platform || !hero->activeInHierarchy() || !platform->gameObject()->activeInHierarchy()) return false;
  const Vec3 p = hero->transform()->position();
  // The probe looks only at the platform's own layer, so colliders on other layers cannot block
  // it.
  const int mask = 1 << platform->gameObject()->layer;
  auto hit = Physics::Linecast({p.x, p.y}, {p.x, p.y - STAND_PROBE}, mask);
  if (!hit || !hit->collider) return false;
  const Transform* t = hit->collider->transform();
  return t == platform || t->IsChildOf(platform);
}

bool IsHero(const GameObject* g) { return g && g->tag == Tags::PLAYER; }

Transform* FindHero() {
  if (GameController* gc = GameController::Instance)
    if (Transform* t = gc->gPlayer.get()) return t;
  if (TamsoPlayerController* hero = TamsoPlayerController::Instance) return hero->transform();
  GameObject* g = GameObject::FindWithTag(Tags::PLAYER);
  return g ? g->transform() : nullptr;
}

void Carry(Transform* hero, Transform* platform) {
  // Makes repeated calls harmless, which lets a platform call this on every contact.
  if (!hero || !platform || hero->parent() == platform) return;
  if (!hero->gameObject()->activeInHierarchy() || !platform->gameObject()->activeInHierarchy()) return;
  hero->SetParent(platform);
}

void Release(Transform* hero, Transform* platform) {
  if (hero && hero->parent() == platform) hero->SetParent(nullptr);
}

void ReleaseCarried(Transform* platform) {
  if (!platform) return;
  // The heroes are gathered first because detaching one changes the child list being walked.
  std::vector<Transform*> heroes;
  for (Transform* c : platform->children())
    if (IsHero(c->gameObject())) heroes.push_back(c);
  for (Transform* h : heroes) h->SetParent(nullptr);
}

void Deactivate(GameObject* platform) {
  if (!platform || !platform->activeSelf()) return;
  ReleaseCarried(platform->transform());
  platform->SetActive(false);
}

float DistanceX(const Transform* a, const Transform* b) { return std::fabs(a->position().x - b->position().x); }

// From 350 to 10 the raw difference is -340, which becomes +20, so half way gives 360. The result
// is not wrapped into 0 to 360, and t is clamped to 0 to 1.
float BlendAngle(float from, float to, float t) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return from + d * mathf::Clamp01(t);
}

}  // namespace PlatformRide
