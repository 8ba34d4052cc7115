/*
 * Sets the brick's sprite from one of two name lists by its index; an index outside the list
 * leaves the current look alone.
 */
#include "world/DestroyableBlockParent.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

void DestroyableBlockParent::Start() {
  if (index >= 0 && index < int(mySpr.size()))
    if (auto* sr = GetComponent<SpriteRenderer>()) sr->SetSprite(mySpr[index]);
}

void DestroyableBlockParent::ShowSpent() {
  if (index >= 0 && index < int(spr.size()))
    if (auto* sr = GetComponent<SpriteRenderer>()) sr->SetSprite(spr[index]);
}
