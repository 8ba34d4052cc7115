#pragma once
// One platform of an elevator: loops back to the elevator's re-entry point at
// the "mutil" box (letting go of a hero it carries rather than taking him to
// the far end), and handles the hero riding it.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "world/PlatformRide.h"

class PlatformMutil;

class PlatformMultiple : public engine::Behaviour {
 public:
  engine::Ref<PlatformMutil> mutil;  // found on the parent at start

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnCollisionExit(const engine::Collision& c) override;
  void Update() override;

 private:
  void Left(engine::GameObject* hero);
  PlatformRide::HeroTouch touch_;
};
