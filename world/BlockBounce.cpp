/*
 * Moves a block through lstPos one step per frame, going on to the next point only when it stands
 * exactly on the current one.
 */
#include "world/BlockBounce.h"

#include "engine/core/Transform.h"

using namespace engine;

bool BlockBounce::Step(Transform* t, float dt) {
  if (!isMoveBlock || lstPos.empty() || indexPos >= int(lstPos.size())) return false;
  t->SetPosition(Vec3::MoveTowards(t->position(), lstPos[indexPos], SPEED * dt));
  if (Vec3::Distance(t->position(), lstPos[indexPos]) != 0) return false;
  if (indexPos + 1 < int(lstPos.size())) {
    ++indexPos;
    return false;
  }
  // indexPos stays on the last point, so a full second bounce needs it set back to 0.
  isMoveBlock = false;
  return true;
}
