#pragma once
// The running game world: every object, behaviour and routine, and the frame
// that drives them. One world is current at a time; tests reset it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace engine {

// Where extensions (physics, tweens, animators, input, rendering, the
// services' answers, ...) hook into the frame. The frame itself is one written
// list in World.cpp:
//   1. Input hooks                 5. routines resume
//   2. the start pass              6. Animate hooks
//   3. physics steps: FixedUpdate, 7. LateUpdate
//      physics-step routines,      8. Render hooks, end-of-frame routines
//      PhysicsStep hooks           9. removals (ObjectRemoved hooks), then
//   4. Update                         the scene change (SceneUnload, SceneLoaded)
enum class FrameStage {
  Input,        // 1. pointer and key handlers
  PhysicsStep,  // 3. one world step per fixed step, after FixedUpdate
  Animate,      // 6. tweens, animators, skeletons, particles
  Render,       // 8. drawing, before the end-of-frame routines
  SceneUnload,  // before the objects of a scene are destroyed
  SceneLoaded,  // after a scene has been built and activated
  ObjectRemoved,  // argument-less notice that removals happened this frame
};

// Order keys of hooks within a stage: lower keys run first, equal keys in the
// order they were added. Each extension hooks in with its own key, so the
// order never depends on which subsystem happened to be used first:
//   World::AddHook(FrameStage::Animate, HookOrder::SKELETONS, [] { Skeleton::AdvanceAll(); });
struct HookOrder {
  // Input
  static constexpr int SERVICES = 100;  // the outside services' queued answers
  static constexpr int INPUT = 200;     // keys and pointers sampled, UI and world pointer handlers
  // PhysicsStep
  static constexpr int PHYSICS = 100;  // the Box2D step, contact callbacks, poses written back
  // Animate
  static constexpr int TWEENS = 100;
  static constexpr int ANIMATORS = 200;
  static constexpr int SKELETONS = 300;
  static constexpr int PARTICLES = 400;
  static constexpr int AUDIO = 500;  // audio sources follow their clips
  // Render
  static constexpr int RENDERER = 100;
  // Anything without a key of its own, after the engine's.
  static constexpr int LATE = 1000;
};

// The world's objects in creation order. A removed object leaves a hole that
// the list closes once holes make up half of it, so removing is O(1)
// amortised; iteration skips the holes.
class ObjectList {
 public:
  class iterator {
   public:
    using Slots = std::vector<std::unique_ptr<GameObject>>;
    iterator(const Slots* s, size_t i) : s_(s), i_(i) { Skip(); }
    const std::unique_ptr<GameObject>& operator*() const { return (*s_)[i_]; }
    iterator& operator++() {
      ++i_;
      Skip();
      return *this;
    }
    bool operator==(const iterator& o) const { return i_ == o.i_; }

   private:
    void Skip() {
      while (i_ < s_->size() && !(*s_)[i_]) ++i_;
    }
    const Slots* s_;
    size_t i_;
  };
  iterator begin() const { return {&slots_, 0}; }
  iterator end() const { return {&slots_, slots_.size()}; }
  size_t size() const { return live_; }
  bool empty() const { return live_ == 0; }

 private:
  friend class World;
  std::vector<std::unique_ptr<GameObject>> slots_;
  size_t live_ = 0;
};

class World {
 public:
  static World& Current();
  // Destroys every object (kept-alive ones too) and starts a fresh world with
  // the time reset; an asynchronous load under way is cancelled and the
  // asynchronous progress step is back at its default. Registered scenes,
  // templates and hooks stay (engine/testing resets everything for tests).
  static void Reset();

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  void Destroy(GameObject* obj, float delay = 0);
  void Destroy(Component* c);
  void KeepAlive(GameObject* obj);

  // Runs one frame of the given unscaled length.
  void Frame(float unscaledDeltaTime);

  // Stage hooks, run in the stage by order key (see HookOrder). They persist
  // across World::Reset and scene loads. A hook that throws is reported and
  // the frame goes on. Returns an id for RemoveHook.
  static int AddHook(FrameStage stage, int orderKey, std::function<void()> fn);
  // The same at HookOrder::LATE.
  static int AddHook(FrameStage stage, std::function<void()> fn);
  static void RemoveHook(int id);

  // Objects are woken at the end of a batch (a scene build, a template build).
  class AwakeBatch {
   public:
    AwakeBatch();
    ~AwakeBatch();
    AwakeBatch(const AwakeBatch&) = delete;
    AwakeBatch& operator=(const AwakeBatch&) = delete;
  };

  // Every live object in creation order (destroyed ones until the frame ends).
  const ObjectList& Objects() const { return objects_; }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& o : objects_) {
      if (o->IsDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
      if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
      if (o->IsDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
      for (T* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }
  std::vector<GameObject*> Roots() const;

  // Routines.
  RoutineHandle StartRoutine(Behaviour* owner, Routine r);
  RoutineHandle StartChildRoutine(RoutineState* parent, Routine r);
  void StopRoutine(const RoutineHandle& h);
  void StopAllRoutines(Behaviour* owner);
  size_t LiveRoutineCount() const;

  // Application events.
  void ApplicationPause(bool paused);
  void ApplicationQuit();
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // Scenes (see SceneManager for the public calls).
  void RequestSceneLoad(std::string name);
  void RequestSceneLoadAsync(std::shared_ptr<AsyncOperation> op);
  const std::string& activeSceneName() const { return activeScene_; }
  int sceneLoadCount() const { return sceneLoads_; }

  // Internal calls from GameObject, Behaviour and Transform.
  void OnComponentAttached(GameObject* obj, Component* c);
  void SetObjectActive(GameObject* obj, bool on);
  void SetBehaviourEnabled(Behaviour* b, bool on);
  void OnParentChanged(GameObject* obj);
  void ResortBehaviour(Behaviour* b);

  ~World();

 private:
  World();
  // Behaviours by callback, each in update order (execution order, then
  // creation); null where one was removed, closed up now and then.
  enum ListId { ALL_BEHAVIOURS, FIXED_UPDATES, UPDATES, LATE_UPDATES, LIST_COUNT };
  struct BehaviourList {
    std::vector<Behaviour*> items;
    size_t holes = 0;
  };
  // The stages of one frame, in the order of the list in World.cpp.
  void StageInput();
  void StageStart();
  void StagePhysics();
  void StageUpdate();
  void StageRoutines();
  void StageAnimate();
  void StageLateUpdate();
  void StageRenderAndEndOfFrame();
  void StageRemovalAndSceneChange();

  void RefreshActive(GameObject* obj, bool parentActive, std::vector<Behaviour*>& enabledNow,
                     std::vector<Behaviour*>& disabledNow, bool stopRoutines);
  void Activate(Behaviour* b);
  void WakeBehaviour(Behaviour* b);
  void CallEach(ListId list, void (Behaviour::*callback)(), const char* what);
  void ResumeRoutines(WaitKind kind);
  void ResumeOne(const std::shared_ptr<RoutineState>& s);
  bool Due(const RoutineState& s, WaitKind kind) const;
  void MarkDestroyed(GameObject* g);
  void StopRoutinesOfDestroyed();
  void RemoveDestroyed();
  void CallDisable(Behaviour* b);
  void CancelAsync();
  void DoSceneLoad();
  void RunHooks(FrameStage stage);
  template <class F> void Safe(Behaviour* b, const char* what, F&& f);
  void ListBehaviour(Behaviour* b);
  void UnlistBehaviour(Behaviour* b);
  void SortBehaviours();
  void CloseHoles(bool force);
  void CompactRoutines();

  ObjectList objects_;
  size_t objectHoles_ = 0;
  BehaviourList lists_[LIST_COUNT];
  std::vector<GameObject*> doomed_;  // marked, to be removed at the end of the frame
  std::vector<Behaviour*> startQueue_;
  std::vector<Behaviour*> pendingAwake_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  struct DelayedDestroy { Ref<GameObject> obj; double at; };
  std::vector<DelayedDestroy> delayed_;
  std::vector<Component*> destroyedComponents_;
  bool anyDestroyed_ = false;
  bool routinesToStop_ = false;  // a marked object's behaviour has had routines
  bool behavioursDirty_ = false;
  int batchDepth_ = 0;
  unsigned long long nextCreation_ = 0;
  unsigned long long nextRoutineSeq_ = 0;
  double physicsAccumulator_ = 0;
  std::string activeScene_;
  std::string pendingScene_;
  bool scenePending_ = false;
  std::shared_ptr<AsyncOperation> async_;
  int sceneLoads_ = 0;
  bool quitRequested_ = false;
};

template <class T>
T* FindObjectOfType(bool includeInactive = false) { return World::Current().FindObjectOfType<T>(includeInactive); }
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
