#pragma once
// What the level's platforms share: finding the hero, and carrying him. A
// platform that carries the hero makes his object its child while they touch,
// so he moves with it, and lets him go when they part.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace PlatformRide {

// Counts the hero's colliders touching a platform: he has landed with the
// first and parted with the last. A contact that lapses while he still stands
// on the platform (it moved away under him by a hair) is not a parting: the
// platform asks Lapsed each frame and lets him go once he has stepped off.
class HeroTouch {
 public:
  bool Enter();
  // True when the hero has left the platform.
  bool Exit(engine::GameObject* hero, const engine::Transform* platform);
  // The hero whose contact lapsed and who has now stepped off, once; else null.
  engine::GameObject* Lapsed(const engine::Transform* platform);
  bool touching() const { return count_ > 0; }
  void Clear();

 private:
  int count_ = 0;
  engine::Ref<engine::GameObject> pending_;  // whose contact lapsed while he stood on it
};

// True when a short line down from the hero meets the platform (or a child of it).
bool StandsOn(const engine::GameObject* hero, const engine::Transform* platform);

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
