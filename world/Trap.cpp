/*
 * Decides what a trap's touch does to the hero, and lends other behaviours its lookups of the hero
 * and of distances along x. The trigger handler checks the player tag and calls Hurt, which tests
 * the hero's state in a fixed order and reports the outcome.
 */
#include "world/Trap.h"

#include <cmath>
#include <limits>

#include "core/GameController.h"
#include "core/GameData.h"
#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "player/FunctionItem.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

TamsoPlayerController* Trap::Hero() {
  if (GameController* gc = GameController::Instance)
    if (Transform* p = gc->gPlayer.get())
      if (auto* hero = p->gameObject()->GetComponent<TamsoPlayerController>()) return hero;
  return TamsoPlayerController::Instance;
}

float Trap::HeroDistanceX(const Transform* from) {
  Transform* p = nullptr;
  if (GameController* gc = GameController::Instance) p = gc->gPlayer.get();
  if (!p && TamsoPlayerController::Instance) p = TamsoPlayerController::Instance->transform();
  // A missing hero reads as farther than any range: a test such as d < 6 fails, while d > 10
  // holds.
  if (!p || !from) return std::numeric_limits<float>::max();
  return std::fabs(p->position().x - from->position().x);
}

float Trap::CameraDistanceX(const Transform* from) {
  Camera* cam = Camera::main();
  if (!cam || !from) return std::numeric_limits<float>::max();
  return std::fabs(cam->transform()->position().x - from->position().x);
}

HurtOutcome Trap::Hurt(const std::string& what, bool log) {
  TamsoPlayerController* hero = Hero();
  if (!hero || hero->playerState == TamsoPlayerController::DIE) return HurtOutcome::Nothing;
  if (log) Log::Info("dđ");
  if (hero->immotal) {
    if (log) Log::Info("dđ");
    return HurtOutcome::Nothing;
  }
  // Tested before size, so a shield spares a small hero who would otherwise die below.
  if (GameData::playerHasSheild) return HurtOutcome::Nothing;
  if (!GameData::playerHasMush) {
    if (log) Log::Info("Die2");
    if (PlayerDie* die = hero->playerDie.get()) die->Die(what);
    return HurtOutcome::Died;
  }
  // Without an item component the flags are cleared directly, so the hit still costs the hero his
  // size and fire power.
  if (FunctionItem* item = hero->item.get()) item->SetPlayerNormal();
  else GameData::playerHasMush = GameData::playerCanShoot = false;
  // Needed on both paths: without it, the next touch would find a small, vulnerable hero and kill
  // him.
  hero->immotal = true;
  return HurtOutcome::Shrunk;
}

void Trap::OnTriggerEnter(Collider* other) {
  if (other && other->gameObject()->tag == Tags::PLAYER) Hurt(what, true);
}
