/*
 * Physics steps refresh five probe flags, and each frame passes their OR to the animator as
 * "isStart". The animator calls back PlayerJumpHeight, registered in Awake, so the launch is timed
 * by the animation and not by the contact itself.
 */
#include "world/Trampoline.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "player/TamsoPlayerController.h"
#include "world/PlatformRide.h"

using namespace engine;

void Trampoline::Awake() {
  if (!anim) anim = GetComponentInChildren<Animator>();
  if (Animator* a = anim.get()) a->RegisterEvent("PlayerJumpHeight", [this] { PlayerJumpHeight(); }, this);
}

void Trampoline::FixedUpdate() {
  Camera* cam = Camera::main();
  if (!cam || PlatformRide::DistanceX(cam->transform(), transform()) >= WAKE_RANGE) return;
  const Vec3 p = transform()->position();
  bool* flags[] = {&isMid, &isRight, &isLeft, &isRight1, &isLeft1};
  const float dx[] = {0, 0.15f, -0.15f, 0.3f, -0.3f};
  // For a pad at x = 2 the lines rise from 1.7, 1.85, 2, 2.15 and 2.3, each 0.35 high.
  for (int i = 0; i < 5; ++i) {
    Vec2 from{p.x + dx[i], p.y};
    *flags[i] = Physics::Linecast(from, {from.x, from.y + PROBE_HEIGHT}, lmPlayer).has_value();
  }
}

void Trampoline::Update() {
  if (Animator* a = anim.get()) a->SetBool("isStart", isMid || isRight || isLeft || isRight1 || isLeft1);
}

void Trampoline::PlayerJumpHeight() {
  if (TamsoPlayerController* hero = TamsoPlayerController::Instance) hero->JumpTrampoline();
}
