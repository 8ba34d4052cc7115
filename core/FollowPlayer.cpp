/*
 * Sets x to the target's x plus an offset after the frame's updates. The offset is measured once,
 * in Start or on the first frame with an active target, then kept.
 */
#include "core/FollowPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

void FollowPlayer::TakeOffset() {
  GameObject* target = player.get();
  if (!target) return;
  offset = transform()->position() - target->transform()->position();
  hasOffset_ = true;
}

void FollowPlayer::Start() { TakeOffset(); }

void FollowPlayer::LateUpdate() {
  GameObject* target = player.get();
  if (!target || !target->activeInHierarchy()) return;
  if (!hasOffset_) TakeOffset();
  Vec3 p = transform()->position();
  p.x = target->transform()->position().x + offset.x;
  transform()->SetPosition(p);
}
