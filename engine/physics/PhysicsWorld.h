#pragma once
// The Box2D world behind the physics components (internal to engine/physics).
// Components own their records; the world keeps plain lists of them and the
// contact bookkeeping. User code never runs while Box2D is stepping: contacts
// are recorded during the step and delivered after it.
#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Behaviour;
class HingeJoint;
class RigidBody;

namespace physics_detail {

struct ColliderRec;
struct ContactRec;

using PairKey = std::pair<unsigned long long, unsigned long long>;

struct BodyRec {
  RigidBody* rb = nullptr;     // null for the static body of a bare collider
  GameObject* obj = nullptr;   // whose transform the body follows
  b2Body* body = nullptr;
  std::vector<ColliderRec*> colliders;
  unsigned long long version = ~0ull;  // transform version the body last matched
  Vec3 scaleKey{1, 1, 1};
  float rotXKey = 0, rotYKey = 0;
  b2Vec2 lastPos{0, 0};
  float lastAngle = 0;
  bool shapesDirty = false;
  bool massDirty = true;
  // Values last handed to Box2D.
  BodyType type = BodyType::Static;
  float gravityScale = 1, drag = 0, angularDrag = 0, mass = 1;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  bool enabled = true;
  // Waiting for the body to exist, or for the next step.
  Vec2 pendingVelocity;
  float pendingAngular = 0;
  bool hasPendingVelocity = false, hasPendingAngular = false;
  Vec2 pendingForce;
  float pendingTorque = 0;
  bool hasMoveTarget = false;
  Vec2 moveTarget;
  b2Vec2 savedVelocity{0, 0};
  b2Vec2 prePos{0, 0};
  b2Vec2 preVelocity{0, 0};  // before the last step, for the impact of a new contact
  size_t at = 0;  // place in the world's list, for removal at once
  // Places in the world's lists of bodies to sync, bodies that may move and
  // kinematic bodies (SIZE_MAX: not there).
  size_t dirtyAt = SIZE_MAX, awakeAt = SIZE_MAX, kinematicAt = SIZE_MAX;
  const Transform* watchKey = nullptr;  // the transform whose changes reach this body
  // Fixtures of removed colliders, cut loose and destroyed at the next sync.
  std::vector<b2Fixture*> loose;
  size_t looseAt = SIZE_MAX;
  ~BodyRec();
};

struct ColliderRec {
  Collider* col = nullptr;
  unsigned long long id = 0;  // creation order, keys the contact table
  BodyRec* body = nullptr;
  std::unique_ptr<BodyRec> own;  // static body when no body is up the chain
  b2Fixture* fixture = nullptr;
  b2Fixture* back = nullptr;  // an edge chain's reversed twin: Box2D chains are one-sided
  bool attachDirty = true;
  bool rebuild = true;
  unsigned long long colVersion = ~0ull;
  unsigned long long relKey = ~0ull;
  int layer = 0;
  bool trigger = false;
  PhysicsMaterial material;
  ShapeDesc applied, scratch;
  bool degenerateReported = false;
  size_t at = 0;  // place in the world's list, for removal at once
  size_t dirtyAt = SIZE_MAX;  // place in the world's list of colliders to sync
  const Transform* watchKey = nullptr;
  std::vector<ContactRec*> pairs;  // contact records naming this collider
  ~ColliderRec();
};

struct ContactRec {
  PairKey key;
  ColliderRec* a = nullptr;
  ColliderRec* b = nullptr;
  // Touching Box2D contacts of the pair, oldest first (a chain makes several):
  // a callback's contact points come from these, not from a body's whole list.
  std::vector<b2Contact*> touching;
  bool overlap = false;  // found by our own pass for non-dynamic trigger pairs
  bool reported = false; // Enter sent, Exit not yet
  bool trigger = false;  // the kind announced on Enter
  // Which parties heard the Enter: a callback of the first party may end the
  // contact before the second is told, and then the second hears nothing.
  bool toldA = false, toldB = false;
  size_t atA = 0, atB = 0;  // places in a's and b's pair lists
};

// A joint of a hinge component. Box2D's joint exists only while both bodies
// do; it is made and taken apart at a sync, never during a step.
struct JointRec {
  HingeJoint* hinge = nullptr;
  b2RevoluteJoint* joint = nullptr;
  // What the joint was made with (compared, never followed).
  const BodyRec* own = nullptr;
  const BodyRec* other = nullptr;  // null: the world
  Vec2 anchor;
  bool collide = false;
  bool noBodyReported = false;
  // The connected body went: the hinge stays apart until it is enabled again.
  bool broken = false;
  size_t at = 0;  // place in the world's list, for removal at once
  ~JointRec();
};

}  // namespace physics_detail

class PhysicsWorld : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
 public:
  static PhysicsWorld& Get();

  // Brings Box2D in line with the components (creations, removals, field and
  // transform changes). Does nothing while contacts are being delivered.
  // Fields are looked at on every body and collider (a cheap comparison);
  // the full work is done only for what changed or was moved.
  void Sync();
  void Step(float dt);
  // Before a query: a full Sync once per frame and step, and again whenever
  // colliders or bodies came, went, or were switched on or off; in between,
  // the bodies and colliders whose transforms were written. Field changes
  // made between two queries of one frame wait for the next.
  void SyncForQuery();
  // The body may move in the next step (a velocity, force or move was given).
  void Wake(physics_detail::BodyRec* b);
  // Brings one collider (and its body) up to date, for its own bounds and tests.
  void SyncOne(physics_detail::ColliderRec* c);

  void AddBody(physics_detail::BodyRec* r);
  void RemoveBody(physics_detail::BodyRec* r);
  void AddCollider(physics_detail::ColliderRec* r);
  void RemoveCollider(physics_detail::ColliderRec* r);
  void OnColliderEnabled(physics_detail::ColliderRec* r);
  void OnColliderDisabled(physics_detail::ColliderRec* r);
  void OnBodyEnabled(physics_detail::BodyRec* b);
  void OnBodyDisabled(physics_detail::BodyRec* b);
  void OnBodyChanged() {
    hierarchyDirty_ = true;
    ++epoch_;
  }
  void OnLayerMatrixChanged(int a, int b, bool collide);
  void AddJoint(physics_detail::JointRec* j);
  void RemoveJoint(physics_detail::JointRec* j);
  void OnJointChanged(physics_detail::JointRec* j) {
    j->broken = false;
    ++epoch_;
  }

  // Whether `r` has an announced contact with a collider that `pred` accepts.
  bool AnyTouching(const physics_detail::ColliderRec* r, const std::function<bool(const Collider*)>& pred) const;

  // Live for contacts and queries: enabled, active, not destroyed, simulated.
  static bool Live(const physics_detail::ColliderRec* r);
  static BodyType TypeOf(const physics_detail::BodyRec* b);

  b2World& world() { return *world_; }
  bool delivering() const { return dispatching_; }

  // b2ContactListener / b2ContactFilter.
  void BeginContact(b2Contact* c) override;
  void EndContact(b2Contact* c) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  // b2DestructionListener: Box2D takes a body's joints along with it.
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

  static uint32_t layerMasks[32];

 private:
  PhysicsWorld();
  void SyncBody(physics_detail::BodyRec* b);
  void SyncCollider(physics_detail::ColliderRec* c);
  void Attach(physics_detail::ColliderRec* c, physics_detail::BodyRec* b);
  void Detach(physics_detail::ColliderRec* c);
  void DestroyFixture(physics_detail::ColliderRec* c);
  void BuildFixture(physics_detail::ColliderRec* c);
  void ApplyMass(physics_detail::BodyRec* b);
  void SyncJoints();
  void SyncJoint(physics_detail::JointRec* j);
  void DestroyJoint(physics_detail::JointRec* j);
  b2Body* Ground();
  void RenewIfEmpty();
  void PreStep(float dt);
  void PostStep();
  void OverlapPass();
  void Deliver();
  void WriteBack();
  void WriteBackOne(physics_detail::BodyRec* b);
  bool PairAllowed(const physics_detail::ContactRec& r) const;
  void Send(physics_detail::ContactRec& r, int phase);
  void FillContactPoints(const physics_detail::ContactRec& r, physics_detail::ColliderRec* self, Collision& c);
  void EndContactsWhere(bool (*match)(const physics_detail::ContactRec&, const void*), const void* arg);
  physics_detail::ContactRec* Find(const physics_detail::PairKey& k);
  // The record of a pair, made and linked to both colliders when new.
  physics_detail::ContactRec& Pair(physics_detail::ColliderRec* x, physics_detail::ColliderRec* y);
  std::map<physics_detail::PairKey, physics_detail::ContactRec>::iterator Erase(
      std::map<physics_detail::PairKey, physics_detail::ContactRec>::iterator it);
  void EndPairsOf(std::vector<physics_detail::PairKey>& keys);
  void Compact();
  void Doom(b2Body* b);
  void DestroyDoomed();
  void SyncDirty();
  void MarkDirty(physics_detail::BodyRec* b);
  void MarkDirty(physics_detail::ColliderRec* c);
  // The bodies and colliders on `t` and below it.
  void MarkMoved(const Transform* t, bool reattach);
  static void OnTransformChanged(Transform* t);
  bool FieldsChanged(const physics_detail::BodyRec* b) const;
  bool FieldsChanged(const physics_detail::ColliderRec* c) const;
  void SetKinematic(physics_detail::BodyRec* b, bool kinematic);
  void DropAwake(physics_detail::BodyRec* b);
  void Watch(const Transform* t, physics_detail::BodyRec* b, physics_detail::ColliderRec* c, bool add);
  static physics_detail::PairKey KeyOf(const physics_detail::ColliderRec* a, const physics_detail::ColliderRec* b);

  // Renewed whenever the last body has gone (a world reset, an empty scene), so
  // each run starts from the same Box2D state and plays out the same.
  std::unique_ptr<b2World> world_;
  bool worldUsed_ = false;
  // Removed records leave a hole, closed up by Compact before a sync.
  std::vector<physics_detail::BodyRec*> bodies_;
  std::vector<physics_detail::ColliderRec*> colliders_;
  size_t bodyHoles_ = 0, colliderHoles_ = 0;
  // What the next sync must look at (holes where records went meanwhile).
  std::vector<physics_detail::BodyRec*> dirtyBodies_;
  std::vector<physics_detail::ColliderRec*> dirtyColliders_;
  // Bodies that were awake after the last step or were given motion since:
  // the only ones the step's own passes visit.
  std::vector<physics_detail::BodyRec*> awake_;
  std::vector<physics_detail::BodyRec*> kinematic_;
  struct Watchers {
    std::vector<physics_detail::BodyRec*> bodies;
    std::vector<physics_detail::ColliderRec*> colliders;
  };
  std::unordered_map<const Transform*, Watchers> watched_;
  std::vector<b2Body*> doomed_;  // removed, not yet destroyed in Box2D
  std::vector<physics_detail::JointRec*> joints_;
  b2Body* ground_ = nullptr;  // the world's fixed point for hinges without a connected body
  std::vector<physics_detail::BodyRec*> loosened_;  // bodies with loose fixtures (holes where they went)
  std::map<physics_detail::PairKey, physics_detail::ContactRec> contacts_;
  std::vector<physics_detail::PairKey> overlapKeys_;
  unsigned long long nextColliderId_ = 1;
  uint32_t refilterLayers_ = 0;
  bool hierarchyDirty_ = true;
  unsigned long long epoch_ = 1;      // grows with every structural change and step
  unsigned long long syncedEpoch_ = 0;
  int syncedFrame_ = -1;
  bool dispatching_ = false;
  bool inStep_ = false;
};

}  // namespace engine
