#pragma once
// A component that receives the engine's callbacks.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Routines. Starting one runs it at once up to its first wait. A routine
  // cannot start on an inactive object (it is reported and nothing runs).
  RoutineHandle StartRoutine(Routine r);
  void StopRoutine(const RoutineHandle& h);
  void StopAllRoutines();
  // Calls fn after a delay in scaled game time (a routine).
  RoutineHandle Invoke(std::function<void()> fn, float delay);

  // Update order: lower runs first; equal orders run in creation order.
  int executionOrder() const { return executionOrder_; }
  void SetExecutionOrder(int order);

  // The callbacks, in their frame order.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Contacts (physics).
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerStay(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}
  // Pointer on a world object with a collider: down, up (to the object that
  // took the down) and a click when the up is over that object too.
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerClick() {}
  // A child was added, removed, re-ordered, activated or deactivated.
  virtual void OnTransformChildrenChanged() {}

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 private:
  friend class World;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool destroyCalled_ = false;  // OnDestroy ran
  bool pendingAwake_ = false;
  int executionOrder_ = 0;
  unsigned long long creation_ = 0;
};

}  // namespace engine
