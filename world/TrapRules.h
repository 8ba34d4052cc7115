#pragma once
// What the path traps and timed traps share: where the hero is, and the
// length of a waypoint path.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace TrapRules {

// The hero's x, or nothing while there is no hero. Traps measure their
// ranges along x only.
std::optional<float> HeroX();
// True when there is a hero and |hero x - x| < range.
bool HeroWithin(float x, float range);
// True when there is a hero and |hero x - x| > range.
bool HeroBeyond(float x, float range);
// The positions of the waypoints still there, in order.
std::vector<engine::Vec3> Positions(const std::vector<engine::Ref<engine::Transform>>& points);
// The length of the path through points[from] .. points[to] (indices clamped).
float PathLength(const std::vector<engine::Vec3>& points, size_t from, size_t to);
// A path leg's duration: the path's length over its speed; 0 for no speed.
float LegSeconds(float distance, float speed);

}  // namespace TrapRules
