#pragma once
// What the level's platforms share: finding the hero, and carrying him. A
// platform that carries the hero makes his object its child while they touch,
// so he moves with it, and lets him go when they part.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace PlatformRide {

// Counts the hero's colliders touching a platform: he has landed with the
// first and parted only with the last.
class HeroTouch {
 public:
  bool Enter() { return ++count_ == 1; }
  bool Exit() {
    if (count_ > 0) --count_;
    return count_ == 0;
  }
  bool touching() const { return count_ > 0; }
  void Clear() { count_ = 0; }

 private:
  int count_ = 0;
};

// True for the hero's own object (tagged "TamsoPlayer").
bool IsHero(const engine::GameObject* g);
// The hero's transform: the level controller's, else the hero of the scene,
// else the object tagged "TamsoPlayer"; null without one.
engine::Transform* FindHero();
// Makes the hero the platform's child (keeping where he stands).
void Carry(engine::Transform* hero, engine::Transform* platform);
// Lets the hero go when the platform is the one carrying him; a hero already
// on another platform stays there.
void Release(engine::Transform* hero, engine::Transform* platform);
// Lets go of a carried hero before the platform goes away: a hero left under
// a deactivated platform would be switched off with it.
void ReleaseCarried(engine::Transform* platform);
// Deactivates the platform's object, releasing the hero first.
void Deactivate(engine::GameObject* platform);
// Horizontal distance (levels measure ranges along x only).
float DistanceX(const engine::Transform* a, const engine::Transform* b);
// Turns an angle toward a target by the given fraction of the shorter way.
float BlendAngle(float from, float to, float t);

}  // namespace PlatformRide
