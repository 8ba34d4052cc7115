/*
 * Answers ray, line and overlap queries against the Box2D world and keeps the symmetric table of
 * which layers collide. Ray and line calls all end in CastAll, and point, circle and box calls in
 * OverlapAll; both sync the physics world, gather candidate fixtures, drop those that are not live
 * or not in the mask, and return one entry per collider, nearest first. The single-result calls
 * take the front of that list.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <box2d/b2_distance.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

using physics_detail::ColliderRec;

namespace {

// Box2D needs a finite ray.
constexpr float MAX_CAST = 1e5f;

ColliderRec* RecOf(b2Fixture* f) { return reinterpret_cast<ColliderRec*>(f->GetUserData().pointer); }

bool Usable(const ColliderRec* r, int mask) {
  if (!PhysicsWorld::Live(r)) return false;
  int layer = std::clamp(r->col->gameObject()->layer, 0, 31);
  return (uint32_t(mask) >> layer) & 1u;
}

// The fraction is relative to the clamped cast length: a hit at distance 2 on a length of 8 gives
// 0.25. A zero length gives 0 instead of dividing by zero.
RaycastHit MakeHit(const ColliderRec* r, b2Vec2 point, b2Vec2 normal, float distance, float length) {
  RaycastHit h;
  h.collider = r->col;
  h.gameObject = r->col->gameObject();
  h.rigidbody = r->body ? r->body->rb : nullptr;
  h.point = {point.x, point.y};
  h.normal = {normal.x, normal.y};
  h.distance = distance;
  h.fraction = length > 0 ? distance / length : 0;
  return h;
}

struct FixtureQuery : b2QueryCallback {
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    // Returning true keeps the query going, so all candidates are collected before any is tested.
    return true;
  }
};

// Collects every collider along the ray, keeping the nearest hit for each. One chain can be
// reported several times, once per edge crossed, and Box2D does not report in distance order.
struct RayAll : b2RayCastCallback {
  std::vector<std::pair<ColliderRec*, RaycastHit>>* hits;
  int mask;
  float length;
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    ColliderRec* r = RecOf(f);
    if (!r || !Usable(r, mask)) return -1;  // ignore and go on
    float d = fraction * length;
    for (auto& [rec, h] : *hits)
      if (rec == r) {
        if (d < h.distance) h = MakeHit(r, point, normal, d, length);
        // Returning 1 leaves the ray at full length; returning the fraction would clip it and lose
        // colliders further on.
        return 1;
      }
    hits->push_back({r, MakeHit(r, point, normal, d, length)});
    return 1;
  }
};

PhysicsWorld& Ready() {
  PhysicsWorld& w = PhysicsWorld::Get();
  w.Sync();
  return w;
}

std::vector<RaycastHit> CastAll(Vec2 origin, Vec2 direction, float distance, int mask) {
  std::vector<RaycastHit> out;
  Vec2 dir = direction.Normalized();
  // A zero direction, a non-finite origin or a NaN distance yields no hits. An infinite distance
  // passes and is clamped to MAX_CAST below.
  if (dir == Vec2{} || !std::isfinite(origin.x) || !std::isfinite(origin.y) || std::isnan(distance)) return out;
  float length = std::clamp(distance, 0.0f, MAX_CAST);
  PhysicsWorld& w = Ready();
  std::vector<std::pair<ColliderRec*, RaycastHit>> hits;
  b2Vec2 o(origin.x, origin.y);
  // Colliders that contain the start point: Box2D's casts miss those.
  FixtureQuery q;
  b2AABB box;
  box.lowerBound = o - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = o + b2Vec2(1e-4f, 1e-4f);
  w.world().QueryAABB(&q, box);
  for (b2Fixture* f : q.found) {
    ColliderRec* r = RecOf(f);
    // The tree query compares only enlarged bounding boxes, so TestPoint decides whether the start
    // is really inside.
    if (!r || !Usable(r, mask) || !f->TestPoint(o)) continue;
    bool seen = false;
    for (auto& e : hits) seen = seen || e.first == r;
    // A collider holding the start is reported at distance 0, with the reversed ray direction
    // standing in for a surface normal.
    if (!seen) hits.push_back({r, MakeHit(r, o, b2Vec2(-dir.x, -dir.y), 0, length)});
  }
  // Box2D asserts on a zero-length ray, so a zero distance reports only the start overlaps found
  // above.
  if (length > 0) {
    RayAll cb;
    cb.hits = &hits;
    cb.mask = mask;
    cb.length = length;
    w.world().RayCast(&cb, o, o + length * b2Vec2(dir.x, dir.y));
  }
  // Being stable, the sort keeps start overlaps ahead of ray hits that are also at distance 0.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const auto& a, const auto& b) { return a.second.distance < b.second.distance; });
  out.reserve(hits.size());
  for (auto& e : hits) out.push_back(e.second);
  return out;
}

// Overlaps of a query shape, nearest to `center` first.
std::vector<Collider*> OverlapAll(const b2Shape& shape, const b2Transform& xf, b2Vec2 center, bool pointOnly,
                                  int mask) {
  std::vector<Collider*> out;
  PhysicsWorld& w = Ready();
  FixtureQuery q;
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  w.world().QueryAABB(&q, box);
  std::vector<std::pair<float, Collider*>> found;
  b2CircleShape point;
  point.m_radius = 0;
  point.m_p = center;
  b2DistanceProxy centerProxy;
  // The centre becomes a zero-radius circle so that b2Distance can measure from it to each
  // candidate.
  centerProxy.Set(&point, 0);
  for (b2Fixture* f : q.found) {
    ColliderRec* r = RecOf(f);
    if (!r || !Usable(r, mask)) continue;
    // A chain can come back from the query once per edge. Only accepted colliders are in found, so
    // a repeat after a miss is simply tested again.
    bool seen = false;
    for (auto& e : found) seen = seen || e.second == r->col;
    if (seen) continue;
    const b2Transform& fx = f->GetBody()->GetTransform();
    const b2Shape* fs = f->GetShape();
    bool hit = false;
    if (pointOnly) {
      // Chains have no interior and fail TestPoint, so point queries never return an edge
      // collider.
      hit = f->TestPoint(center);
    } else {
      for (int i = 0; i < fs->GetChildCount() && !hit; ++i) hit = b2TestOverlap(&shape, 0, fs, i, xf, fx);
    }
    if (!hit) continue;
    // The sort key is 0 when the shape contains the centre, otherwise the gap to its closest
    // child. With useRadii the gap runs to the surface: a circle of radius 1 centred 3 away scores
    // 2.
    float best = 0;
    if (!f->TestPoint(center)) {
      best = MAX_CAST;
      for (int i = 0; i < fs->GetChildCount(); ++i) {
        b2DistanceInput in;
        in.proxyA = centerProxy;
        in.proxyB.Set(fs, i);
        in.transformA.SetIdentity();
        in.transformB = fx;
        in.useRadii = true;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput o;
        b2Distance(&o, &cache, &in);
        best = std::min(best, o.distance);
      }
    }
    found.push_back({best, r->col});
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& e : found) out.push_back(e.second);
  return out;
}

bool ValidLayer(int l) {
  if (l >= 0 && l < 32) return true;
  Log::ErrorOnce("physics layer " + std::to_string(l) + " is outside 0..31");
  return false;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  auto all = CastAll(origin, direction, distance, layerMask);
  if (all.empty()) return std::nullopt;
  return all.front();
}

std::vector<RaycastHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  return CastAll(origin, direction, distance, layerMask);
}

std::optional<RaycastHit> Physics::Linecast(Vec2 from, Vec2 to, int layerMask) {
  auto all = LinecastAll(from, to, layerMask);
  if (all.empty()) return std::nullopt;
  return all.front();
}

std::vector<RaycastHit> Physics::LinecastAll(Vec2 from, Vec2 to, int layerMask) {
  Vec2 d = to - from;
  float len = d.Magnitude();
  if (len <= 0) {
    // A zero-length line still finds what it starts in.
    auto all = CastAll(from, Vec2{1, 0}, 0, layerMask);
    for (auto& h : all) h.normal = {};
    return all;
  }
  return CastAll(from, d / len, len, layerMask);
}

std::vector<Collider*> Physics::OverlapPointAll(Vec2 p, int layerMask) {
  b2CircleShape s;
  // The tiny radius only gives the candidate search a box with some area; acceptance rests on
  // TestPoint at the exact point.
  s.m_radius = 1e-4f;
  b2Transform xf;
  xf.Set(b2Vec2(p.x, p.y), 0);
  return OverlapAll(s, xf, b2Vec2(p.x, p.y), true, layerMask);
}

Collider* Physics::OverlapPoint(Vec2 p, int layerMask) {
  auto all = OverlapPointAll(p, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics::OverlapCircleAll(Vec2 c, float radius, int layerMask) {
  // Written as a negation so that a NaN radius also falls back to the point query.
  if (!(radius > 0)) return OverlapPointAll(c, layerMask);
  b2CircleShape s;
  s.m_radius = radius;
  b2Transform xf;
  xf.SetIdentity();
  s.m_p.Set(c.x, c.y);
  return OverlapAll(s, xf, b2Vec2(c.x, c.y), false, layerMask);
}

Collider* Physics::OverlapCircle(Vec2 c, float radius, int layerMask) {
  auto all = OverlapCircleAll(c, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics::OverlapBoxAll(Vec2 c, Vec2 size, float angleDegrees, int layerMask) {
  float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  // Boxes with a half size at or below Box2D's slop are too thin for a valid polygon, so they
  // become a point query at the centre. NaN sizes go the same way.
  if (!(hx > b2_linearSlop) || !(hy > b2_linearSlop)) return OverlapPointAll(c, layerMask);
  b2PolygonShape s;
  s.SetAsBox(hx, hy);
  b2Transform xf;
  xf.Set(b2Vec2(c.x, c.y), angleDegrees * DEG2RAD);
  return OverlapAll(s, xf, b2Vec2(c.x, c.y), false, layerMask);
}

Collider* Physics::OverlapBox(Vec2 c, Vec2 size, float angleDegrees, int layerMask) {
  auto all = OverlapBoxAll(c, size, angleDegrees, layerMask);
  return all.empty() ? nullptr : all.front();
}

void Physics::SetLayerCollision(int a, int b, bool collide) {
  if (!ValidLayer(a) || !ValidLayer(b)) return;
  uint32_t* m = PhysicsWorld::layerMasks;
  bool now = (m[a] >> b) & 1u;
  // An unchanged pair returns early, so the physics world is told only about real changes.
  if (now == collide) return;
  if (collide) {
    // Both rows are written to keep the table symmetric: for layers 3 and 5, bit 5 of row 3 and
    // bit 3 of row 5.
    m[a] |= 1u << b;
    m[b] |= 1u << a;
  } else {
    m[a] &= ~(1u << b);
    m[b] &= ~(1u << a);
  }
  PhysicsWorld::Get().OnLayerMatrixChanged(a, b, collide);
}

bool Physics::GetLayerCollision(int a, int b) {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return (PhysicsWorld::layerMasks[a] >> b) & 1u;
}

uint32_t Physics::GetLayerCollisionMask(int layer) {
  if (!ValidLayer(layer)) return 0;
  return PhysicsWorld::layerMasks[layer];
}

void Physics::ResetLayerCollisions() {
  // Starting b at a visits each pair once, since SetLayerCollision updates both rows. Going
  // through it also notifies the physics world of each pair that was off.
  for (int a = 0; a < 32; ++a)
    for (int b = a; b < 32; ++b) SetLayerCollision(a, b, true);
}

}  // namespace engine
