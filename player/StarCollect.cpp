/*
 * Lets the hero take a star once and remembers it in Prefs under a key built from the star's id.
 * Awake restores or clears that mark depending on hasUseRevival; the trigger handler sets it,
 * raises the shared GameController::curStar and flies the star away.
 */
#include "player/StarCollect.h"

#include "core/GameController.h"
#include "core/GameData.h"
#include "core/Layers.h"
#include "core/SoundBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "frontend/HudParts.h"
#include "player/EventLog.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

void StarCollect::NumberStars() {
  int n = 0;
  for (StarCollect* s : FindObjectsOfType<StarCollect>(true)) s->id = n++;
}

void StarCollect::Awake() {
  // The ids must be settled before Key(id) is used below, because stars still at the default id 0
  // would share one mark.
  if (GameController* gc = GameController::Instance) gc->SetStarLevel();
  else NumberStars();
  if (GameData::hasUseRevival) {
    // After a revive a star marked 1 hides itself, and curStar keeps its count.
    if (Prefs::GetInt(Key(id), 0) == 1) gameObject()->SetActive(false);
  } else {
    Prefs::SetInt(Key(id), 0);
    GameController::curStar = 0;
  }
}

void StarCollect::OnTriggerEnter(Collider* other) {
  if (!other || taken_) return;
  GameObject* g = other->gameObject();
  if (g->tag != Tags::BODY_PLAYER && g->tag != Tags::PLAYER) return;
  TamsoPlayerController* hero = g->GetComponentInParent<TamsoPlayerController>();
  if (!hero || hero->IsDead()) return;
  // The object stays active during the half-second flight, so this flag blocks a second pickup.
  taken_ = true;
  Prefs::SetInt(Key(id), 1);
  if (SoundBase* s = SoundBase::Instance) s->PlaySound(s->acEatDiamond);
  // A star taken at a count of 3 is still marked and flown away, but the count stays at 3.
  if (GameController::curStar < MAX_STARS) GameController::curStar += 1;
  if (UIStar* row = UIStar::instance) row->SetStar(GameController::curStar);
  EventLog::Emit("pickup", "star");
  if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
  if (auto* a = GetComponent<Animator>()) a->SetEnabled(false);
  Ref<GameObject> self(gameObject());
  Transform* fly = starImg ? starImg->transform() : transform();
  Tween::Move(fly, transform()->position() + Vec3{-1, 2, 0}, 0.5f)
      ->SetEase(Ease::InBack)
      .OnComplete([self] { if (self) self->SetActive(false); });
}
