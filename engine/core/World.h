#pragma once
// The running game world: every object, behaviour and routine, and the frame
// that drives them. One world is current at a time; tests reset it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

enum class FrameStage {
  Input,        // 1. pointer and key handlers
  PhysicsStep,  // 3. one world step per fixed step, after FixedUpdate
  Animate,      // 6. tweens, animators, skeletons, particles
  Render,       // 8. drawing, before the end-of-frame routines
  SceneUnload,  // before the objects of a scene are destroyed
  SceneLoaded,  // after a scene has been built and activated
  ObjectRemoved,  // argument-less notice that removals happened this frame
};

class World {
 public:
  static World& Current();
  // Destroys every object (kept-alive ones too) and starts a fresh world with
  // the time reset. Registered scenes, templates and hooks stay.
  static void Reset();

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  void Destroy(GameObject* obj, float delay = 0);
  void Destroy(Component* c);
  void KeepAlive(GameObject* obj);

  // Runs one frame of the given unscaled length.
  void Frame(float unscaledDeltaTime);

  // Stage hooks. They persist across World::Reset and scene loads.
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
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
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
  void RefreshActive(GameObject* obj, bool parentActive, std::vector<Behaviour*>& enabledNow,
                     std::vector<Behaviour*>& disabledNow, bool stopRoutines);
  void Activate(Behaviour* b);
  void WakeBehaviour(Behaviour* b);
  void RunStartPass();
  void RunPhysics();
  void ResumeRoutines(WaitKind kind);
  void ResumeOne(const std::shared_ptr<RoutineState>& s);
  bool Due(const RoutineState& s, WaitKind kind) const;
  void RemoveDestroyed();
  void DestroyNow(GameObject* obj);
  void CallDisable(Behaviour* b);
  void DoSceneLoad();
  void RunHooks(FrameStage stage);
  template <class F> void Safe(Behaviour* b, const char* what, F&& f);
  void CompactBehaviours();
  void CompactRoutines();

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;  // in update order; null once removed
  std::vector<Behaviour*> startQueue_;
  std::vector<Behaviour*> pendingAwake_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  struct DelayedDestroy { Ref<GameObject> obj; float at; };
  std::vector<DelayedDestroy> delayed_;
  std::vector<Component*> destroyedComponents_;
  bool anyDestroyed_ = false;
  bool behavioursDirty_ = false;
  int batchDepth_ = 0;
  unsigned long long nextCreation_ = 0;
  unsigned long long nextRoutineSeq_ = 0;
  float physicsAccumulator_ = 0;
  std::string activeScene_;
  std::string pendingScene_;
  bool scenePending_ = false;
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
