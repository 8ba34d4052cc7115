/*
 * Runs a repeating fire cycle from one timer. Update picks the phase, SetFlame switches emission
 * and colliders together, and Blowing reports what the effect is really doing.
 */
#include "world/Gun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

void Gun::Start() {
  angle = dir == UP ? -90.0f : 90.0f;
  transform()->SetLocalEulerAngles({0, 0, angle});
  if (transform()->childCount() > 0) gFireParticle = transform()->GetChild(0)->gameObject();
  SetFlame(false);
}

void Gun::SetFlame(bool on) {
  GameObject* fire = gFireParticle.get();
  if (!fire) return;
  // Switching off does not deactivate the object, so sparks already out can still fade.
  if (on && !fire->activeSelf()) fire->SetActive(true);
  if (auto* ps = fire->GetComponent<ParticleSystem>()) {
    ps->emission.enabled = on;
    if (on && !ps->isPlaying()) ps->Play();
  }
  // The flame burns only while it blows, not while its last sparks fade.
  for (Collider* c : fire->GetComponents<Collider>()) c->SetEnabled(on);
}

bool Gun::Blowing() const {
  GameObject* fire = gFireParticle.get();
  auto* ps = fire ? fire->GetComponent<ParticleSystem>() : nullptr;
  return fire && fire->activeInHierarchy() && ps && ps->isEmitting();
}

void Gun::Update() {
  time2Shoot += Time::deltaTime;
  if (time2Shoot >= CYCLE) {
    SetFlame(false);
    // The overshoot is dropped: at 2.03 the next cycle still starts from 0.
    time2Shoot = 0;
  } else if (time2Shoot >= QUIET && !Blowing()) {
    // Reached only while nothing is emitted, so the flame is also restarted if the effect stops
    // early.
    SetFlame(true);
  }
}
