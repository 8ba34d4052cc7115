/*
 * Lifts an item to a point above where it was enabled, then moves it back and forth between that
 * point and a slightly higher one. OnEnable sets both targets from the current position, and
 * Update works through them.
 */
#include "player/ItemMoveUp.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

Transform* ItemMoveUp::Mover() const { return transform()->parent() ? transform()->parent() : transform(); }

void ItemMoveUp::OnEnable() {
  vDes = Mover()->position() + Vec3{0, 0.5f, 0};
  lstPosLeft = {vDes + Vec3{0, 0.2f, 0}, vDes};
  indexL = 0;
  isMoveUp = true;
}

void ItemMoveUp::Update() {
  Transform* t = Mover();
  const float dt = float(Time::deltaTime);
  if (isMoveUp) {
    t->SetPosition(Vec3::MoveTowards(t->position(), vDes, RISE_SPEED * dt));
    if (Vec3::Distance(t->position(), vDes) == 0) isMoveUp = false;
    return;
  }
  if (lstPosLeft.empty()) return;
  t->SetPosition(Vec3::MoveTowards(t->position(), lstPosLeft[indexL], BOB_SPEED * dt));
  if (Vec3::Distance(t->position(), lstPosLeft[indexL]) == 0) {
    // Reversing puts the point just reached first, so one frame passes there before the item turns
    // back. Enabled at y 2, it rises to 2.5, then goes 2.7, 2.5, 2.7.
    if (++indexL >= int(lstPosLeft.size())) {
      indexL = 0;
      std::reverse(lstPosLeft.begin(), lstPosLeft.end());
    }
  }
}
