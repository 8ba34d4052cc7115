#pragma once
// World queries, the layer collision matrix and gravity.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Physics {
 public:
  static constexpr int ALL_LAYERS = -1;
  static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

  // Read before every step.
  static inline Vec2 gravity{0, -9.81f};

  // Casts report trigger colliders too, and a collider that contains the
  // start point at distance 0 (normal opposite to the cast). Nearest first.
  static std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance = INFINITE_DISTANCE,
                                           int layerMask = ALL_LAYERS);
  static std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance = INFINITE_DISTANCE,
                                            int layerMask = ALL_LAYERS);
  static std::optional<RaycastHit> Linecast(Vec2 from, Vec2 to, int layerMask = ALL_LAYERS);
  static std::vector<RaycastHit> LinecastAll(Vec2 from, Vec2 to, int layerMask = ALL_LAYERS);

  // Overlaps, nearest to the query's centre first.
  static Collider* OverlapPoint(Vec2 point, int layerMask = ALL_LAYERS);
  static std::vector<Collider*> OverlapPointAll(Vec2 point, int layerMask = ALL_LAYERS);
  static Collider* OverlapCircle(Vec2 center, float radius, int layerMask = ALL_LAYERS);
  static std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, int layerMask = ALL_LAYERS);
  static Collider* OverlapBox(Vec2 center, Vec2 size, float angleDegrees = 0, int layerMask = ALL_LAYERS);
  static std::vector<Collider*> OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees = 0,
                                              int layerMask = ALL_LAYERS);

  // The global 32 x 32 layer matrix (all pairs collide at first). Switching a
  // pair off parts touching colliders at once, with exit callbacks; it lasts
  // across scene loads until switched back.
  static void SetLayerCollision(int layerA, int layerB, bool collide);
  static bool GetLayerCollision(int layerA, int layerB);
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) {
    SetLayerCollision(layerA, layerB, !ignore);
  }
  // Bit i set when `layer` collides with layer i.
  static uint32_t GetLayerCollisionMask(int layer);
  // Every pair colliding again (a fresh game, or a test's set-up).
  static void ResetLayerCollisions();
};

}  // namespace engine
