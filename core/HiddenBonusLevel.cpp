/*
 * Connects the markers placed in a level with the hero's MapHidden. At start a marker publishes
 * its position in GameData, where MapHidden's passages read it. During play the ENTER and EXIT
 * triggers raise isMoveMap or isExitMap on the hero, and MapHidden::SitDown acts on those flags
 * when he crouches. Present lets SitDown refuse a passage whose destination marker does not exist.
 */
#include "core/HiddenBonusLevel.h"

#include <cmath>

#include "core/GameData.h"
#include "core/Layers.h"
#include "core/MapHidden.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// The hero's MapHidden behind one of his body colliders.
MapHidden* HeroOf(Collider* other) {
  if (!other) return nullptr;
  GameObject* g = other->gameObject();
  if (g->tag != Tags::BODY_PLAYER && g->tag != Tags::PLAYER) return nullptr;
  // The collider may sit on the hero's own object or on a child of it, so the parents are searched
  // second.
  if (MapHidden* m = g->GetComponent<MapHidden>()) return m;
  return g->GetComponentInParent<MapHidden>();
}

}  // namespace

void HiddenBonusLevel::Start() {
  vPos = transform()->position();
  switch (hiddenType) {
    case FALL: GameData::fallDownPos = vPos; break;
    case ENTER: GameData::enterPos = vPos; break;
    case SPAWN: GameData::spawnPos = vPos; break;
    case EXIT: GameData::exitPos = vPos; break;
    case HIDDEN_BUNUS: break;
  }
}

// Half the sprite's scaled height is added to the parent's y, which takes the sprite as centred
// there. A parent at y -3 with height 2 and scale 1.5 gives -3 + 1.5 = -1.5. The absolute value
// keeps a vertically flipped pipe measuring upwards.
float HiddenBonusLevel::PipeTop() const {
  if (Transform* parent = transform()->parent())
    if (auto* r = parent->gameObject()->GetComponent<SpriteRenderer>(); r && SpriteLibrary::Has(r->sprite()))
      return parent->position().y + SpriteLibrary::Get(r->sprite())->height * std::fabs(parent->lossyScale().y) / 2;
  return std::isnan(pipeTop) ? transform()->position().y : pipeTop;
}

bool HiddenBonusLevel::Centred(float x) const {
  // For a marker at x 5 the centre is 4.98, so x from about 4.88 to 5.08 counts as centred.
  return std::fabs(x - (transform()->position().x - CENTRE_OFFSET)) <= CENTRE_WINDOW;
}

void HiddenBonusLevel::OnTriggerStay(Collider* other) {
  if (hiddenType != ENTER && hiddenType != EXIT) return;
  MapHidden* hero = HeroOf(other);
  // Off centre nothing is raised. A raised flag is lowered by OnTriggerExit, or by MapHidden once
  // the passage has moved him.
  if (!hero || !Centred(hero->transform()->position().x)) return;
  if (hiddenType == ENTER) {
    hero->isMoveMap = true;
    hero->posYtrunk = PipeTop();
  } else {
    hero->isExitMap = true;
  }
}

void HiddenBonusLevel::OnTriggerExit(Collider* other) {
  // Both flags drop whatever this marker's kind is.
  if (MapHidden* hero = HeroOf(other)) hero->isMoveMap = hero->isExitMap = false;
}

const char* HiddenBonusLevel::KindName(HIDDENTYPE kind) {
  switch (kind) {
    case FALL: return "fall";
    case ENTER: return "enter";
    case SPAWN: return "spawn";
    case EXIT: return "exit";
    case HIDDEN_BUNUS: break;
  }
  return "bonus";
}

bool HiddenBonusLevel::Present(HIDDENTYPE kind, const char* who) {
  for (HiddenBonusLevel* m : FindObjectsOfType<HiddenBonusLevel>(true))
    if (m->hiddenType == kind) return true;
  Log::ErrorOnce(std::string(who) + ": the level has no " + KindName(kind) + " marker (HiddenBonusLevel hiddenType " +
                 std::to_string(int(kind)) + "); the secret area stays shut");
  return false;
}
