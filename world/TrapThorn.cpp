/*
 * Drives the thorns' box and the skeleton from one coroutine, which keeps the hurting time in step
 * with the animation. Start picks the order of the round from the animation already playing,
 * replacing any earlier typeStart. Update starts Cycle once and later raises `stop`, which is read
 * only after a round's opening wait.
 */
#include "world/TrapThorn.h"

#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Skeleton.h"
#include "world/BlockRules.h"
#include "world/TrapRules.h"

using namespace engine;

Skeleton* TrapThorn::skeleton() const { return GetComponentInChildren<Skeleton>(true); }

void TrapThorn::Start() {
  Skeleton* sk = skeleton();
  if (!sk) Log::ErrorOnce("thorn trap '" + gameObject()->name + "': it has no skeleton; its thorns still move");
  const bool attacking = sk && sk->CurrentAnimationName(0) == attack;
  ShowThorns(attacking);
  typeStart = attacking ? 2 : 1;
  envTrap = BlockRules::RightOfFinish(transform()->position().x);
}

void TrapThorn::Update() {
  const float x = transform()->position().x;
  std::optional<float> hero = TrapRules::HeroX();
  if (!hero) return;
  // The difference is signed, so only a hero to the right counts: a trap at x = 20 goes once he
  // passes 28. The flags must match, so a trap in one part ignores a hero in the other.
  if (*hero - x > BEHIND && envTrap == GameData::inSecretMap) {
    gameObject()->SetActive(false);
    return;
  }
  if (!meet) {
    if (!TrapRules::HeroWithin(x, NEAR)) return;
    meet = true;
    StartRoutine(Cycle());
    return;
  }
  if (TrapRules::HeroBeyond(x, FAR) && !GameData::inSecretMap) stop = true;
}

void TrapThorn::ShowThorns(bool on) {
  if (BoxCollider* box = boxAttack.get()) box->SetEnabled(on);
}

bool TrapThorn::thornsOut() const {
  const BoxCollider* box = boxAttack.get();
  return box && box->enabled();
}

void TrapThorn::Play(const std::string& name, bool loop) {
  if (Skeleton* sk = skeleton()) sk->SetAnimation(0, name, loop);
}

Routine TrapThorn::Cycle() {
  // Read once, so changing timerAttack later does not alter a running cycle.
  const float t = timerAttack;
  for (;;) {
    co_await WaitForSeconds{t};
    if (stop) co_return;
    // With t = 1 both orders take 4.05 s a round and keep the box on for 1 s. In this one the
    // thorns stay out through the next round's opening wait.
    if (typeStart == 2) {
      ShowThorns(false);
      Play(idle, true);
      co_await WaitForSeconds{t + REST};
      Play(waring, true);
      co_await WaitForSeconds{t};
      Play(attack, false);
      co_await WaitForSeconds{THRUST};
      ShowThorns(true);
    } else {
      ShowThorns(false);
      Play(waring, true);
      co_await WaitForSeconds{t};
      Play(attack, false);
      co_await WaitForSeconds{THRUST};
      ShowThorns(true);
      co_await WaitForSeconds{t};
      ShowThorns(false);
      Play(idle, false);
      co_await WaitForSeconds{REST};
    }
  }
}
