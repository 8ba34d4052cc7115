#include "player/TamsoAction.h"

#include "core/Layers.h"
#include "core/SceneSingleton.h"
#include "engine/physics/Collider.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

void TamsoAction::Awake() { SceneSingleton::Set(this, instance, "TamsoAction"); }

void TamsoAction::OnDestroy() {
  SceneSingleton::Clear(this, instance);
}

void TamsoAction::OnTriggerEnter(Collider* other) {
  auto* hero = GetComponent<TamsoPlayerController>();
  if (!other || (hero && hero->playerState == TamsoPlayerController::DIE)) return;
  GameObject* g = other->gameObject();
  if (g->CompareTag(Tags::TRAP)) {
    if (auto* die = GetComponent<PlayerDie>()) die->Die();
  }
}
