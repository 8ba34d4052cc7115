/*
 * Holds back a released item's colliders for a short delay after Start, then switches them on from
 * a routine.
 */
#include "player/Diamond.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"

using namespace engine;

void Diamond::Start() { StartRoutine(Arm()); }

Routine Diamond::Arm() {
  co_await WaitForSeconds(DELAY);
  GameObject& g = *gameObject();
  // An object with "Mush" in its name carries the circle itself and needs it as a trigger;
  // otherwise the colliders sit on the first child.
  if (g.name.find("Mush") != std::string::npos) {
    if (auto* c = g.GetComponent<CircleCollider>()) {
      c->isTrigger = true;
      c->SetEnabled(true);
    }
  } else if (g.transform()->childCount() > 0) {
    GameObject* first = g.transform()->GetChild(0)->gameObject();
    if (auto* c = first->GetComponent<CircleCollider>()) c->SetEnabled(true);
    if (auto* b = first->GetComponent<BoxCollider>()) b->SetEnabled(true);
  }
}
