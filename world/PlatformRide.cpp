#include "world/PlatformRide.h"

#include <cmath>
#include <vector>

#include "core/GameController.h"
#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

namespace PlatformRide {

bool IsHero(const GameObject* g) { return g && g->tag == Tags::PLAYER; }

Transform* FindHero() {
  if (GameController* gc = GameController::Instance)
    if (Transform* t = gc->gPlayer.get()) return t;
  if (TamsoPlayerController* hero = TamsoPlayerController::Instance) return hero->transform();
  GameObject* g = GameObject::FindWithTag(Tags::PLAYER);
  return g ? g->transform() : nullptr;
}

void Carry(Transform* hero, Transform* platform) {
  if (!hero || !platform || hero->parent() == platform) return;
  if (!hero->gameObject()->activeInHierarchy() || !platform->gameObject()->activeInHierarchy()) return;
  hero->SetParent(platform);
}

void Release(Transform* hero, Transform* platform) {
  if (hero && hero->parent() == platform) hero->SetParent(nullptr);
}

void ReleaseCarried(Transform* platform) {
  if (!platform) return;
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

float BlendAngle(float from, float to, float t) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return from + d * mathf::Clamp01(t);
}

}  // namespace PlatformRide
