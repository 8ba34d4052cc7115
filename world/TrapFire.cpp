/*
 * Switches the flame and its sparks from a coroutine. Start sets the first state from `type`;
 * FixedUpdate starts Cycle once, guarded by `meet`, and afterwards only raises `stop`. Cycle reads
 * `stop` at the top of its loop, so a round under way is played to its end.
 */
#include "world/TrapFire.h"

#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "world/TrapRules.h"

using namespace engine;

void TrapFire::Start() { ShowFlame(type == TypeStart::fire); }

void TrapFire::FixedUpdate() {
  const float x = transform()->position().x;
  if (!meet) {
    if (!TrapRules::HeroWithin(x, NEAR)) return;
    meet = true;
    StartRoutine(Cycle());
    return;
  }
  if (TrapRules::HeroBeyond(x, FAR) && (!GameData::inSecretMap || GameData::typeMap == 3)) stop = true;
}

void TrapFire::ShowFlame(bool on) {
  if (GameObject* f = fire.get()) f->SetActive(on);
  if (GameObject* fx = fxFire.get()) {
    if (!fx->activeSelf()) fx->SetActive(true);
    if (auto* ps = fx->GetComponent<ParticleSystem>()) {
      if (on)
        ps->Play();
      else
        ps->Stop();
    }
  }
}

bool TrapFire::burning() const {
  const GameObject* f = fire.get();
  return f && f->activeSelf();
}

Routine TrapFire::Cycle() {
  while (!stop) {
    // Here the flame burns 1.5 s and is off for 2.5 + 1.5 = 4 s between burns, since the next
    // round opens with FIRST_OFF. The other branch burns 1 s and pauses 4.5 s.
    if (type == TypeStart::notFire) {
      co_await WaitForSeconds{FIRST_OFF};
      ShowFlame(true);
      co_await WaitForSeconds{BURN_NOT_FIRE};
      ShowFlame(false);
      co_await WaitForSeconds{PAUSE_NOT_FIRE};
    } else {
      co_await WaitForSeconds{BURN_FIRE};
      ShowFlame(false);
      co_await WaitForSeconds{PAUSE_FIRE};
      ShowFlame(true);
    }
  }
}
