/*
 * Keeps a Box2D world in line with the game's physics components, steps it and reports contacts.
 * Changes mark a component's record dirty, and Sync turns marked records into bodies, fixtures and
 * masses before it handles the joints. Step syncs, applies pending forces, simulates, looks for
 * kinematic trigger overlaps, sends callbacks and writes poses back to the transforms. Box2D's
 * contact events only update a table of pairs; user callbacks run afterwards from that table. Sync
 * does nothing during a step or a callback, so changes made there wait for a later sync.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace engine {

using namespace physics_detail;

// Bit b of entry a tells whether layers a and b collide; all ones lets every pair collide. Being
// static, the matrix is untouched when the Box2D world is replaced.
uint32_t PhysicsWorld::layerMasks[32] = {
    ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
    ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

enum Phase { ENTER, STAY, EXIT };

// Null once the fixture has been cut loose from its record, so callers test the result before
// using it.
ColliderRec* RecOf(b2Fixture* f) { return reinterpret_cast<ColliderRec*>(f->GetUserData().pointer); }
BodyRec* BodyOf(b2Body* b) { return reinterpret_cast<BodyRec*>(b->GetUserData().pointer); }

// Stored in a record's index field to say that it is not in that list, which makes the index
// double as a membership flag.
constexpr size_t NOWHERE = SIZE_MAX;

// Clamped because the result is used as an array index and a shift count: layer 40 counts as 31.
int LayerOf(const ColliderRec* r) { return std::clamp(r->col->gameObject()->layer, 0, 31); }

bool LayersCollide(int a, int b) { return (PhysicsWorld::layerMasks[a] >> b) & 1u; }

b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    default: return b2_staticBody;
  }
}

struct Pose {
  b2Vec2 p;
  float angle;
};

// Box2D cannot take a non-finite pose; such a write is reported and the body stays put.
bool Finite(const Pose& p) { return std::isfinite(p.p.x) && std::isfinite(p.p.y) && std::isfinite(p.angle); }

Pose PoseOf(const Transform* t) {
  Vec3 p = t->position();
  // Transforms hold degrees and Box2D wants radians, so 90 becomes about 1.571. The z position has
  // no place in the 2D pose.
  Pose pose{{p.x, p.y}, t->eulerAngles().z * DEG2RAD};
  if (!Finite(pose)) {
    Log::ErrorOnce("physics body on '" + t->gameObject()->name + "' was given a position that is not a number");
    return {{0, 0}, 0};
  }
  return pose;
}

// Whether components of a type take contact callbacks: behaviours other than
// the physics components themselves. Cached by type, as this runs for every
// touching pair on every step.
bool IsReceiverType(Component* c) {
  struct Entry {
    const std::type_info* type;
    bool receives;
  };
  // The answer depends on the exact dynamic type alone, so an entry never goes stale. The search
  // is linear over the distinct component types met so far.
  static std::vector<Entry> cache;
  const std::type_info* t = &typeid(*c);
  for (const Entry& e : cache)
    if (e.type == t) return e.receives;
  auto* b = dynamic_cast<Behaviour*>(c);
  bool receives = b && !dynamic_cast<Collider*>(b) && !dynamic_cast<RigidBody*>(b);
  cache.push_back({t, receives});
  return receives;
}

// Gathers the receivers into a separate list before any callback runs, so a callback that adds
// components does not disturb the walk over them. Send checks each receiver again just before
// calling it.
void CollectReceivers(GameObject* obj, std::vector<Behaviour*>& out) {
  if (!obj || obj->IsDestroyed() || !obj->activeInHierarchy()) return;
  for (auto& c : obj->components()) {
    if (!IsReceiverType(c.get())) continue;
    auto* b = static_cast<Behaviour*>(dynamic_cast<Behaviour*>(c.get()));
    if (b->isActiveAndEnabled()) out.push_back(b);
  }
}

// Stops an exception at the callback that threw it. If it escaped, the remaining receivers would
// hear nothing and dispatching_ would stay true, which makes Sync return at once from then on.
template <class F>
void Guarded(Behaviour* b, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " on '" + b->gameObject()->name + "' failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + " on '" + b->gameObject()->name + "' failed");
  }
}

b2Vec2 VelocityOf(const BodyRec* b) { return b && b->body ? b->body->GetLinearVelocity() : b2Vec2(0, 0); }
// The velocity PreStep saved before the simulation. Send uses it for Enter, when the solver has
// already changed the current velocity. A collider without a RigidBody counts as standing still.
b2Vec2 PreVelocityOf(const BodyRec* b) { return b && b->body && b->rb ? b->preVelocity : b2Vec2(0, 0); }

// Geometry of a collider in its body's frame.
struct BuiltShape {
  b2PolygonShape poly;
  b2CircleShape circle;
  b2ChainShape chain;
  b2ChainShape chainBack;  // the same chain walked the other way
  b2Shape* shape = nullptr;
};

// Takes each point through world space into the body's frame, so scale, offset and the rotation of
// child objects end up in the vertices themselves. Returns false for a shape too small or too
// short to use; SyncCollider then leaves the collider without a fixture.
bool BuildShape(const ColliderRec* c, const b2Transform& bodyXf, BuiltShape& out) {
  const ShapeDesc& d = c->applied;
  const Transform* t = c->col->transform();
  auto toBody = [&](Vec2 local) {
    Vec3 w = t->TransformPoint(Vec3{local.x + d.offset.x, local.y + d.offset.y, 0});
    return b2MulT(bodyXf, b2Vec2(w.x, w.y));
  };
  switch (d.kind) {
    case ShapeDesc::Kind::Box: {
      float hx = d.size.x * 0.5f, hy = d.size.y * 0.5f;
      b2Vec2 v[4] = {toBody({-hx, -hy}), toBody({hx, -hy}), toBody({hx, hy}), toBody({-hx, hy})};
      // The cross product of two adjacent sides gives the area: sides of 2 and 1 at a right angle
      // give 2. It catches a box sheared flat although its sides are long. The negated comparisons
      // below also turn away NaN, which fails every comparison.
      float area = std::fabs(b2Cross(v[1] - v[0], v[3] - v[0]));
      float minSide = std::min(b2Distance(v[0], v[1]), b2Distance(v[0], v[3]));
      if (!(minSide > 2 * b2_linearSlop) || !(area > 0)) return false;
      // Set works out the convex hull itself, so a mirrored scale that reverses the corner order
      // does no harm.
      out.poly.Set(v, 4);
      out.shape = &out.poly;
      return true;
    }
    case ShapeDesc::Kind::Circle: {
      Vec3 s = t->lossyScale();
      // A Box2D circle cannot become an ellipse, so the larger scale decides: radius 0.5 under a
      // scale of (2, -3) becomes 1.5.
      float r = d.radius * std::max(std::fabs(s.x), std::fabs(s.y));
      if (!(r > b2_linearSlop)) return false;
      out.circle.m_p = toBody({0, 0});
      out.circle.m_radius = r;
      out.shape = &out.circle;
      return true;
    }
    case ShapeDesc::Kind::Chain: {
      std::vector<b2Vec2> v;
      v.reserve(d.points.size());
      const float weld = 2 * b2_linearSlop;
      for (Vec2 p : d.points) {
        b2Vec2 q = toBody(p);
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
        // Box2D refuses chain vertices that lie almost on top of each other. The distance is
        // measured from the last point kept, so a run of tiny steps still yields a point once it
        // has moved far enough.
        if (!v.empty() && b2DistanceSquared(v.back(), q) <= weld * weld) continue;
        v.push_back(q);
      }
      // A loop closes itself, so a last point repeating the first would make an edge of no length.
      if (d.loop && v.size() > 1 && b2DistanceSquared(v.back(), v.front()) <= weld * weld) v.pop_back();
      auto make = [&](b2ChainShape& chain, const std::vector<b2Vec2>& pts) {
        if (d.loop) {
          chain.CreateLoop(pts.data(), int32(pts.size()));
        } else {
          // An open chain needs a neighbour beyond each end for smooth collision there. The end
          // edges are extended straight on: points (0,0) and (1,0) get (-1,0) before them and
          // (2,0) after them.
          b2Vec2 prev = pts[0] + (pts[0] - pts[1]);
          b2Vec2 next = pts.back() + (pts.back() - pts[pts.size() - 2]);
          chain.CreateChain(pts.data(), int32(pts.size()), prev, next);
        }
      };
      // Has to come before make, which reads the second point and the last but one of an open
      // chain.
      if (v.size() < (d.loop ? 3u : 2u)) return false;
      make(out.chain, v);
      // A Box2D chain collides on one side only, decided by the order of its points. The reversed
      // copy covers the other side and becomes a second fixture in SyncCollider.
      std::vector<b2Vec2> rev(v.rbegin(), v.rend());
      make(out.chainBack, rev);
      out.shape = &out.chain;
      return true;
    }
  }
  return false;
}

// Box2D leaves sleeping bodies asleep when what holds them up moves or
// vanishes; wake everything touching `body` so it reacts.
void WakeTouching(b2Body* body) {
  // Follows the body's contact list, so it must run before whatever destroys those contacts:
  // removing a fixture, disabling the body or changing its type.
  for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
    e->other->SetAwake(true);
    PhysicsWorld::Get().Wake(BodyOf(e->other));
  }
}

// A new fixture (a collider added or switched on) under a sleeping body
// would never touch it: Box2D updates no contact between two bodies at rest.
// Wake the dynamic bodies whose fixtures overlap it.
void WakeOverlapping(b2Fixture* f) {
  struct Query {
    const b2BroadPhase* broadPhase;
    b2Body* self;
    // Compares bounding boxes only, so it may also wake a sleeper that is merely close by.
    // Returning true keeps the query going to the next proxy.
    bool QueryCallback(int32 id) {
      b2Body* other = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(id))->fixture->GetBody();
      if (other != self && other->GetType() == b2_dynamicBody && !other->IsAwake()) {
        other->SetAwake(true);
        PhysicsWorld::Get().Wake(BodyOf(other));
      }
      return true;
    }
  };
  b2Body* body = f->GetBody();
  // A disabled body has no proxies in the broad phase, so there would be no box to ask for below.
  if (!body->IsEnabled()) return;
  Query q{&body->GetWorld()->GetContactManager().m_broadPhase, body};
  for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) q.broadPhase->Query(&q, f->GetAABB(child));
}

}  // namespace

// --- records -----------------------------------------------------------------

BodyRec::~BodyRec() { PhysicsWorld::Get().RemoveBody(this); }
// Runs before the record's members are destroyed, so RemoveCollider can still reach the collider's
// own body through `own`.
ColliderRec::~ColliderRec() { PhysicsWorld::Get().RemoveCollider(this); }

// --- the world -----------------------------------------------------------------

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed: components may unregister from it at exit.
  static PhysicsWorld* w = new PhysicsWorld();
  return *w;
}

PhysicsWorld::PhysicsWorld() {
  // Pretends that a world has been used, so that RenewIfEmpty builds the first one.
  worldUsed_ = true;
  RenewIfEmpty();
  World::AddHook(FrameStage::PhysicsStep, HookOrder::PHYSICS, [] { Get().Step(Time::fixedDeltaTime); });
  Transform::onChange = &PhysicsWorld::OnTransformChanged;
}

void PhysicsWorld::OnTransformChanged(Transform* t) { Get().MarkMoved(t, false); }

void PhysicsWorld::MarkMoved(const Transform* t, bool reattach) {
  // Called for every transform change in the game, so it leaves at once when no physics object
  // exists.
  if (watched_.empty()) return;
  // Children are visited even when this transform is not watched, because a collider further down
  // moves along with it. With reattach set, colliders also look for their body again.
  if (auto it = watched_.find(t); it != watched_.end()) {
    for (BodyRec* b : it->second.bodies) MarkDirty(b);
    for (ColliderRec* c : it->second.colliders) {
      if (reattach) c->attachDirty = true;
      MarkDirty(c);
    }
  }
  for (const Transform* child : t->children()) MarkMoved(child, reattach);
}

void PhysicsWorld::Watch(const Transform* t, BodyRec* b, ColliderRec* c, bool add) {
  Watchers& w = watched_[t];
  auto change = [add](auto& list, auto* r) {
    if (!r) return;
    if (add)
      list.push_back(r);
    else if (auto at = std::find(list.begin(), list.end(), r); at != list.end())
      list.erase(at);
  };
  change(w.bodies, b);
  change(w.colliders, c);
  // Dropping empty entries keeps no key behind for a transform that nobody watches, and lets
  // MarkMoved take its early exit again.
  if (w.bodies.empty() && w.colliders.empty()) watched_.erase(t);
}

void PhysicsWorld::MarkDirty(BodyRec* b) {
  // A record already listed is not added twice. SyncDirty sets the index back to NOWHERE when it
  // has dealt with the record.
  if (b->dirtyAt != NOWHERE) return;
  b->dirtyAt = dirtyBodies_.size();
  dirtyBodies_.push_back(b);
}

void PhysicsWorld::MarkDirty(ColliderRec* c) {
  if (c->dirtyAt != NOWHERE) return;
  c->dirtyAt = dirtyColliders_.size();
  dirtyColliders_.push_back(c);
}

void PhysicsWorld::Wake(BodyRec* b) {
  // Lists the body for PreStep, PostStep and WriteBack; it does not wake the Box2D body itself.
  // Bodies made for bare colliders have no RigidBody and are left out, as they have no forces to
  // apply and no pose to write back.
  if (!b || !b->rb || b->awakeAt != NOWHERE) return;
  b->awakeAt = awake_.size();
  awake_.push_back(b);
}

void PhysicsWorld::DropAwake(BodyRec* b) {
  size_t at = b->awakeAt;
  if (at == NOWHERE) return;
  // The last entry moves into the gap. The removed record's index is cleared at the very end,
  // since it may itself be the last entry and have just been given an index again.
  BodyRec* last = awake_.back();
  awake_[at] = last;
  last->awakeAt = at;
  awake_.pop_back();
  b->awakeAt = NOWHERE;
}

void PhysicsWorld::SetKinematic(BodyRec* b, bool kinematic) {
  // Does nothing when the list already agrees, so callers may pass the current state without
  // checking.
  if (kinematic == (b->kinematicAt != NOWHERE)) return;
  if (kinematic) {
    b->kinematicAt = kinematic_.size();
    kinematic_.push_back(b);
    return;
  }
  BodyRec* last = kinematic_.back();
  kinematic_[b->kinematicAt] = last;
  last->kinematicAt = b->kinematicAt;
  kinematic_.pop_back();
  b->kinematicAt = NOWHERE;
}

void PhysicsWorld::RenewIfEmpty() {
  // Each removed body leaves a null slot, so the list holds no live body when the holes equal its
  // size, as with 5 slots and 5 holes. worldUsed_ avoids replacing a world in which nothing was
  // ever created.
  if (!worldUsed_ || bodies_.size() != bodyHoles_) return;
  bodies_.clear();
  bodyHoles_ = 0;
  doomed_.clear();  // they go with the old world
  loosened_.clear();
  for (JointRec* j : joints_) j->joint = nullptr;  // they go with the old world
  ground_ = nullptr;
  world_ = std::make_unique<b2World>(b2Vec2(Physics::gravity.x, Physics::gravity.y));
  world_->SetContactListener(this);
  world_->SetContactFilter(this);
  world_->SetDestructionListener(this);
  // The colliders hold pointers to the records destroyed here, so their pair lists are emptied as
  // well.
  contacts_.clear();
  for (ColliderRec* c : colliders_)
    if (c) c->pairs.clear();
  overlapKeys_.clear();
  worldUsed_ = false;
}

PairKey PhysicsWorld::KeyOf(const ColliderRec* a, const ColliderRec* b) {
  // The lower id comes first, so both orders find the same record: ids 7 and 3 give {3, 7}.
  return a->id < b->id ? PairKey{a->id, b->id} : PairKey{b->id, a->id};
}

ContactRec* PhysicsWorld::Find(const PairKey& k) {
  auto it = contacts_.find(k);
  return it == contacts_.end() ? nullptr : &it->second;
}

ContactRec& PhysicsWorld::Pair(ColliderRec* x, ColliderRec* y) {
  PairKey k = KeyOf(x, y);
  // Creates the record if the pair is new, which shows by its null `a`. The colliders may keep
  // pointers to it because a std::map does not move its elements when others come or go.
  ContactRec& r = contacts_[k];
  if (!r.a) {
    r.key = k;
    r.a = x->id < y->id ? x : y;
    r.b = x->id < y->id ? y : x;
    r.atA = r.a->pairs.size();
    r.a->pairs.push_back(&r);
    r.atB = r.b->pairs.size();
    r.b->pairs.push_back(&r);
  }
  return r;
}

std::map<PairKey, ContactRec>::iterator PhysicsWorld::Erase(std::map<PairKey, ContactRec>::iterator it) {
  ContactRec& r = it->second;
  // The collider's last pair fills the gap. That record may hold the collider as either party, so
  // the index to correct depends on which side it is.
  auto unlink = [&](ColliderRec* c, size_t at) {
    ContactRec* moved = c->pairs.back();
    c->pairs[at] = moved;
    (moved->a == c ? moved->atA : moved->atB) = at;
    c->pairs.pop_back();
  };
  unlink(r.a, r.atA);
  unlink(r.b, r.atB);
  // Hands back the following element so that Deliver can erase while it walks the table.
  return contacts_.erase(it);
}

void PhysicsWorld::Compact() {
  auto close = [](auto& list, size_t& holes) {
    // Closes the gaps only when more than half the slots are empty: 3 holes in 5 slots are closed,
    // 2 are not. This spreads the cost over many removals. The order of the records is kept.
    if (holes * 2 <= list.size()) return;
    size_t n = 0;
    for (auto* r : list)
      if (r) {
        r->at = n;
        list[n++] = r;
      }
    list.resize(n);
    holes = 0;
  };
  close(bodies_, bodyHoles_);
  close(colliders_, colliderHoles_);
}

void PhysicsWorld::AddBody(BodyRec* r) {
  ++epoch_;
  r->at = bodies_.size();
  bodies_.push_back(r);
  // Kept so that RemoveBody unregisters under the same transform.
  r->watchKey = r->obj->transform();
  Watch(r->watchKey, r, nullptr, true);
  MarkDirty(r);
  // Colliders below a new body move over to it.
  if (r->rb) MarkMoved(r->watchKey, true);
}

void PhysicsWorld::RemoveBody(BodyRec* r) {
  ++epoch_;
  if (r->looseAt != NOWHERE) loosened_[r->looseAt] = nullptr;  // they go with the body
  r->loose.clear();
  r->looseAt = NOWHERE;
  for (ColliderRec* c : r->colliders) {
    // The colliders outlive the body. They are marked to find another one at the next sync, which
    // may be a parent's body or one of their own.
    c->fixture = c->back = nullptr;  // freed with the body
    c->body = nullptr;
    c->attachDirty = true;
    c->rebuild = true;
    MarkDirty(c);
  }
  r->colliders.clear();
  // Hinges on the body go with it, before its Box2D body is cut loose.
  for (JointRec* j : joints_)
    if (j->joint && (j->own == r || j->other == r)) {
      // Losing the connected body breaks the hinge for good. Losing the hinge's own body does not,
      // so it can be made again once the object has a body.
      j->broken = j->other == r;
      DestroyJoint(j);
    }
  if (r->body) {
    b2Body* b = r->body;
    r->body = nullptr;
    WakeTouching(b);
    Doom(b);
  }
  // The slot is emptied rather than erased, because the other records store their indexes; Compact
  // closes the gaps later.
  bodies_[r->at] = nullptr;
  ++bodyHoles_;
  Watch(r->watchKey, r, nullptr, false);
  if (r->dirtyAt != NOWHERE) dirtyBodies_[r->dirtyAt] = nullptr;
  DropAwake(r);
  SetKinematic(r, false);
  // Comes last because it may destroy the whole Box2D world, including the body just cut loose.
  RenewIfEmpty();
}

// Box2D spends time in proportion to the proxies created or moved since its
// last step on each body it destroys, so a scene torn down right after it was
// built would cost the square of its size. Removed bodies are cut loose at
// once (nothing reaches their records any more) and destroyed at the next
// sync, or with the whole world when no body is left.
void PhysicsWorld::Doom(b2Body* b) {
  // EndContact ignores fixtures without a record, so these contacts are taken out of their pairs
  // now, while the fixtures still lead to them. A left-over pointer in `touching` would later be
  // read by FillContactPoints after being freed.
  for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) {
    ColliderRec* x = RecOf(e->contact->GetFixtureA());
    ColliderRec* y = RecOf(e->contact->GetFixtureB());
    if (!x || !y) continue;
    if (ContactRec* r = Find(KeyOf(x, y))) {
      auto& t = r->touching;
      if (auto at = std::find(t.begin(), t.end(), e->contact); at != t.end()) t.erase(at);
    }
  }
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->GetUserData().pointer = 0;
  b->GetUserData().pointer = 0;
  doomed_.push_back(b);
}

void PhysicsWorld::DestroyDoomed() {
  for (BodyRec* b : loosened_) {
    if (!b) continue;
    // Fixtures go before the doomed bodies. A body removed since then has set its slot to null, so
    // no fixture is destroyed twice.
    for (b2Fixture* f : b->loose) b->body->DestroyFixture(f);
    b->loose.clear();
    b->looseAt = NOWHERE;
    // Destroying a fixture makes Box2D work out the mass again from the shapes, so the RigidBody's
    // mass has to be applied anew.
    b->massDirty = true;
    MarkDirty(b);
  }
  loosened_.clear();
  for (b2Body* b : doomed_) world_->DestroyBody(b);
  doomed_.clear();
}

void PhysicsWorld::AddCollider(ColliderRec* r) {
  ++epoch_;
  // Ids only count up, so the contact table, and with it the order of callbacks, follows the order
  // in which colliders were added.
  r->id = nextColliderId_++;
  r->at = colliders_.size();
  colliders_.push_back(r);
  r->watchKey = r->col->transform();
  Watch(r->watchKey, nullptr, r, true);
  MarkDirty(r);
}

void PhysicsWorld::RemoveCollider(ColliderRec* r) {
  // Pairs are dropped below without an Exit callback; those are sent by OnColliderDisabled. Must
  // not run while Deliver walks the table, as it could erase the very record Deliver stands on.
  ++epoch_;
  while (!r->pairs.empty()) Erase(contacts_.find(r->pairs.back()->key));
  // A collider's own body goes right after it, taking the fixture along.
  if (r->own && r->body == r->own.get() && r->fixture) {
    for (b2Fixture* f : {r->fixture, r->back})
      if (f) f->GetUserData().pointer = 0;
  } else if (r->fixture && r->body && r->body->body) {
    // Cut loose now and destroyed at the next sync, for the reason given at Doom.
    BodyRec* b = r->body;
    WakeTouching(b->body);
    for (b2Fixture* f : {r->fixture, r->back})
      if (f) {
        f->GetUserData().pointer = 0;
        b->loose.push_back(f);
      }
    r->fixture = r->back = nullptr;
    // A body joins the list once, however many of its fixtures are waiting.
    if (b->looseAt == NOWHERE) {
      b->looseAt = loosened_.size();
      loosened_.push_back(b);
    }
  }
  Detach(r);
  colliders_[r->at] = nullptr;
  ++colliderHoles_;
  Watch(r->watchKey, nullptr, r, false);
  if (r->dirtyAt != NOWHERE) dirtyColliders_[r->dirtyAt] = nullptr;
}

void PhysicsWorld::Attach(ColliderRec* c, BodyRec* b) {
  c->body = b;
  b->colliders.push_back(c);
}

void PhysicsWorld::Detach(ColliderRec* c) {
  // Undoes only the link between the records. The fixture has to be dealt with first, as
  // DestroyFixture finds the Box2D body through c->body.
  if (!c->body) return;
  auto& v = c->body->colliders;
  v.erase(std::remove(v.begin(), v.end(), c), v.end());
  c->body = nullptr;
}

void PhysicsWorld::DestroyFixture(ColliderRec* c) {
  if (!c->fixture) return;
  b2Fixture* f = c->fixture;
  b2Fixture* back = c->back;
  // Cleared before Box2D is called. The fixtures keep their user data, so the EndContact calls set
  // off by their destruction still find the pair and remove the contact.
  c->fixture = c->back = nullptr;
  if (c->body && c->body->body) {
    WakeTouching(c->body->body);
    c->body->body->DestroyFixture(f);
    if (back) c->body->body->DestroyFixture(back);
    c->body->massDirty = true;
    MarkDirty(c->body);
  }
}

// Asks the components as they are now, not the state of the last sync, so something switched off
// inside a callback stops counting immediately.
bool PhysicsWorld::Live(const ColliderRec* r) {
  if (!r || !r->col || !r->body || !r->body->body) return false;
  const Collider* col = r->col;
  if (!col->isActiveAndEnabled() || col->gameObject()->IsDestroyed()) return false;
  if (const RigidBody* rb = r->body->rb)
    if (!rb->simulated || !rb->isActiveAndEnabled()) return false;
  return true;
}

bool PhysicsWorld::AnyTouching(const ColliderRec* r, const std::function<bool(const Collider*)>& pred) const {
  for (const ContactRec* c : r->pairs) {
    // Counts only pairs whose Enter has been delivered, so the answer agrees with what the
    // callbacks have told the game.
    if (!c->reported) continue;
    const ColliderRec* other = c->a == r ? c->b : c->a;
    if (Live(r) && Live(other) && pred(other->col)) return true;
  }
  return false;
}

BodyType PhysicsWorld::TypeOf(const BodyRec* b) { return b && b->rb ? b->rb->bodyType : BodyType::Static; }

void PhysicsWorld::OnColliderEnabled(ColliderRec* r) {
  ++epoch_;
  // Only marks the work; the fixture is made at the next sync.
  r->rebuild = true;
  r->attachDirty = true;
  MarkDirty(r);
}

void PhysicsWorld::OnColliderDisabled(ColliderRec* r) {
  ++epoch_;
  r->rebuild = true;
  MarkDirty(r);
  // Exits go out now although the fixture stays until the next sync. The keys are copied first,
  // because the callbacks may change the pair list.
  std::vector<PairKey> keys;
  for (const ContactRec* c : r->pairs) keys.push_back(c->key);
  EndPairsOf(keys);
}

void PhysicsWorld::OnBodyEnabled(BodyRec* b) {
  ++epoch_;
  MarkDirty(b);
}

void PhysicsWorld::OnBodyDisabled(BodyRec* b) {
  ++epoch_;
  MarkDirty(b);
  std::vector<PairKey> keys;
  for (const ColliderRec* c : b->colliders)
    for (const ContactRec* p : c->pairs) keys.push_back(p->key);
  EndPairsOf(keys);
}

// Exits for the announced pairs among `keys`, in the table's order.
void PhysicsWorld::EndPairsOf(std::vector<PairKey>& keys) {
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  for (auto& k : keys) {
    // Looked up again for each key, as an earlier callback may have ended this pair already.
    ContactRec* r = Find(k);
    if (!r || !r->reported) continue;
    // Cleared before sending, so a callback that disables the other collider does not cause a
    // second Exit for the same pair.
    r->reported = false;
    Send(*r, EXIT);
  }
}

void PhysicsWorld::OnLayerMatrixChanged(int a, int b, bool collide) {
  ++epoch_;
  // One bit for each layer whose colliders must be filtered again: layers 2 and 5 give 4 + 32 =
  // 36. SyncDirty hands this to the colliders and then clears it.
  refilterLayers_ |= (1u << a) | (1u << b);
  if (collide) return;
  struct Pair { int a, b; } pair{a, b};
  // The matcher is a plain function pointer and cannot capture, so the two layers travel through
  // the void pointer.
  EndContactsWhere(
      [](const ContactRec& c, const void* arg) {
        auto* p = static_cast<const Pair*>(arg);
        int la = LayerOf(c.a), lb = LayerOf(c.b);
        return (la == p->a && lb == p->b) || (la == p->b && lb == p->a);
      },
      &pair);
}

void PhysicsWorld::EndContactsWhere(bool (*match)(const ContactRec&, const void*), const void* arg) {
  std::vector<PairKey> keys;
  // Collects the keys first and sends afterwards, so no callback runs during this walk over the
  // table.
  for (auto& [k, r] : contacts_)
    if (r.reported && match(r, arg)) keys.push_back(k);
  for (auto& k : keys) {
    ContactRec* r = Find(k);
    if (!r || !r->reported) continue;
    r->reported = false;
    Send(*r, EXIT);
  }
}

// --- Box2D callbacks (no user code runs here) ---------------------------------

void PhysicsWorld::BeginContact(b2Contact* c) {
  ColliderRec* a = RecOf(c->GetFixtureA());
  ColliderRec* b = RecOf(c->GetFixtureB());
  if (!a || !b) return;
  // One pair can hold several Box2D contacts at once, for instance with two edges of a chain. It
  // goes on touching until the last of them ends.
  Pair(a, b).touching.push_back(c);
  // Box2D wakes both when a touch begins or ends.
  Wake(BodyOf(c->GetFixtureA()->GetBody()));
  Wake(BodyOf(c->GetFixtureB()->GetBody()));
}

void PhysicsWorld::EndContact(b2Contact* c) {
  ColliderRec* a = RecOf(c->GetFixtureA());
  ColliderRec* b = RecOf(c->GetFixtureB());
  if (!a || !b) return;
  Wake(BodyOf(c->GetFixtureA()->GetBody()));
  Wake(BodyOf(c->GetFixtureB()->GetBody()));
  if (ContactRec* r = Find(KeyOf(a, b)))
    if (auto at = std::find(r->touching.begin(), r->touching.end(), c); at != r->touching.end()) r->touching.erase(at);
}

// Box2D asks this before making a contact or after a refilter, and OverlapPass asks it for
// kinematic pairs, so both kinds follow the same layer rules.
bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  ColliderRec* a = RecOf(fa);
  ColliderRec* b = RecOf(fb);
  if (!a || !b) return true;
  if (!Live(a) || !Live(b)) return false;
  return LayersCollide(LayerOf(a), LayerOf(b));
}

// --- keeping Box2D in line with the components ---------------------------------

void PhysicsWorld::Sync() {
  // Box2D is locked while it steps, and Deliver depends on the contact table staying as it is
  // while callbacks run.
  if (dispatching_ || inStep_) return;
  // The order counts: what was cut loose is destroyed first, then bodies and fixtures are brought
  // up to date, and joints come last because they need the finished bodies.
  DestroyDoomed();
  Compact();
  // Fields are plain members the game writes directly: compare them on
  // everything; moves and structural changes are marked as they happen.
  // The records sit apart in memory: ask for them a little ahead.
  constexpr size_t AHEAD = 6;
  for (size_t i = 0, n = bodies_.size(); i < n; ++i) {
    if (i + 2 * AHEAD < n) __builtin_prefetch(bodies_[i + 2 * AHEAD]);
    if (i + AHEAD < n)
      if (const BodyRec* next = bodies_[i + AHEAD]) {
        __builtin_prefetch(next->rb);
        __builtin_prefetch(next->obj);
      }
    BodyRec* b = bodies_[i];
    if (b && b->dirtyAt == NOWHERE && FieldsChanged(b)) MarkDirty(b);
  }
  for (size_t i = 0, n = colliders_.size(); i < n; ++i) {
    // Three stages, each relying on the one before: the record 18 places ahead, its component 12
    // ahead and that component's game object 6 ahead.
    if (i + 3 * AHEAD < n) __builtin_prefetch(colliders_[i + 3 * AHEAD]);
    if (i + 2 * AHEAD < n)
      if (const ColliderRec* next = colliders_[i + 2 * AHEAD]) __builtin_prefetch(next->col);
    if (i + AHEAD < n)
      if (const ColliderRec* next = colliders_[i + AHEAD]) __builtin_prefetch(next->col->gameObject());
    ColliderRec* c = colliders_[i];
    if (c && c->dirtyAt == NOWHERE && FieldsChanged(c)) MarkDirty(c);
  }
  SyncDirty();
  SyncJoints();
  // Lets SyncForQuery see whether anything structural has happened since this full comparison.
  syncedEpoch_ = epoch_;
  syncedFrame_ = Time::frameCount;
}

bool PhysicsWorld::FieldsChanged(const BodyRec* b) const {
  if (!b->body) return true;
  const RigidBody* rb = b->rb;
  // The body of a bare collider has no fields to compare; movement alone marks it.
  if (!rb) return false;
  bool enabled = rb->simulated && rb->isActiveAndEnabled() && !b->obj->IsDestroyed();
  return enabled != b->enabled || rb->bodyType != b->type || rb->gravityScale != b->gravityScale ||
         rb->drag != b->drag || rb->angularDrag != b->angularDrag || rb->constraints != b->constraints ||
         rb->mass != b->mass;
}

bool PhysicsWorld::FieldsChanged(const ColliderRec* c) const {
  const Collider* col = c->col;
  const GameObject* obj = col->gameObject();
  // A disabled collider needs work only while it still has a fixture to remove.
  if (!col->isActiveAndEnabled() || obj->IsDestroyed()) return c->fixture != nullptr;
  // A collider whose shape was refused has no fixture either, so it is tried again at every full
  // sync.
  if (!c->fixture || c->rebuild || c->attachDirty || !c->body) return true;
  return col->isTrigger != c->trigger || obj->layer != c->layer || !(col->material == c->material) ||
         !col->Matches(c->applied);
}

void PhysicsWorld::SyncDirty() {
  if (hierarchyDirty_ || refilterLayers_)
    for (ColliderRec* c : colliders_)
      if (c) MarkDirty(c);
  // In the order of the world's lists, as a walk over everything would go,
  // so Box2D sees the same calls in the same order.
  auto inOrder = [](auto& list) {
    // Sorts by position in the world's list with the null slots of removed records at the end,
    // where they are cut off. The indexes are then renumbered: positions 4, null, 1 become 1, 4.
    std::sort(list.begin(), list.end(), [](auto* x, auto* y) { return y ? x && x->at < y->at : x != nullptr; });
    while (!list.empty() && !list.back()) list.pop_back();
    for (size_t i = 0; i < list.size(); ++i) list[i]->dirtyAt = i;
  };
  // Bodies go before colliders, because the shapes are built in the frame of their body's new
  // pose.
  inOrder(dirtyBodies_);
  for (size_t i = 0; i < dirtyBodies_.size(); ++i)
    if (BodyRec* b = dirtyBodies_[i]) SyncBody(b);
  inOrder(dirtyColliders_);
  // Syncing a collider may add or drop bodies and mark further colliders.
  for (size_t i = 0; i < dirtyColliders_.size(); ++i)
    if (ColliderRec* c = dirtyColliders_[i]) {
      SyncCollider(c);
      // Puts the body in the list handled below, so that its mass is applied even if only a
      // collider changed.
      if (c->body) MarkDirty(c->body);
    }
  for (BodyRec* b : dirtyBodies_) {
    if (!b) continue;
    // SyncCollider reads this flag, so it can be cleared only after the collider pass. Mass also
    // waits until here, which lets one calculation cover all fixture changes of a body.
    b->shapesDirty = false;
    if (b->massDirty) ApplyMass(b);
    b->dirtyAt = NOWHERE;
  }
  for (ColliderRec* c : dirtyColliders_)
    if (c) c->dirtyAt = NOWHERE;
  dirtyBodies_.clear();
  dirtyColliders_.clear();
  hierarchyDirty_ = false;
  refilterLayers_ = 0;
}

void PhysicsWorld::SyncForQuery() {
  if (dispatching_ || inStep_) return;
  // A full comparison of fields is made only after a structural change or in a new frame; further
  // queries in the same frame pay for marked records alone.
  if (syncedEpoch_ != epoch_ || syncedFrame_ != Time::frameCount)
    Sync();
  else
    SyncDirty();  // transforms written since the last sync
}

void PhysicsWorld::SyncOne(ColliderRec* c) {
  if (dispatching_ || inStep_ || !c) return;
  // Same order as the full sync: body, collider, mass. The records stay marked if they were, so
  // the next sync visits them again.
  if (c->body && c->body->body) SyncBody(c->body);
  SyncCollider(c);
  if (c->body && c->body->massDirty) ApplyMass(c->body);
}

// Creates the Box2D body on the first call and afterwards applies only what differs from the
// values copied into the record. Those copies are what FieldsChanged compares, so each applied
// field must be stored too.
void PhysicsWorld::SyncBody(BodyRec* b) {
  Transform* t = b->obj->transform();
  RigidBody* rb = b->rb;
  Wake(b);  // whatever changed may set it moving
  bool enabled = !rb || (rb->simulated && rb->isActiveAndEnabled() && !b->obj->IsDestroyed());
  if (!b->body) {
    Pose pose = PoseOf(t);
    b2BodyDef d;
    d.position = pose.p;
    d.angle = pose.angle;
    d.enabled = enabled;
    d.userData.pointer = reinterpret_cast<uintptr_t>(b);
    if (rb) {
      b->type = rb->bodyType;
      b->gravityScale = rb->gravityScale;
      b->drag = rb->drag;
      b->angularDrag = rb->angularDrag;
      b->constraints = rb->constraints;
      b->mass = rb->mass;
      d.type = ToB2(b->type);
      d.gravityScale = b->gravityScale;
      d.linearDamping = std::max(0.0f, b->drag);
      d.angularDamping = std::max(0.0f, b->angularDrag);
      d.fixedRotation = HasFlag(b->constraints, RigidbodyConstraints::FreezeRotation);
      // Velocities set before the body existed are handed over here and then forgotten.
      if (b->hasPendingVelocity) d.linearVelocity = b2Vec2(b->pendingVelocity.x, b->pendingVelocity.y);
      if (b->hasPendingAngular) d.angularVelocity = b->pendingAngular;
    } else {
      b->type = BodyType::Static;
      d.type = b2_staticBody;
    }
    b->enabled = enabled;
    b->hasPendingVelocity = b->hasPendingAngular = false;
    b->body = world_->CreateBody(&d);
    worldUsed_ = true;
    // Remembers which state of the transform the body was built from. Without it the next sync
    // would take the same pose for a new write by the game.
    b->version = t->WorldVersion();
    b->scaleKey = t->lossyScale();
    Vec3 e = t->eulerAngles();
    b->rotXKey = e.x;
    b->rotYKey = e.y;
    b->lastPos = pose.p;
    b->lastAngle = pose.angle;
    b->massDirty = true;
    SetKinematic(b, b->type == BodyType::Kinematic);
    return;
  }
  b2Body* body = b->body;
  if (rb) {
    if (rb->bodyType != b->type) {
      b->type = rb->bodyType;
      // Must precede SetType, which destroys the body's contacts and with them the list of
      // neighbours to wake.
      WakeTouching(body);
      body->SetType(ToB2(b->type));
      b->massDirty = true;
      SetKinematic(b, b->type == BodyType::Kinematic);
    }
    if (rb->gravityScale != b->gravityScale) {
      body->SetGravityScale(b->gravityScale = rb->gravityScale);
      if (body->GetType() == b2_dynamicBody) body->SetAwake(true);  // Box2D leaves a sleeper hanging
    }
    // Box2D gets no negative damping, but the record keeps the raw value. With a drag of -1 the
    // body receives 0 and the record -1, so the field does not look changed at every sync.
    if (rb->drag != b->drag) body->SetLinearDamping(std::max(0.0f, b->drag = rb->drag));
    if (rb->angularDrag != b->angularDrag) body->SetAngularDamping(std::max(0.0f, b->angularDrag = rb->angularDrag));
    if (rb->constraints != b->constraints) {
      b->constraints = rb->constraints;
      body->SetFixedRotation(HasFlag(b->constraints, RigidbodyConstraints::FreezeRotation));
      // SetFixedRotation makes Box2D recompute the mass from the shapes, which would lose the
      // RigidBody's own mass.
      b->massDirty = true;
    }
    if (rb->mass != b->mass) {
      b->mass = rb->mass;
      b->massDirty = true;
    }
  }
  if (enabled != b->enabled) {
    b->enabled = enabled;
    // Disabling destroys the contacts, so the neighbours are woken while they can still be found.
    WakeTouching(body);
    body->SetEnabled(enabled);
  }
  unsigned long long v = t->WorldVersion();
  if (v != b->version) {
    // The game wrote the transform: move the body there, keeping its velocity.
    b->version = v;
    Vec3 raw = t->position();
    if (!std::isfinite(raw.x) || !std::isfinite(raw.y)) {
      PoseOf(t);  // reports it
      return;
    }
    // PoseOf's pose, from the position and angles read once.
    Vec3 e = t->eulerAngles();
    Pose pose{{raw.x, raw.y}, e.z * DEG2RAD};
    if (!Finite(pose)) pose = PoseOf(t);  // reports it
    // The version also rises for a pure change of scale or z position; the body is then neither
    // moved nor its neighbours woken.
    if (pose.p != body->GetPosition() || pose.angle != body->GetAngle()) {
      WakeTouching(body);
      body->SetTransform(pose.p, pose.angle);
      if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
    }
    b->lastPos = pose.p;
    b->lastAngle = pose.angle;
    Vec3 s = t->lossyScale();
    // Scale and tilt about x or y cannot be expressed in a Box2D pose. They live in the vertices,
    // so every collider on the body must rebuild its shape. A turn about z alone needs no rebuild.
    if (!(s == b->scaleKey) || e.x != b->rotXKey || e.y != b->rotYKey) {
      b->scaleKey = s;
      b->rotXKey = e.x;
      b->rotYKey = e.y;
      b->shapesDirty = true;
      for (ColliderRec* c : b->colliders) MarkDirty(c);
    }
  }
}

// Works in three stages: find the body the collider belongs to, rebuild the shape if anything
// geometric changed, and otherwise update just the material and the layer filter.
void PhysicsWorld::SyncCollider(ColliderRec* c) {
  Collider* col = c->col;
  GameObject* obj = col->gameObject();
  if (!col->isActiveAndEnabled() || obj->IsDestroyed()) {
    if (c->fixture) DestroyFixture(c);
    // Makes sure a fresh shape is built when the collider is enabled again.
    c->rebuild = true;
    return;
  }
  Transform* t = obj->transform();
  unsigned long long v = t->WorldVersion();
  bool moved = v != c->colVersion;
  c->colVersion = v;
  // A key for the collider's placement relative to its body. Versions 12 and 10 give 2, and 13 and
  // 11 still do, so moving both together costs no rebuild. It is 0 when both sit on the same
  // object.
  auto relOf = [&](BodyRec* b) -> unsigned long long {
    return b->obj == obj ? 0ull : v - b->obj->transform()->WorldVersion();
  };
  bool reattach = c->attachDirty || hierarchyDirty_ || !c->body;
  // A move that alters this key may mean a new parent, so the body is looked up again. A collider
  // without a RigidBody does so after any move, as it may now lie below one.
  if (!reattach && moved) reattach = !c->body->rb || relOf(c->body) != c->relKey;
  if (reattach) {
    c->attachDirty = false;
    // The nearest RigidBody on the object or above it takes the collider. Failing that, the
    // collider gets a static body of its own.
    RigidBody* rb = obj->GetComponentInParent<RigidBody>();
    BodyRec* target;
    if (rb) {
      target = rb->Rec();
    } else {
      if (!c->own) {
        c->own = std::make_unique<BodyRec>();
        c->own->obj = obj;
        AddBody(c->own.get());
      }
      target = c->own.get();
    }
    if (target != c->body) {
      // The fixture goes while c->body still names the old body.
      DestroyFixture(c);
      Detach(c);
      Attach(c, target);
      c->rebuild = true;
      // Dropped only after the collider has moved to its new body. Otherwise RemoveBody would find
      // it in the old body's list and cut the links again.
      if (rb && c->own) c->own.reset();
    }
    // The shape is built in the body's frame, so the Box2D body must exist by now.
    if (!target->body) SyncBody(target);
  }
  BodyRec* b = c->body;
  bool geometry = c->rebuild || b->shapesDirty;
  unsigned long long rel = relOf(b);
  if (rel != c->relKey) {
    c->relKey = rel;
    geometry = true;
  }
  col->Describe(c->scratch);
  if (!(c->scratch == c->applied)) geometry = true;
  bool full = c->rebuild || !c->fixture;
  if (col->isTrigger != c->trigger) {
    c->trigger = col->isTrigger;
    geometry = full = true;  // contacts restart as the other kind
  }
  if (geometry) {
    c->rebuild = false;
    // BuildShape reads `applied`, so the new description must be stored before it is called.
    if (!(c->scratch == c->applied)) c->applied = c->scratch;
    c->material = col->material;
    c->layer = obj->layer;
    BuiltShape s;
    if (!BuildShape(c, b->body->GetTransform(), s)) {
      // An old fixture must not stay behind with the former shape. The message appears once per
      // collider, though the shape is tried again at later syncs.
      DestroyFixture(c);
      if (!c->degenerateReported) {
        c->degenerateReported = true;
        Log::Error("collider on '" + obj->name + "' has no usable shape (zero size or too few points)");
      }
      return;
    }
    b2Shape* old = c->fixture ? c->fixture->GetShape() : nullptr;
    // A box or circle that stays one is overwritten inside its fixture. Its contacts survive, so a
    // collider that merely changes size does not send Exit and Enter again. Chains own their
    // vertex arrays and are always made anew.
    if (!full && old && old->GetType() == s.shape->GetType() && s.shape != &s.chain) {
      if (s.shape == &s.poly)
        *static_cast<b2PolygonShape*>(old) = s.poly;
      else
        *static_cast<b2CircleShape*>(old) = s.circle;
      WakeTouching(b->body);
      b->body->SetTransform(b->body->GetPosition(), b->body->GetAngle());  // refresh the broad phase
      if (b->body->GetType() == b2_dynamicBody) b->body->SetAwake(true);
    } else {
      DestroyFixture(c);
      b2FixtureDef fd;
      fd.shape = s.shape;
      // Density only decides how the mass is spread among the shapes; ApplyMass scales the total
      // to the RigidBody's mass.
      fd.density = 1;
      fd.friction = std::max(0.0f, c->material.friction);
      fd.restitution = std::max(0.0f, c->material.bounciness);
      fd.isSensor = c->trigger;
      fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
      c->fixture = b->body->CreateFixture(&fd);
      WakeOverlapping(c->fixture);
      if (s.shape == &s.chain) {
        fd.shape = &s.chainBack;
        // The reverse chain carries the same user data, so contacts of either fixture count for
        // the same collider.
        c->back = b->body->CreateFixture(&fd);
      }
      // Box2D updates no contact between two sleepers: a collider switched on
      // over a resting body would never meet it.
      if (b->body->GetType() != b2_staticBody) b->body->SetAwake(true);
    }
    b->massDirty = true;
    return;
  }
  if (!c->fixture) return;
  if (!(col->material == c->material)) {
    c->material = col->material;
    for (b2Fixture* f : {c->fixture, c->back}) {
      if (!f) continue;
      f->SetFriction(std::max(0.0f, c->material.friction));
      f->SetRestitution(std::max(0.0f, c->material.bounciness));
    }
    // Box2D mixes friction and restitution when a contact is created, so contacts already there
    // would keep the old values.
    for (b2ContactEdge* e = b->body->GetContactList(); e; e = e->next)
      if (RecOf(e->contact->GetFixtureA()) == c || RecOf(e->contact->GetFixtureB()) == c) {
        e->contact->ResetFriction();
        e->contact->ResetRestitution();
      }
  }
  // Covers both a collider that changed its layer and one whose layer had a switch flipped in the
  // matrix. Refiltering makes Box2D ask ShouldCollide again for existing contacts.
  if (obj->layer != c->layer || ((refilterLayers_ >> std::clamp(c->layer, 0, 31)) & 1u)) {
    c->layer = obj->layer;
    c->fixture->Refilter();
    if (c->back) c->back->Refilter();
  }
}

void PhysicsWorld::ApplyMass(BodyRec* b) {
  b->massDirty = false;
  if (!b->body || !b->rb || b->body->GetType() != b2_dynamicBody) return;
  // Takes centre and inertia from the shapes at density 1 and scales them to the wanted mass. A
  // very small or negative mass is raised to 0.0001, as a dynamic body needs a positive one.
  b->body->ResetMassData();
  b2MassData md;
  b->body->GetMassData(&md);
  float m = std::max(b->rb->mass, 1e-4f);
  if (md.mass > 0) {
    float cc = b2Dot(md.center, md.center);
    // Box2D gives inertia about the body's origin, so the share due to the centre's offset is
    // taken out, the rest scaled, and the share for the new mass added. For mass 2, I 2.83 and a
    // centre 1 away, 0.83 remains; a mass of 6 gives 0.83 * 3 + 6 = 8.5.
    float inertiaAtCenter = md.I - md.mass * cc;
    md.I = inertiaAtCenter * (m / md.mass) + m * cc;
  } else {
    // Reached without fixtures or with chains alone, which have no area. The small inertia still
    // lets the body turn under a torque.
    md.center.SetZero();
    md.I = m * 0.1f;
  }
  md.mass = m;
  b->body->SetMassData(&md);
}

// --- the step ------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
  if (dt <= 0) return;
  Sync();
  b2Vec2 g(Physics::gravity.x, Physics::gravity.y);
  if (g != world_->GetGravity()) world_->SetGravity(g);
  // Follows Sync, so that bodies created just now also receive their pending forces and move
  // targets in this step.
  PreStep(dt);
  inStep_ = true;
  world_->Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  inStep_ = false;
  PostStep();
  OverlapPass();
  Deliver();
  // Comes after the callbacks, so they still read the transforms from before the step, and a
  // transform they write wins over the simulated pose.
  WriteBack();
  // Bodies have moved, so the next query must do a full sync.
  ++epoch_;
  // What the callbacks changed reaches Box2D at the next Sync: before the next
  // step and before any query, so nothing observes the gap.
}

void PhysicsWorld::PreStep(float dt) {
  for (BodyRec* b : awake_) {
    b2Body* body = b ? b->body : nullptr;
    if (!body || !b->rb || !body->IsEnabled()) continue;
    // Saved before forces and solver change it, for the relative velocity reported on Enter.
    b->preVelocity = body->GetLinearVelocity();
    if (b->pendingForce != Vec2{} || b->pendingTorque != 0) {
      body->ApplyForceToCenter(b2Vec2(b->pendingForce.x, b->pendingForce.y), true);
      body->ApplyTorque(b->pendingTorque, true);
      // Cleared after use, so a force acts for one step only.
      b->pendingForce = {};
      b->pendingTorque = 0;
    }
    if (body->GetType() == b2_staticBody) {
      b->hasMoveTarget = false;
      continue;
    }
    // Box2D's fixed rotation still integrates a set angular velocity.
    if (HasFlag(b->constraints, RigidbodyConstraints::FreezeRotation) && body->GetAngularVelocity() != 0)
      body->SetAngularVelocity(0);
    bool fx = HasFlag(b->constraints, RigidbodyConstraints::FreezePositionX);
    bool fy = HasFlag(b->constraints, RigidbodyConstraints::FreezePositionY);
    if (fx || fy) {
      b2Vec2 v = body->GetLinearVelocity();
      if (fx) v.x = 0;
      if (fy) v.y = 0;
      body->SetLinearVelocity(v);
      // Box2D cannot freeze a single axis. The velocity along it is cleared here, and PostStep
      // puts the coordinate back to this value if the solver pushed the body.
      b->prePos = body->GetPosition();
    }
    if (b->hasMoveTarget) {
      b->savedVelocity = body->GetLinearVelocity();
      b2Vec2 to(b->moveTarget.x, b->moveTarget.y);
      // The velocity that reaches the target in exactly one step: from 1 to 2 in 0.02 s takes 50
      // units per second. The body thus sweeps through the space between and pushes what it meets.
      body->SetLinearVelocity((1.0f / dt) * (to - body->GetPosition()));
      body->SetAwake(true);
    }
  }
}

void PhysicsWorld::PostStep() {
  // Box2D wakes what an awake body touches: those join the bodies to visit.
  for (size_t i = 0; i < awake_.size(); ++i) {
    // The list grows during this walk, so waking spreads along a whole row of touching bodies. An
    // iterator would not survive the growth.
    b2Body* body = awake_[i]->body;
    if (!body || !body->IsAwake()) continue;
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next)
      if (e->other->IsAwake()) Wake(BodyOf(e->other));
  }
  for (BodyRec* b : awake_) {
    b2Body* body = b ? b->body : nullptr;
    if (!body || !b->rb || !body->IsEnabled() || body->GetType() == b2_staticBody) continue;
    if (b->hasMoveTarget) {
      b->hasMoveTarget = false;
      // Contacts or damping may have kept the body short of its target, so it is placed there
      // exactly. It then gets back the velocity it had before the move instead of the one made up
      // for it.
      body->SetTransform(b2Vec2(b->moveTarget.x, b->moveTarget.y), body->GetAngle());
      body->SetLinearVelocity(b->savedVelocity);
    }
    bool fx = HasFlag(b->constraints, RigidbodyConstraints::FreezePositionX);
    bool fy = HasFlag(b->constraints, RigidbodyConstraints::FreezePositionY);
    if (fx || fy) {
      b2Vec2 p = body->GetPosition();
      b2Vec2 v = body->GetLinearVelocity();
      if (fx) { p.x = b->prePos.x; v.x = 0; }
      if (fy) { p.y = b->prePos.y; v.y = 0; }
      if (p != body->GetPosition()) body->SetTransform(p, body->GetAngle());
      body->SetLinearVelocity(v);
    }
    // A body resting on something reads exactly zero rather than solver noise.
    if (body->GetType() == b2_dynamicBody && body->IsAwake()) {
      b2Vec2 v = body->GetLinearVelocity();
      float w = body->GetAngularVelocity();
      // Only speeds below Box2D's own sleep tolerances count, and only with a solid contact. A
      // body at the top of its flight is just as slow but touches nothing, so it keeps its
      // velocity.
      if ((v.x != 0 || v.y != 0 || w != 0) && b2Dot(v, v) < b2_linearSleepTolerance * b2_linearSleepTolerance &&
          std::fabs(w) < b2_angularSleepTolerance) {
        bool resting = false;
        for (b2ContactEdge* e = body->GetContactList(); e && !resting; e = e->next) {
          b2Contact* ct = e->contact;
          resting = ct->IsTouching() && ct->IsEnabled() && !ct->GetFixtureA()->IsSensor() &&
                    !ct->GetFixtureB()->IsSensor();
        }
        if (resting) {
          body->SetLinearVelocity(b2Vec2(0, 0));
          body->SetAngularVelocity(0);
        }
      }
    }
  }
}

// Box2D makes no contacts unless a dynamic body takes part; trigger pairs of
// a kinematic body with a static or kinematic one are found here.
void PhysicsWorld::OverlapPass() {
  // Takes back the marks of the previous step. The record may have been erased since, hence the
  // lookup.
  for (auto& k : overlapKeys_)
    if (ContactRec* r = Find(k)) r->overlap = false;
  overlapKeys_.clear();
  // The broad phase names the very child (one edge of a chain) it overlaps,
  // so only that child is tested, not every edge of a long chain.
  struct ProxyQuery {
    const b2BroadPhase* broadPhase;
    std::vector<const b2FixtureProxy*> found;
    bool QueryCallback(int32 id) {
      found.push_back(static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(id)));
      return true;
    }
  };
  ProxyQuery q{&world_->GetContactManager().m_broadPhase, {}};
  for (BodyRec* b : kinematic_) {
    b2Body* body = b->body;
    if (!body || !body->IsEnabled() || body->GetType() != b2_kinematicBody) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      ColliderRec* fr = RecOf(f);
      if (!Live(fr)) continue;
      int fc = f->GetShape()->GetChildCount();
      for (int child = 0; child < fc; ++child) {
        q.found.clear();
        q.broadPhase->Query(&q, f->GetAABB(child));
        for (const b2FixtureProxy* proxy : q.found) {
          b2Fixture* g = proxy->fixture;
          b2Body* gb = g->GetBody();
          // Pairs with a dynamic body already come in through BeginContact.
          if (gb == body || gb->GetType() == b2_dynamicBody) continue;
          if (!f->IsSensor() && !g->IsSensor()) continue;
          ColliderRec* gr = RecOf(g);
          if (!gr || !ShouldCollide(f, g)) continue;
          PairKey k = KeyOf(fr, gr);
          // The pair was already found in this pass, through another child or from the other
          // body's side, so the exact test can be skipped.
          if (ContactRec* r = Find(k); r && r->overlap) continue;
          // The broad phase compares enlarged bounding boxes; this tests the real shapes.
          if (!b2TestOverlap(f->GetShape(), child, g->GetShape(), proxy->childIndex, body->GetTransform(),
                             gb->GetTransform()))
            continue;
          Pair(fr, gr).overlap = true;
          overlapKeys_.push_back(k);
        }
      }
    }
  }
}

bool PhysicsWorld::PairAllowed(const ContactRec& r) const {
  // Colliders on the same body never form a pair.
  if (!Live(r.a) || !Live(r.b) || r.a->body == r.b->body) return false;
  if (!LayersCollide(LayerOf(r.a), LayerOf(r.b))) return false;
  BodyType ta = TypeOf(r.a->body), tb = TypeOf(r.b->body);
  // A trigger pair needs one party that is not static, so a kinematic trigger notices a static
  // wall. A solid pair needs a dynamic body.
  if (r.a->col->isTrigger || r.b->col->isTrigger) return ta != BodyType::Static || tb != BodyType::Static;
  return ta == BodyType::Dynamic || tb == BodyType::Dynamic;
}

void PhysicsWorld::Deliver() {
  // Callbacks never erase records (only component destructors do, at the end
  // of the frame) and no contacts begin while they run, so walking the table
  // directly is safe.
  dispatching_ = true;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    ContactRec& r = it->second;
    // Asked afresh for each record, since a callback earlier in this walk may have disabled one of
    // the parties.
    bool touching = (!r.touching.empty() || r.overlap) && PairAllowed(r);
    if (touching) {
      int phase = r.reported ? STAY : ENTER;
      if (!r.reported) {
        r.reported = true;
        // Fixed at Enter, so Stay and Exit reach the same kind of callback even if isTrigger is
        // switched meanwhile.
        r.trigger = r.a->col->isTrigger || r.b->col->isTrigger;
      }
      Send(r, phase);
    } else if (r.reported) {
      r.reported = false;
      Send(r, EXIT);
    }
    // Kept as long as Box2D or OverlapPass still sees the pair touching, even if it may not be
    // reported at present.
    if (!r.reported && r.touching.empty() && !r.overlap)
      it = Erase(it);
    else
      ++it;
  }
  dispatching_ = false;
}

// A callback may end the contact it is told about; the record then reads as
// not reported, the parties that heard the Enter have had their Exit, and
// nobody is told anything more of it.
void PhysicsWorld::Send(ContactRec& r, int phase) {
  // Send can be nested: a callback that disables a collider ends its pairs from within Deliver.
  // Restoring the former value keeps the outer walk protected.
  bool wasDispatching = dispatching_;
  dispatching_ = true;
  const bool trigger = r.trigger;
  auto side = [&](ColliderRec* self, ColliderRec* other, bool& told) {
    if (phase == EXIT) {
      // Each side gets an Exit only if it had an Enter. If the first side's Enter callback ends
      // the contact, the second side hears neither.
      if (!told) return;
      told = false;
    } else if (!r.reported) {
      return;
    } else if (phase == ENTER) {
      told = true;
    }
    // Whether this callback still has a contact to speak of.
    auto current = [&] { return phase == EXIT || r.reported; };
    std::vector<Behaviour*> receivers;  // stays unallocated when nobody listens
    GameObject* obj = self->col->gameObject();
    CollectReceivers(obj, receivers);
    // A body on a parent object hears of contacts on its child colliders too, after the child
    // itself.
    if (self->body && self->body->obj != obj) CollectReceivers(self->body->obj, receivers);
    if (receivers.empty()) return;
    Collider* otherCol = other->col;
    if (trigger) {
      for (Behaviour* b : receivers) {
        if (!current()) return;
        // An earlier receiver may have disabled this one since the list was gathered.
        if (!b->isActiveAndEnabled() || b->gameObject()->IsDestroyed()) continue;
        Guarded(b, "trigger callback", [&] {
          if (phase == ENTER) b->OnTriggerEnter(otherCol);
          else if (phase == STAY) b->OnTriggerStay(otherCol);
          else b->OnTriggerExit(otherCol);
        });
      }
      return;
    }
    Collision c;
    c.collider = otherCol;
    c.otherCollider = self->col;
    c.gameObject = otherCol->gameObject();
    c.rigidbody = other->body ? other->body->rb : nullptr;
    // On enter, the velocities the two came together with.
    b2Vec2 rv = phase == ENTER ? PreVelocityOf(other->body) - PreVelocityOf(self->body)
                               : VelocityOf(other->body) - VelocityOf(self->body);
    c.relativeVelocity = {rv.x, rv.y};
    if (phase != EXIT && other->fixture) FillContactPoints(r, self, c);
    for (Behaviour* b : receivers) {
      if (!current()) return;
      if (!b->isActiveAndEnabled() || b->gameObject()->IsDestroyed()) continue;
      Guarded(b, "collision callback", [&] {
        if (phase == ENTER) b->OnCollisionEnter(c);
        else if (phase == STAY) b->OnCollisionStay(c);
        else b->OnCollisionExit(c);
      });
    }
  };
  // `a` has the lower id, so the collider added first also hears first.
  side(r.a, r.b, r.toldA);
  side(r.b, r.a, r.toldB);
  dispatching_ = wasDispatching;
}

void PhysicsWorld::FillContactPoints(const ContactRec& r, ColliderRec* self, Collision& c) {
  if (!self->fixture) return;
  // Newest first, as Box2D lists a body's contacts.
  for (auto it = r.touching.rbegin(); it != r.touching.rend(); ++it) {
    b2Contact* ct = *it;
    if (!ct->IsTouching()) continue;
    b2WorldManifold wm;
    ct->GetWorldManifold(&wm);
    // Box2D's normal points from fixture A to fixture B. It is turned round when the receiver is
    // A, so that it points towards the receiver.
    b2Vec2 n = RecOf(ct->GetFixtureA()) == self ? -wm.normal : wm.normal;
    if (c.contacts.empty()) c.normal = {n.x, n.y};
    for (int i = 0; i < ct->GetManifold()->pointCount; ++i)
      c.contacts.push_back({{wm.points[i].x, wm.points[i].y}, {n.x, n.y}, wm.separations[i]});
  }
}

void PhysicsWorld::WriteBack() {
  // Backwards, so a body that has come to rest can leave the list as it goes.
  for (size_t i = awake_.size(); i-- > 0;) {
    BodyRec* b = awake_[i];
    b2Body* body = b->body;
    bool moves = body && body->IsEnabled() && body->GetType() != b2_staticBody;
    if (moves) WriteBackOne(b);
    if (!moves || !body->IsAwake()) {
      // A body with a force or move target still waiting stays listed even when asleep, because
      // PreStep visits only this list.
      if (!b->hasMoveTarget && b->pendingForce == Vec2{} && b->pendingTorque == 0) {
        b->preVelocity = {0, 0};
        // The entry moved into this slot is the last one, which the backward walk has already
        // handled.
        DropAwake(b);
      }
    }
  }
}

void PhysicsWorld::WriteBackOne(BodyRec* b) {
  b2Body* body = b->body;
  Transform* t = b->obj->transform();
  if (t->WorldVersion() != b->version) return;  // moved by the game meanwhile: the game wins
  b2Vec2 p = body->GetPosition();
  float a = body->GetAngle();
  if (p == b->lastPos && a == b->lastAngle) return;
  if (p != b->lastPos) {
    // Physics knows only x, y and the turn about z, so the depth and the other two angles are
    // carried over as they are.
    float z = t->position().z;
    t->SetPosition({p.x, p.y, z});
  }
  if (a != b->lastAngle) {
    Vec3 e = t->eulerAngles();
    t->SetEulerAngles({e.x, e.y, a * RAD2DEG});
  }
  b->lastPos = p;
  b->lastAngle = a;
  // Read after the writes above, so the next sync does not mistake them for a move by the game.
  b->version = t->WorldVersion();
}

}  // namespace engine
