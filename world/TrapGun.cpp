/*
 * Chains a wait, a tweened turn and a volley. Update starts Turning once and later raises `stop`;
 * the end of a turn calls Attack, which plays the animation and schedules Fire. Fire makes one
 * bullet per live muzzle and sets its `attack` flag, which sets it flying.
 */
#include "world/TrapGun.h"

#include "core/GameData.h"
#include "core/Helper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Skeleton.h"
#include "engine/tween/Tween.h"
#include "world/TrapBulletNoel.h"
#include "world/Trap.h"

using namespace engine;

void TrapGun::Start() {
  z = transform()->localEulerAngles().z;
  if (!anim) anim = GetComponent<Skeleton>();
}

void TrapGun::Update() {
  float d = Trap::HeroDistanceX(transform());
  if (!meet) {
    if (d < MEET) {
      meet = true;
      StartRoutine(Turning());
    }
    return;
  }
  if (d > LOSE && (!GameData::inSecretMap || GameData::typeMap == 3)) stop = true;
}

Routine TrapGun::Turning() {
  if (Skeleton* s = anim.get()) s->SetAnimation(0, idle, false);
  while (!stop) {
    // With `timer` at 2 a turn starts every 4 s, ends 1 s later and fires 0.25 s after that. A
    // stop raised during this first wait still lets the coming turn begin.
    co_await WaitForSeconds{timer};
    z += TURN;
    Ref<TrapGun> self(this);
    // The target angle keeps growing (315, 360, 405), which the FastBeyond360 mode accepts without
    // wrapping it.
    if (TweenPtr t = Tween::LocalRotate(transform(), {0, 0, z}, TURN_TIME, RotateMode::FastBeyond360))
      t->OnComplete([self] {
        if (TrapGun* g = self.get()) g->Attack();
      });
    co_await WaitForSeconds{timer};
  }
}

void TrapGun::Attack() {
  if (!gameObject()->activeInHierarchy()) return;
  if (Skeleton* s = anim.get()) s->SetAnimation(0, attack, false);
  StartRoutine(Helper::StartAction([this] { Fire(); }, FIRE_DELAY));
}

void TrapGun::Fire() {
  if (!bulletNoel) {
    if (!reported_) Log::Error("festive gun '" + gameObject()->name + "' has no bullet template");
    reported_ = true;
    return;
  }
  for (const Ref<Transform>& muzzle : trapBullet) {
    Transform* m = muzzle.get();
    if (!m) continue;
    GameObject* b = Instantiate(bulletNoel, m->position());
    if (!b) continue;
    b->transform()->SetEulerAngles(m->eulerAngles());
    if (auto* bullet = b->GetComponent<TrapBulletNoel>()) bullet->attack = true;
  }
}
