/*
 * Plays one hop per piece: Start fixes the end points and duration, and Update adds a sine arc to
 * the straight line between them.
 */
#include "world/BrokenBlock.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

float BrokenBlock::ArcOffset(float t) const {
  // Zero at t 0 and 1 and highest at t 0.5, where it is 1.55 by default with isUp and 1 without.
  return std::sin(t * std::numbers::pi_v<float>) * (isUp ? hopHeight : 1.0f);
}

void BrokenBlock::Start() {
  if (index >= 0 && index < int(spr.size()))
    if (auto* sr = GetComponent<SpriteRenderer>()) sr->SetSprite(spr[index]);
  Destroy(gameObject(), LIFE);
  if (hopping) return;
  hopping = true;
  from_ = transform()->position();
  to_ = from_ + Vec3{SPAN * float(dir), 0, 0};
  duration_ = isUp ? 0.95f : 1.05f;
  t_ = 0;
}

void BrokenBlock::Update() {
  if (!hopping) return;
  // The frame that passes 1 still draws the piece at its end point; waiting begins in the next
  // one.
  if (t_ > 1) {
    wait_ += Time::deltaTime;
    if (wait_ >= 0.4f) hopping = false;
    return;
  }
  t_ += Time::deltaTime / duration_;
  float t = t_ > 1 ? 1 : t_;
  transform()->SetPosition(Vec3::LerpUnclamped(from_, to_, t) + Vec3{0, ArcOffset(t), 0});
}
