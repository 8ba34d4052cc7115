/*
 * Reuses child 0 as its single bullet: the wait grows only while that child is inactive, and an
 * active one resets it.
 */
#include "world/StraightGun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

void StraightGun::Update() {
  if (transform()->childCount() == 0) return;
  GameObject* bullet = transform()->GetChild(0)->gameObject();
  if (bullet->activeSelf()) {
    time = 0;
    return;
  }
  time += Time::deltaTime;
  if (time < interval) return;
  time = 0;
  bullet->SetActive(true);
}
