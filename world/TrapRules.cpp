/*
 * Keeps no state: the hero is looked up afresh on each call. Without a hero both range tests are
 * false, so HeroBeyond is not the opposite of HeroWithin.
 */
#include "world/TrapRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

namespace TrapRules {

std::optional<float> HeroX() {
  TamsoPlayerController* hero = TamsoPlayerController::Instance;
  if (!hero) return std::nullopt;
  return hero->transform()->position().x;
}

bool HeroWithin(float x, float range) {
  std::optional<float> h = HeroX();
  return h && std::fabs(*h - x) < range;
}

bool HeroBeyond(float x, float range) {
  std::optional<float> h = HeroX();
  return h && std::fabs(*h - x) > range;
}

std::vector<Vec3> Positions(const std::vector<Ref<Transform>>& points) {
  std::vector<Vec3> out;
  out.reserve(points.size());
  // Dead refs are skipped, so the result can be shorter than the input; check its size before
  // indexing.
  for (const Ref<Transform>& p : points)
    if (Transform* t = p.get()) out.push_back(t->position());
  return out;
}

float PathLength(const std::vector<Vec3>& points, size_t from, size_t to) {
  if (points.empty()) return 0;
  // The empty check above keeps size() - 1 from wrapping round, and the clamp keeps points[i + 1]
  // in range.
  to = std::min(to, points.size() - 1);
  float d = 0;
  for (size_t i = from; i < to; ++i) d += Vec3::Distance(points[i], points[i + 1]);
  return d;
}

float LegSeconds(float distance, float speed) { return speed > 0 ? distance / speed : 0; }

}  // namespace TrapRules
