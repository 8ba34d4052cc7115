/*
 * Creates what blocks release at a given position, mostly from templates held by the hero. The
 * Init methods return early when the hero is missing or dead, which is what lets them use Hero()
 * without another null check. Spawn places and activates a copy, while debris is instantiated
 * directly and timed for destruction. Awake registers the scene's instance and OnDestroy clears
 * it.
 */
#include "world/InitObject.h"

#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "core/SoundBase.h"
#include "engine/core/GameObject.h"
#include "player/Diamond.h"
#include "player/TamsoPlayerController.h"
#include "world/BrokenBlock.h"

using namespace engine;

namespace {
// Takes a pointer to member, so callers can name a clip without a SoundBase at hand; the clip is
// read only after the null check.
void Sound(const AudioClip SoundBase::*clip, bool onWake) {
  SoundBase* s = SoundBase::Instance;
  if (!s) return;
  if (onWake) s->PlaySoundOnWake(s->*clip);
  else s->PlaySound(s->*clip);
}
}  // namespace

void InitObject::Awake() { SceneSingleton::Set(this, instance, "InitObject"); }
void InitObject::OnDestroy() { SceneSingleton::Clear(this, instance); }

TamsoPlayerController* InitObject::Hero() const {
  return tamsoController ? tamsoController.get() : TamsoPlayerController::Instance;
}

bool InitObject::HeroDead() const {
  TamsoPlayerController* h = Hero();
  return !h || h->IsDead();
}

GameObject* InitObject::Spawn(const TemplateRef& t, Vec3 at) {
  // An unset template yields null rather than a spawn, so a caller that uses the result must check
  // it.
  if (!t) return nullptr;
  GameObject* g = Instantiate(t, at);
  if (g) {
    g->transform()->SetLocalEulerAngles({0, 0, 0});
    g->SetActive(true);
  }
  return g;
}

void InitObject::InitBrokenBlock(Vec3 vPos, int index) {
  if (HeroDead()) return;
  Sound(&SoundBase::block_destroyed, false);
  if (GameObject* debris = Hero()->brokenBlock ? Instantiate(Hero()->brokenBlock, vPos) : nullptr) {
    for (BrokenBlock* b : debris->GetComponentsInChildren<BrokenBlock>(true)) b->index = index;
    Destroy(debris, DEBRIS_LIFE);
  }
  // Score and block count are updated even when no debris could be made.
  GameData::scores += 10;
  GameData::SetDestroyableBlock(1);
}

void InitObject::InitShield(Vec3 vPos) {
  if (HeroDead()) return;
  Spawn(Hero()->gStar, {vPos.x, vPos.y + 0.3f, vPos.z});
  Sound(&SoundBase::mushroom_appear, true);
}

void InitObject::InitMush(Vec3 vPos) {
  if (HeroDead()) return;
  Spawn(Hero()->gMush, {vPos.x, vPos.y + 0.4f, vPos.z});
  Sound(&SoundBase::mushroom_appear, true);
}

void InitObject::InitMagnet(Vec3 vPos) {
  if (HeroDead()) return;
  Spawn(magent, {vPos.x, vPos.y + 0.4f, vPos.z});
  Sound(&SoundBase::mushroom_appear, true);
}

void InitObject::InitDiamond(Vec3 vPos) {
  if (HeroDead()) return;
  if (GameObject* g = Spawn(Hero()->gDiamond, vPos)) g->AddComponent<Diamond>();
}

void InitObject::InitBomb(Vec3 vPos) {
  if (HeroDead()) return;
  Sound(&SoundBase::mushroom_appear, false);
  Spawn(Hero()->gBomb, vPos);
}
