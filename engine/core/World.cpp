/*
 * Owns the scene's objects and drives the frame, from input hooks through Start, physics, Update,
 * routines and rendering to removals and scene changes. Destroy only marks or schedules;
 * RemoveDestroyed later runs the callbacks, clears the lists that point at the dead and frees
 * them, so the loops of a frame can use plain pointers. Activate wakes a behaviour at once, or
 * queues it while an AwakeBatch is open. Behaviour callbacks go through Safe, so a failing one is
 * logged and the frame goes on. Hooks, the batch stack and the asynchronous load are kept outside
 * the World object.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
World* gCurrent = nullptr;

struct HookEntry {
  int id;
  FrameStage stage;
  std::function<void()> fn;
};
// Hooks are not tied to one World: Reset leaves them registered.
std::vector<HookEntry>& Hooks() {
  static std::vector<HookEntry> h;
  return h;
}
int gNextHook = 1;
// Length of pendingAwake_ when each open batch began, innermost last. While it is not empty,
// waking is deferred.
std::vector<size_t> gBatchStarts;
std::shared_ptr<AsyncOperation> gAsync;
}  // namespace

float gAsyncStep = 0.25f;

World& World::Current() {
  // Never destroyed at exit: objects may reach other statics in their destructors.
  if (!gCurrent) gCurrent = new World();
  return *gCurrent;
}

World::World() = default;

World::~World() {
  // Newest objects first, and within each the last component first, so the transform, added first,
  // is still there for the other components' destructors.
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    auto& comps = (*it)->components_;
    while (!comps.empty()) comps.pop_back();
  }
}

void World::Reset() {
  World& w = Current();
  // Everything is marked, kept-alive objects too, so that OnDisable and OnDestroy run while this
  // world is still the current one.
  for (auto& o : w.objects_) o->destroyed_ = true;
  w.anyDestroyed_ = true;
  w.RemoveDestroyed();
  delete gCurrent;
  gCurrent = new World();
  gBatchStarts.clear();
  gAsync.reset();
  Time::Reset();
}

int World::AddHook(FrameStage stage, std::function<void()> fn) {
  int id = gNextHook++;
  Hooks().push_back({id, stage, std::move(fn)});
  return id;
}

void World::RemoveHook(int id) {
  auto& h = Hooks();
  h.erase(std::remove_if(h.begin(), h.end(), [&](const HookEntry& e) { return e.id == id; }), h.end());
}

void World::RunHooks(FrameStage stage) {
  // Works on copies, so a hook may add or remove hooks while it runs. The change counts from the
  // next run; a hook removed midway is still called in this one.
  std::vector<std::function<void()>> fns;
  for (auto& e : Hooks())
    if (e.stage == stage) fns.push_back(e.fn);
  for (auto& f : fns) {
    try {
      f();
    } catch (const std::exception& e) {
      Log::Error(std::string("frame hook failed: ") + e.what());
    } catch (...) {
      Log::Error("frame hook failed");
    }
  }
}

// Runs one callback and logs what it throws. b must still exist after the call, because the
// message reads its type and object.
template <class F>
void World::Safe(Behaviour* b, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " of " + typeid(*b).name() + " on '" + b->gameObject()->name +
               "' failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + " of " + typeid(*b).name() + " failed");
  }
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> o(new GameObject());
  GameObject* g = o.get();
  g->name = std::move(name);
  // Objects and behaviours draw from the same counter, so creation numbers order both.
  g->creation_ = nextCreation_++;
  auto t = std::make_unique<Transform>();
  t->owner_ = g;
  g->transform_ = t.get();
  // The transform is component 0; the freeing code relies on that to release it last.
  g->components_.push_back(std::move(t));
  objects_.push_back(std::move(o));
  if (parent) {
    // Linked directly and not through SetParent, so the object keeps its default local values
    // under the parent and no callback runs.
    g->transform_->parent_ = parent;
    parent->children_.push_back(g->transform_);
    g->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    if (parent->gameObject()->destroyed_) {  // goes with a parent marked this frame
      g->destroyed_ = true;
      anyDestroyed_ = true;
    }
  }
  return g;
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> out;
  // objects_ stays in creation order, and so do the roots; those marked for removal are left out.
  for (auto& o : objects_)
    if (!o->transform_->parent_ && !o->destroyed_) out.push_back(o.get());
  return out;
}

// --- activation -----------------------------------------------------------

World::AwakeBatch::AwakeBatch() { gBatchStarts.push_back(Current().pendingAwake_.size()); }

World::AwakeBatch::~AwakeBatch() {
  World& w = Current();
  size_t start = gBatchStarts.back();
  // Closed before anything wakes: a component attached in an Awake below then wakes at once, or
  // joins the enclosing batch if there is one.
  gBatchStarts.pop_back();
  // A removal while the batch was open may have shortened the queue.
  if (start > w.pendingAwake_.size()) start = w.pendingAwake_.size();
  // Takes only this batch's entries. If two were queued when it opened and three came later, it
  // takes those three and leaves two to the outer batch.
  std::vector<Behaviour*> mine(w.pendingAwake_.begin() + long(start), w.pendingAwake_.end());
  w.pendingAwake_.resize(start);
  for (Behaviour* b : mine) {
    b->pendingAwake_ = false;
    // An object switched off in the meantime is skipped; its behaviour wakes when the object is
    // next activated.
    if (b->destroyed_ || b->awoken_ || !b->gameObject()->activeInHierarchy_) continue;
    w.WakeBehaviour(b);
  }
}

void World::OnComponentAttached(GameObject* obj, Component* c) {
  auto* b = dynamic_cast<Behaviour*>(c);
  if (!b) return;
  b->creation_ = nextCreation_++;
  // Comparing with the last entry is enough while the list is sorted: order 0 after 0 fits, -10
  // after 0 asks for a sort at the next frame.
  if (!behaviours_.empty() && behaviours_.back() && behaviours_.back()->executionOrder_ > b->executionOrder_)
    behavioursDirty_ = true;
  behaviours_.push_back(b);
  if (obj->activeInHierarchy_) Activate(b);
}

void World::Activate(Behaviour* b) {
  if (b->destroyed_) return;
  // The first activation leads to Awake, and later ones only to OnEnable.
  if (!b->awoken_) {
    if (!gBatchStarts.empty()) {
      // The flag keeps a behaviour from being queued twice when its object is switched off and on
      // within a batch.
      if (!b->pendingAwake_) {
        b->pendingAwake_ = true;
        pendingAwake_.push_back(b);
      }
      return;
    }
    WakeBehaviour(b);
    return;
  }
  if (b->enabled_ && !b->enableCalled_) {
    // Set before the call, so enabling again from inside OnEnable does not repeat it.
    b->enableCalled_ = true;
    Safe(b, "OnEnable", [&] { b->OnEnable(); });
  }
}

void World::WakeBehaviour(Behaviour* b) {
  // Set first, so that toggling the object inside Awake cannot wake it a second time.
  b->awoken_ = true;
  // Queued before Awake runs, so a behaviour whose Awake throws still gets its Start.
  startQueue_.push_back(b);
  Safe(b, "Awake", [&] { b->Awake(); });
  // Checked anew because Awake may have disabled or destroyed the behaviour, or already caused its
  // OnEnable.
  if (b->enabled_ && !b->enableCalled_ && !b->destroyed_ && b->gameObject()->activeInHierarchy_) {
    b->enableCalled_ = true;
    Safe(b, "OnEnable", [&] { b->OnEnable(); });
  }
}

void World::CallDisable(Behaviour* b) {
  // Pairs the callbacks: without an earlier OnEnable there is no OnDisable.
  if (!b->enableCalled_) return;
  b->enableCalled_ = false;
  Safe(b, "OnDisable", [&] { b->OnDisable(); });
}

void World::RefreshActive(GameObject* obj, bool parentActive, std::vector<Behaviour*>& enabledNow,
                          std::vector<Behaviour*>& disabledNow, bool stopRoutines) {
  bool now = parentActive && obj->activeSelf_;
  // Where the effective state stays the same, nothing below can change either, so the walk ends
  // here. An object switched off itself shields its children when the parent comes on.
  if (now == obj->activeInHierarchy_) return;
  obj->activeInHierarchy_ = now;
  for (auto& c : obj->components_) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b || b->destroyed_) continue;
    if (now) {
      // Only collected here; the callers run the callbacks after the walk, since those may change
      // the tree being walked.
      enabledNow.push_back(b);
    } else {
      if (b->enableCalled_) disabledNow.push_back(b);
      // Switching off the object ends the routines of its behaviours, also of disabled ones.
      if (stopRoutines) StopAllRoutines(b);
    }
  }
  for (Transform* ch : obj->transform_->children_) RefreshActive(ch->gameObject(), now, enabledNow, disabledNow, stopRoutines);
}

void World::SetObjectActive(GameObject* obj, bool on) {
  if (obj->activeSelf_ == on) return;
  // Under an inactive parent only this flag changes; it takes effect when the parent is activated.
  obj->activeSelf_ = on;
  bool parentActive = obj->transform_->parent_ ? obj->transform_->parent_->gameObject()->activeInHierarchy_ : true;
  std::vector<Behaviour*> en, dis;
  RefreshActive(obj, parentActive, en, dis, true);
  for (Behaviour* b : dis) CallDisable(b);
  for (Behaviour* b : en) Activate(b);
}

void World::OnParentChanged(GameObject* obj) {
  // Moved under an object marked this frame: it goes with it.
  if (Transform* p = obj->transform_->parent_; p && p->gameObject()->destroyed_) Destroy(obj);
  bool parentActive = obj->transform_->parent_ ? obj->transform_->parent_->gameObject()->activeInHierarchy_ : true;
  std::vector<Behaviour*> en, dis;
  RefreshActive(obj, parentActive, en, dis, true);
  for (Behaviour* b : dis) CallDisable(b);
  for (Behaviour* b : en) Activate(b);
}

void World::SetBehaviourEnabled(Behaviour* b, bool on) {
  if (b->enabled_ == on) return;
  b->enabled_ = on;
  // On an inactive object only the flag is stored, and Activate reads it later. Disabling a
  // behaviour on an active object does not stop its routines.
  if (!b->gameObject()->activeInHierarchy_ || b->destroyed_) return;
  if (on)
    Activate(b);
  else
    CallDisable(b);
}

void World::ResortBehaviour(Behaviour*) { behavioursDirty_ = true; }

// --- destruction ------------------------------------------------------------

void World::Destroy(GameObject* obj, float delay) {
  if (!obj || obj->destroyed_) return;
  if (delay > 0) {
    // Counted in scaled time: at time 10 a delay of 2 falls due at 12 and is checked at the end of
    // each frame. The Ref reads as empty if the object goes earlier.
    delayed_.push_back({Ref<GameObject>(obj), Time::time + delay});
    return;
  }
  // Marks the whole subtree now, using an explicit stack instead of recursion. The memory stays
  // until RemoveDestroyed.
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->destroyed_ = true;
    for (Transform* ch : g->transform_->children_) stack.push_back(ch->gameObject());
  }
  anyDestroyed_ = true;
}

void World::Destroy(Component* c) {
  if (!c || c->destroyed_) return;
  if (dynamic_cast<Transform*>(c)) {
    Log::Error("a transform cannot be destroyed on its own; destroy its object");
    return;
  }
  c->destroyed_ = true;
  destroyedComponents_.push_back(c);
  anyDestroyed_ = true;
}

void World::KeepAlive(GameObject* obj) {
  Transform* t = obj->transform_;
  if (t->parent_) {
    t->SetParent(nullptr, true);  // only roots can be kept alive
  }
  obj->keptAlive_ = true;
}

void World::RemoveDestroyed() {
  // Callbacks can mark more objects, which the next round takes. The limit of 16 ends a chain
  // where each OnDestroy marks another; the rest waits for the next call.
  for (int round = 0; round < 16 && anyDestroyed_; ++round) {
    anyDestroyed_ = false;
    // Single components.
    std::vector<Component*> comps;
    // Swapped out so that callbacks can queue further components without disturbing this loop.
    comps.swap(destroyedComponents_);
    std::vector<Component*> freeComps;
    for (Component* c : comps) {
      if (c->owner_->destroyed_) continue;  // goes with its object below
      if (auto* b = dynamic_cast<Behaviour*>(c)) {
        CallDisable(b);
        // Only a behaviour that had its Awake gets OnDestroy, and it gets it once.
        if (b->awoken_ && !b->destroyCalled_) {
          b->destroyCalled_ = true;
          Safe(b, "OnDestroy", [&] { b->OnDestroy(); });
        }
      }
      freeComps.push_back(c);
    }
    // Whole objects, parents before children (creation order keeps that mostly).
    std::vector<GameObject*> dead;
    // The list is fixed here. Objects marked by the callbacks below wait for the next round.
    for (auto& o : objects_)
      if (o->destroyed_) dead.push_back(o.get());
    // All dead objects get OnDisable before the first OnDestroy, so no OnDestroy runs while
    // another dead behaviour still counts as enabled.
    for (GameObject* g : dead)
      for (auto& c : g->components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) CallDisable(b);
    for (GameObject* g : dead)
      for (auto& c : g->components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
          if (b->awoken_ && !b->destroyCalled_) {
            // Also when the behaviour itself was destroyed this frame.
            b->destroyed_ = true;
            b->destroyCalled_ = true;
            Safe(b, "OnDestroy", [&] { b->OnDestroy(); });
          }
    // Also covers components that had no callback, so the clean-up below recognises them as gone.
    for (GameObject* g : dead)
      for (auto& c : g->components_) c->destroyed_ = true;
    // Components destroyed one by one during these callbacks go with their object.
    destroyedComponents_.erase(std::remove_if(destroyedComponents_.begin(), destroyedComponents_.end(),
                                              [](Component* c) { return c->owner_->destroyed_; }),
                               destroyedComponents_.end());

    // Drop every reference to what goes away.
    auto gone = [](Behaviour* b) { return !b || b->destroyed_; };
    // Must come before the freeing, because the test reads destroyed_ through these pointers.
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), gone), behaviours_.end());
    startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), gone), startQueue_.end());
    pendingAwake_.erase(std::remove_if(pendingAwake_.begin(), pendingAwake_.end(), gone), pendingAwake_.end());
    for (auto& s : routines_)
      if (s->owner && s->owner->destroyed_ && !s->stopped) {
        s->stopped = true;
        // A coroutine cannot be destroyed while it runs. One that caused its own removal is left
        // to ResumeOne, which frees it once it suspends.
        if (!s->running && s->handle) { s->handle.destroy(); s->handle = {}; }
      }
    CompactRoutines();

    for (Component* c : freeComps) {
      auto& v = c->owner_->components_;
      auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == c; });
      if (it != v.end()) v.erase(it);
    }
    if (!dead.empty()) {
      // Children added during the callbacks above are not freed in this round:
      // they become roots and go in the next one.
      std::vector<GameObject*> sortedDead(dead);
      // A sorted copy for quick membership tests; dead itself keeps creation order. The flag would
      // not do, since callbacks may have marked objects that belong to the next round.
      std::sort(sortedDead.begin(), sortedDead.end());
      for (GameObject* g : dead)
        for (Transform* ch : g->transform_->children_)
          if (!std::binary_search(sortedDead.begin(), sortedDead.end(), ch->gameObject())) ch->parent_ = nullptr;
      for (GameObject* g : dead) {
        Transform* p = g->transform_->parent_;
        if (p && !p->gameObject()->destroyed_) {
          auto& sib = p->children_;
          sib.erase(std::remove(sib.begin(), sib.end(), g->transform_), sib.end());
        }
      }
      // Free components (last first, the transform last of all), then objects.
      for (GameObject* g : dead) {
        auto& v = g->components_;
        while (v.size() > 1) v.pop_back();
      }
      objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                    [&](auto& o) {
                                      return std::binary_search(sortedDead.begin(), sortedDead.end(), o.get());
                                    }),
                     objects_.end());
      // Runs after the objects are freed, so a hook finds Refs to them empty. Removing single
      // components does not trigger it.
      RunHooks(FrameStage::ObjectRemoved);
    }
  }
}

// --- routines ---------------------------------------------------------------

RoutineHandle World::StartRoutine(Behaviour* owner, Routine r) {
  if (!r.Valid()) return {};
  // A refused routine is destroyed with r on return, before any of its body has run.
  if (!owner || owner->destroyed_) return {};
  if (!owner->gameObject()->activeInHierarchy_) {
    Log::Error("a routine cannot start on the inactive object '" + owner->gameObject()->name + "'");
    return {};
  }
  auto s = std::make_shared<RoutineState>();
  s->handle = r.Release();
  // Set before the first resume, because the awaits in the body write into this state.
  s->handle.promise().state = s.get();
  s->owner = owner;
  s->seq = nextRoutineSeq_++;
  routines_.push_back(s);
  // Runs to the first wait, so a routine without one has already ended when the handle is
  // returned.
  ResumeOne(s);
  return RoutineHandle(s);
}

RoutineHandle World::StartChildRoutine(RoutineState* parent, Routine r) {
  // The child shares the parent's owner, so StopAllRoutines ends both. Stopping just the parent
  // leaves the child running.
  return StartRoutine(parent->owner, std::move(r));
}

void World::StopRoutine(const RoutineHandle& h) {
  auto s = h.State().lock();
  if (!s || s->stopped || s->finished) return;
  s->stopped = true;
  if (!s->running && s->handle) { s->handle.destroy(); s->handle = {}; }
}

void World::StopAllRoutines(Behaviour* owner) {
  for (auto& s : routines_)
    if (s->owner == owner && !s->stopped && !s->finished) {
      // A routine that stops itself this way still runs on to its next wait or its end.
      s->stopped = true;
      if (!s->running && s->handle) { s->handle.destroy(); s->handle = {}; }
    }
}

size_t World::LiveRoutineCount() const {
  size_t n = 0;
  for (auto& s : routines_)
    if (!s->stopped && !s->finished) ++n;
  return n;
}

void World::ResumeOne(const std::shared_ptr<RoutineState>& keep) {
  std::shared_ptr<RoutineState> s = keep;  // the list may grow while it runs
  if (!s->handle || s->stopped || s->finished) return;
  s->running = true;
  // Cleared before the resume, since the body records its next wait during that call.
  s->wait = WaitKind::None;
  s->condition = nullptr;
  s->handle.resume();
  s->running = false;
  // The final suspend point always suspends, so a finished coroutine keeps its frame until it is
  // destroyed here.
  if (s->handle.done()) {
    s->finished = true;
    s->handle.destroy();
    s->handle = {};
  } else if (s->stopped) {
    // Stopped during its own run; the stopping code left the frame to be freed here.
    s->handle.destroy();
    s->handle = {};
  }
}

bool World::Due(const RoutineState& s, WaitKind kind) const {
  if (s.stopped || s.finished || s.running || !s.handle) return false;
  // Several physics steps can fall in one frame, so passes are compared, not frames: a wait begun
  // in pass 7 is due from pass 8 on.
  if (kind == WaitKind::FixedUpdate) return s.wait == WaitKind::FixedUpdate && s.waitPass < gRoutinePass;
  if (kind == WaitKind::EndOfFrame) return s.wait == WaitKind::EndOfFrame && s.waitPass < gRoutinePass;
  // The other waits last at least until the next frame: WaitForSeconds(0) begun in frame 5 resumes
  // in frame 6.
  if (s.waitFrame >= Time::frameCount) return false;
  switch (s.wait) {
    case WaitKind::NextFrame: return true;
    // The small margin keeps float rounding from costing an extra frame.
    case WaitKind::Seconds: return double(Time::time) >= s.until - 1e-6;
    case WaitKind::RealSeconds: return double(Time::unscaledTime) >= s.until - 1e-6;
    case WaitKind::Until: return !s.condition || s.condition();
    case WaitKind::While: return !s.condition || !s.condition();
    case WaitKind::Routine: {
      auto o = s.other.lock();
      // A routine that was stopped, or whose record is gone, counts as ended, so the waiting one
      // does not hang.
      return !o || o->finished || o->stopped;
    }
    default: return false;
  }
}

void World::ResumeRoutines(WaitKind kind) {
  // Raised before the checks, so waits from earlier passes compare lower and those begun in this
  // pass do not.
  ++gRoutinePass;
  // Routines started during the pass are appended beyond n and not visited; they have already run
  // to their first wait.
  size_t n = routines_.size();
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    std::shared_ptr<RoutineState> s = routines_[i];
    bool due = false;
    try {
      due = Due(*s, kind);
    } catch (const std::exception& e) {
      // A failing wait condition ends its routine, like a failure inside it.
      Log::Error(std::string("routine wait condition failed: ") + e.what());
      StopRoutine(RoutineHandle(s));
    } catch (...) {
      Log::Error("routine wait condition failed");
      StopRoutine(RoutineHandle(s));
    }
    if (due) ResumeOne(s);
  }
  CompactRoutines();
}

void World::CompactRoutines() {
  // A stopped routine that is still running keeps its record until it suspends.
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](auto& s) { return (s->finished || s->stopped) && !s->running; }),
                  routines_.end());
}

// --- the frame ---------------------------------------------------------------

void World::CompactBehaviours() {
  if (!behavioursDirty_) return;
  behavioursDirty_ = false;
  // Lower execution order first, then older first: (0, #5), (-10, #9), (0, #3) becomes #9, #3, #5.
  std::stable_sort(behaviours_.begin(), behaviours_.end(), [](Behaviour* a, Behaviour* b) {
    if (a->executionOrder_ != b->executionOrder_) return a->executionOrder_ < b->executionOrder_;
    return a->creation_ < b->creation_;
  });
}

void World::RunStartPass() {
  // Due behaviours start in creation order, whatever order they woke in.
  std::stable_sort(startQueue_.begin(), startQueue_.end(),
                   [](Behaviour* a, Behaviour* b) { return a->creation_ < b->creation_; });
  std::vector<Behaviour*> keep;
  // Indexed with a fresh size each time, because a Start can wake behaviours that are appended
  // here and start in the same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Behaviour* b = startQueue_[i];
    if (!b || b->destroyed_ || b->started_) continue;
    if (!b->isActiveAndEnabled() || b->gameObject()->destroyed_) {
      // Stays queued until it is active and enabled, so Start may come many frames after Awake.
      keep.push_back(b);
      continue;
    }
    b->started_ = true;
    Safe(b, "Start", [&] { b->Start(); });
  }
  startQueue_.swap(keep);
}

void World::RunPhysics() {
  // The remainder carries over: 0.05 with a step of 0.02 gives two steps and leaves 0.01 for the
  // next frame.
  physicsAccumulator_ += Time::deltaTime;
  const float fixed = Time::fixedDeltaTime;
  // A step of zero or less would never use up the accumulator and the loop would not end.
  if (fixed <= 0) return;
  float saved = Time::deltaTime;
  while (physicsAccumulator_ >= fixed - 1e-6f) {
    physicsAccumulator_ -= fixed;
    Time::inFixedTimeStep = true;
    // Code in the step reads the fixed step as deltaTime; the frame's own value is put back after
    // the loop.
    Time::deltaTime = fixed;
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = behaviours_[i];
      if (b->started_ && b->isActiveAndEnabled() && !b->gameObject()->destroyed_)
        Safe(b, "FixedUpdate", [&] { b->FixedUpdate(); });
    }
    ResumeRoutines(WaitKind::FixedUpdate);
    RunHooks(FrameStage::PhysicsStep);
    Time::fixedTime += fixed;
    Time::inFixedTimeStep = false;
  }
  Time::deltaTime = saved;
}

void World::Frame(float dt) {
  if (dt < 0) dt = 0;
  Time::frameCount += 1;
  Time::unscaledDeltaTime = dt;
  // The cap applies before scaling: a frame of 1 second at timeScale 0.5 advances game time by
  // about 0.167, while unscaledTime gains the full second.
  Time::deltaTime = std::min(dt, Time::maximumDeltaTime) * Time::timeScale;
  Time::time += Time::deltaTime;
  Time::unscaledTime += dt;
  Time::realtimeSinceStartup += dt;
  // Sorting happens only here, so positions in the list hold through the loops of the frame.
  CompactBehaviours();

  // 1. Input.
  RunHooks(FrameStage::Input);
  // 2. Start.
  RunStartPass();
  // 3. Physics steps.
  RunPhysics();
  // 4. Update.
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b->started_ && b->isActiveAndEnabled() && !b->gameObject()->destroyed_)
      Safe(b, "Update", [&] { b->Update(); });
  }
  // 5. Routines.
  ResumeRoutines(WaitKind::NextFrame);
  // 6. Tweens, animators and the like.
  RunHooks(FrameStage::Animate);
  // 7. LateUpdate.
  n = behaviours_.size();
  // Behaviours attached during Update are in the list by now but not started, so they are passed
  // over until the next frame's Start.
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b->started_ && b->isActiveAndEnabled() && !b->gameObject()->destroyed_)
      Safe(b, "LateUpdate", [&] { b->LateUpdate(); });
  }
  // 8. Rendering, then the end-of-frame routines.
  RunHooks(FrameStage::Render);
  ResumeRoutines(WaitKind::EndOfFrame);
  // 9. Removals and the scene change.
  for (auto& d : delayed_)
    if (GameObject* g = d.obj.get(); g && Time::time >= d.at - 1e-6f) Destroy(g);
  // Drops the entries that have just fired and those whose target went some other way.
  delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                [](auto& d) { return !d.obj.get() || d.obj->IsDestroyed(); }),
                 delayed_.end());
  RemoveDestroyed();
  if (gAsync && !gAsync->done_) {
    // With the step at 0.25 the progress reads 0.25, 0.5, 0.75, 0.9, so the scene can activate in
    // the fourth frame.
    gAsync->progress_ = std::min(0.9f, gAsync->progress_ + gAsyncStep);
    if (gAsync->progress_ >= 0.9f && gAsync->allowSceneActivation) {
      auto op = gAsync;
      // Cleared before the load, so that an asynchronous load begun by the new scene's recipe is
      // not wiped out.
      gAsync.reset();
      pendingScene_ = op->scene_;
      scenePending_ = true;
      DoSceneLoad();
      op->progress_ = 1;
      op->done_ = true;
    }
  }
  if (scenePending_) DoSceneLoad();
}

void World::RequestSceneLoad(std::string name) {
  // A later request in the same frame replaces an earlier one.
  pendingScene_ = std::move(name);
  scenePending_ = true;
}

void World::DoSceneLoad() {
  // Cleared first, so a recipe can itself request the next scene.
  scenePending_ = false;
  const std::function<void()>* recipe = SceneManager::Recipe(pendingScene_);
  if (!recipe) {
    Log::Error("scene '" + pendingScene_ + "' does not exist");
    return;
  }
  // Runs before anything is marked, so unload hooks still find the old scene complete.
  RunHooks(FrameStage::SceneUnload);
  for (auto& o : objects_)
    if (!o->keptAlive()) o->destroyed_ = true;
  anyDestroyed_ = true;
  RemoveDestroyed();
  activeScene_ = SceneManager::Canonical(pendingScene_);
  ++sceneLoads_;
  {
    // The whole scene is built before the first Awake; the batch closes, and wakes it, before the
    // SceneLoaded hooks run.
    AwakeBatch batch;
    // A failing recipe leaves what it built so far; the frame goes on.
    try {
      (*recipe)();
    } catch (const std::exception& e) {
      Log::Error("scene '" + activeScene_ + "' failed to build: " + e.what());
    } catch (...) {
      Log::Error("scene '" + activeScene_ + "' failed to build");
    }
  }
  RunHooks(FrameStage::SceneLoaded);
}

void World::ApplicationPause(bool paused) {
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    // Needs only Awake, not Start, so a behaviour still waiting for its Start is told as well.
    if (b->awoken_ && b->isActiveAndEnabled()) Safe(b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
  }
}

void World::ApplicationQuit() {
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b->awoken_ && b->isActiveAndEnabled()) Safe(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
  }
}

// Holds one load at a time: a new one takes the place of an unfinished one, which then makes no
// more progress.
void BeginAsyncLoad(std::shared_ptr<AsyncOperation> op) { gAsync = std::move(op); }

}  // namespace engine
