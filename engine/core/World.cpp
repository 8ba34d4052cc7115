/*
 * Holds the objects and behaviours of the running game and drives them through the stages of a
 * frame. Creating, activating and destroying mostly set flags and fill queues; callbacks run from
 * there, and memory is freed at the end of the frame, on a scene change or on a reset. Behaviour
 * lists and object slots are walked by index and get null holes instead of being shortened, so
 * callbacks may add or destroy while a walk is under way. Routines are resumed in three kinds of
 * pass: after each FixedUpdate round, after Update and after rendering. Exceptions from behaviour
 * callbacks and hooks are logged, and the frame goes on.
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
  int order;
  std::function<void()> fn;
  // The entry is shared with the snapshots of a running stage, so setting this also stops a hook
  // that was removed in the middle of the run.
  bool removed = false;
};
using HookList = std::vector<std::shared_ptr<HookEntry>>;
// Counts up to ObjectRemoved, which must stay the last stage, or Hooks would index past its array.
constexpr size_t STAGE_COUNT = size_t(FrameStage::ObjectRemoved) + 1;
HookList& Hooks(FrameStage stage) {
  // The lists live outside World, so hooks outlast World::Reset.
  static HookList h[STAGE_COUNT];
  return h[size_t(stage)];
}
int gNextHook = 1;

Behaviour* AsBehaviour(Component* c) { return c && c->isBehaviour() ? static_cast<Behaviour*>(c) : nullptr; }
// One entry for each open AwakeBatch, innermost at the back: the length of pendingAwake_ when it
// was opened. While there is an entry, Activate puts Awake off.
std::vector<size_t> gBatchStarts;
constexpr float DEFAULT_ASYNC_STEP = 0.25f;
}  // namespace

// Outside the unnamed namespace because SceneManager.cpp sets it through an extern declaration.
float gAsyncStep = DEFAULT_ASYNC_STEP;

World& World::Current() {
  // Never destroyed at exit: objects may reach other statics in their destructors.
  if (!gCurrent) gCurrent = new World();
  return *gCurrent;
}

World::World() = default;

World::~World() {
  // Empties the component lists before the objects go, so a component's destructor still finds its
  // own object in memory.
  auto& slots = objects_.slots_;
  for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
    if (!*it) continue;
    auto& comps = (*it)->components_;
    while (!comps.empty()) comps.pop_back();
  }
}

void World::Reset() {
  World& w = Current();
  w.CancelAsync();
  w.scenePending_ = false;
  // The old world is taken down in the normal way, kept-alive objects included, so OnDisable and
  // OnDestroy still run while Current() returns it.
  for (auto& o : w.objects_) w.MarkDestroyed(o.get());
  w.StopRoutinesOfDestroyed();
  w.RemoveDestroyed();
  delete gCurrent;
  gCurrent = new World();
  gBatchStarts.clear();
  gAsyncStep = DEFAULT_ASYNC_STEP;
  Time::Reset();
}

int World::AddHook(FrameStage stage, int orderKey, std::function<void()> fn) {
  auto e = std::make_shared<HookEntry>(HookEntry{gNextHook++, orderKey, std::move(fn)});
  HookList& h = Hooks(stage);
  // upper_bound places a new hook after those with the same key, so equal keys run in the order
  // they were added.
  auto at = std::upper_bound(h.begin(), h.end(), orderKey, [](int key, const auto& x) { return key < x->order; });
  h.insert(at, e);
  return e->id;
}

int World::AddHook(FrameStage stage, std::function<void()> fn) { return AddHook(stage, HookOrder::LATE, std::move(fn)); }

void World::RemoveHook(int id) {
  for (size_t s = 0; s < STAGE_COUNT; ++s) {
    HookList& h = Hooks(FrameStage(s));
    // Flagged before it is erased, because a RunHooks snapshot may still hold the entry.
    for (auto& e : h)
      if (e->id == id) e->removed = true;
    std::erase_if(h, [](const auto& e) { return e->removed; });
  }
}

void World::RunHooks(FrameStage stage) {
  const HookList& hooks = Hooks(stage);
  if (hooks.empty()) return;
  HookList snapshot = hooks;  // hooks may be added or removed while these run
  for (auto& e : snapshot) {
    if (e->removed) continue;
    try {
      e->fn();
    } catch (const std::exception& ex) {
      Log::Error(std::string("frame hook failed: ") + ex.what());
    } catch (...) {
      Log::Error("frame hook failed");
    }
  }
}

// Runs one callback and turns an exception into a log line. Callers set their flag (awoken_,
// started_, destroyCalled_ and so on) before coming here, so a callback that throws counts as done
// and is not tried again.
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
  g->creation_ = nextCreation_++;
  auto t = std::make_unique<Transform>();
  t->owner_ = g;
  g->transform_ = t.get();
  // The transform is the first component, and RemoveDestroyed relies on that to free it last.
  g->components_.push_back(std::move(t));
  // Remembers the place in the table, so removal can empty the slot without a search.
  g->slot_ = objects_.slots_.size();
  objects_.slots_.push_back(std::move(o));
  ++objects_.live_;
  if (parent) {
    // Linked directly rather than through SetParent, so no change notice goes out and the object
    // takes its activity from the parent.
    g->transform_->parent_ = parent;
    parent->children_.push_back(g->transform_);
    g->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    if (parent->gameObject()->destroyed_) MarkDestroyed(g);  // goes with a parent marked this frame
  }
  return g;
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->transform_->parent_ && !o->destroyed_) out.push_back(o.get());
  return out;
}

// --- behaviour lists ----------------------------------------------------------

void World::ListBehaviour(Behaviour* b) {
  // The position in this array is also the list index used below. The first list takes every
  // behaviour, the others those that have the matching callback.
  const bool in[LIST_COUNT] = {true, (b->frameCallbacks_ & Behaviour::FIXED_UPDATE) != 0,
                               (b->frameCallbacks_ & Behaviour::UPDATE) != 0,
                               (b->frameCallbacks_ & Behaviour::LATE_UPDATE) != 0};
  for (int k = 0; k < LIST_COUNT; ++k) {
    if (!in[k]) continue;
    auto& v = lists_[k].items;
    // Appending keeps update order unless an earlier one has a later execution order.
    for (size_t i = v.size(); i-- > 0;)
      if (v[i]) {
        // Comparing with the last live entry is enough: after orders 0 and 10, a behaviour of
        // order 5 asks for a sort and one of order 10 does not.
        if (v[i]->executionOrder_ > b->executionOrder_) behavioursDirty_ = true;
        break;
      }
    b->slot_[k] = int(v.size());
    v.push_back(b);
  }
}

void World::UnlistBehaviour(Behaviour* b) {
  for (int k = 0; k < LIST_COUNT; ++k) {
    if (b->slot_[k] < 0) continue;
    // Leaves a hole instead of erasing: CallEach may be walking this list, and the other
    // behaviours' slot_ values stay right.
    lists_[k].items[size_t(b->slot_[k])] = nullptr;
    ++lists_[k].holes;
    b->slot_[k] = -1;
  }
}

void World::SortBehaviours() {
  // Runs at the start of a frame, so an execution order changed during a frame counts from the
  // next one.
  if (!behavioursDirty_) return;
  behavioursDirty_ = false;
  for (auto& list : lists_) {
    std::erase(list.items, nullptr);
    list.holes = 0;
    std::stable_sort(list.items.begin(), list.items.end(), [](Behaviour* a, Behaviour* b) {
      if (a->executionOrder_ != b->executionOrder_) return a->executionOrder_ < b->executionOrder_;
      // The creation number settles ties, so behaviours of equal order run oldest first.
      return a->creation_ < b->creation_;
    });
  }
  // UnlistBehaviour writes through slot_, so the numbers must be renewed whenever entries move.
  for (int k = 0; k < LIST_COUNT; ++k)
    for (size_t i = 0; i < lists_[k].items.size(); ++i) lists_[k].items[i]->slot_[k] = int(i);
}

void World::CloseHoles(bool force) {
  for (int k = 0; k < LIST_COUNT; ++k) {
    auto& list = lists_[k];
    // Closing up moves the entries behind a hole, so it waits until half the list is empty: 4
    // holes in 10 are left, 5 in 10 are closed.
    if (list.holes == 0 || (!force && list.holes * 2 < list.items.size())) continue;
    std::erase(list.items, nullptr);
    list.holes = 0;
    for (size_t i = 0; i < list.items.size(); ++i) list.items[i]->slot_[k] = int(i);
  }
  auto& slots = objects_.slots_;
  if (objectHoles_ > 0 && (force || objectHoles_ * 2 >= slots.size())) {
    std::erase(slots, nullptr);
    objectHoles_ = 0;
    for (size_t i = 0; i < slots.size(); ++i) slots[i]->slot_ = i;
  }
}

void World::CallEach(ListId list, void (Behaviour::*callback)(), const char* what) {
  // By index: the list may grow while the callbacks run (new ones have not started).
  const auto& v = lists_[list].items;
  // The count is fixed before the first call. v refers to the vector and not to its elements, so
  // it stays good when the list grows and reallocates.
  const size_t n = v.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = v[i];
    if (b && b->started_ && b->isActiveAndEnabled() && !b->gameObject()->destroyed_)
      Safe(b, what, [&] { (b->*callback)(); });
  }
}

// --- activation -----------------------------------------------------------

World::AwakeBatch::AwakeBatch() { gBatchStarts.push_back(Current().pendingAwake_.size()); }

World::AwakeBatch::~AwakeBatch() {
  World& w = Current();
  size_t start = gBatchStarts.back();
  gBatchStarts.pop_back();
  // Destroyed behaviours may have been taken out of the queue since the batch opened, leaving it
  // shorter than the recorded start.
  if (start > w.pendingAwake_.size()) start = w.pendingAwake_.size();
  // Takes just what was queued since this batch opened. With two waiting in an outer batch and one
  // added in this one, the start is 2 and the third alone wakes here.
  std::vector<Behaviour*> mine(w.pendingAwake_.begin() + long(start), w.pendingAwake_.end());
  w.pendingAwake_.resize(start);
  for (Behaviour* b : mine) {
    b->pendingAwake_ = false;
    // Checked again because the behaviour may have been destroyed, woken or deactivated while it
    // waited.
    if (b->destroyed_ || b->awoken_ || !b->gameObject()->activeInHierarchy_) continue;
    w.WakeBehaviour(b);
  }
}

void World::OnComponentAttached(GameObject* obj, Component* c) {
  auto* b = AsBehaviour(c);
  if (!b) return;
  b->creation_ = nextCreation_++;
  // Listed even while its object is inactive; CallEach passes it over until it has started.
  ListBehaviour(b);
  if (obj->activeInHierarchy_) Activate(b);
}

void World::Activate(Behaviour* b) {
  if (b->destroyed_) return;
  if (!b->awoken_) {
    // Inside a batch the first wake is queued, and the flag keeps a behaviour activated twice from
    // being queued twice. Once awake, a behaviour gets its OnEnable at once, batch or not.
    if (!gBatchStarts.empty()) {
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
    b->enableCalled_ = true;
    Safe(b, "OnEnable", [&] { b->OnEnable(); });
  }
}

void World::WakeBehaviour(Behaviour* b) {
  // Set before Awake runs, so an activation from inside Awake leads to OnEnable and not to a
  // second Awake.
  b->awoken_ = true;
  startQueue_.push_back(b);
  Safe(b, "Awake", [&] { b->Awake(); });
  // Read after Awake, which may have disabled or destroyed the behaviour, deactivated its object,
  // or already brought about OnEnable. A disabled behaviour is awake from here on, and its
  // OnEnable comes when it is enabled.
  if (b->enabled_ && !b->enableCalled_ && !b->destroyed_ && b->gameObject()->activeInHierarchy_) {
    b->enableCalled_ = true;
    Safe(b, "OnEnable", [&] { b->OnEnable(); });
  }
}

void World::CallDisable(Behaviour* b) {
  // Pairs OnDisable with an earlier OnEnable: without one there is no call, and a second request
  // does nothing.
  if (!b->enableCalled_) return;
  b->enableCalled_ = false;
  Safe(b, "OnDisable", [&] { b->OnDisable(); });
}

void World::RefreshActive(GameObject* obj, bool parentActive, std::vector<Behaviour*>& enabledNow,
                          std::vector<Behaviour*>& disabledNow, bool stopRoutines) {
  bool now = parentActive && obj->activeSelf_;
  // No change here means none below, so the walk ends. A child switched off on its own stays off
  // when its parent comes on, and so does all beneath it.
  if (now == obj->activeInHierarchy_) return;
  obj->activeInHierarchy_ = now;
  for (auto& c : obj->components_) {
    auto* b = AsBehaviour(c.get());
    if (!b || b->destroyed_) continue;
    if (now) {
      // Behaviours are collected and not called here, so the whole subtree has its new state
      // before the first callback looks at it.
      enabledNow.push_back(b);
    } else {
      if (b->enableCalled_) disabledNow.push_back(b);
      if (stopRoutines && b->hadRoutines_) StopAllRoutines(b);
    }
  }
  for (Transform* ch : obj->transform_->children_) RefreshActive(ch->gameObject(), now, enabledNow, disabledNow, stopRoutines);
}

void World::SetObjectActive(GameObject* obj, bool on) {
  if (obj->activeSelf_ == on) return;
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
  // On an inactive object just the flag changes; Activate reads it when the object comes on.
  if (!b->gameObject()->activeInHierarchy_ || b->destroyed_) return;
  if (on)
    Activate(b);
  else
    CallDisable(b);
}

void World::ResortBehaviour(Behaviour*) { behavioursDirty_ = true; }

// --- destruction ------------------------------------------------------------

void World::MarkDestroyed(GameObject* g) {
  g->destroyed_ = true;
  anyDestroyed_ = true;
  // A reset or scene change may mark an object that is marked already; it must enter doomed_ once,
  // as its slot is freed from there.
  if (g->queuedForRemoval_) return;
  g->queuedForRemoval_ = true;
  doomed_.push_back(g);
  if (g->hadRoutines_) routinesToStop_ = true;
}

void World::StopRoutinesOfDestroyed() {
  // Keeps the scan of all routines for the times when something that ever ran one is going away.
  if (!routinesToStop_) return;
  routinesToStop_ = false;
  for (auto& s : routines_)
    if (s->owner && (s->owner->destroyed_ || s->owner->gameObject()->destroyed_) && !s->stopped && !s->finished) {
      s->stopped = true;
      // A coroutine cannot be destroyed from inside its own resume. A running one is just flagged,
      // and ResumeOne destroys it when control comes back.
      if (!s->running && s->handle) { s->handle.destroy(); s->handle = {}; }
    }
}

void World::Destroy(GameObject* obj, float delay) {
  if (!obj || obj->destroyed_) return;
  if (delay > 0) {
    // The delay counts scaled game time, so it stands still at timeScale 0. Until it is over the
    // object is not marked and lives on as usual.
    delayed_.push_back({Ref<GameObject>(obj), Time::timeAsDouble + delay});
    return;
  }
  // Marks the whole subtree at once. The order of the visit does not matter, as RemoveDestroyed
  // sorts by creation.
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    MarkDestroyed(g);
    for (Transform* ch : g->transform_->children_) stack.push_back(ch->gameObject());
  }
  // From now on their routines are over, as on deactivation.
  StopRoutinesOfDestroyed();
}

void World::Destroy(Component* c) {
  if (!c || c->destroyed_) return;
  if (dynamic_cast<Transform*>(c)) {
    Log::Error("a transform cannot be destroyed on its own; destroy its object");
    return;
  }
  c->destroyed_ = true;
  // The component stays in memory until RemoveDestroyed, where OnDisable and OnDestroy are called;
  // its routines end right here.
  destroyedComponents_.push_back(c);
  anyDestroyed_ = true;
  if (auto* b = AsBehaviour(c); b && b->hadRoutines_) StopAllRoutines(b);
}

void World::KeepAlive(GameObject* obj) {
  Transform* t = obj->transform_;
  if (t->parent_) {
    t->SetParent(nullptr, true);  // only roots can be kept alive
  }
  obj->keptAlive_ = true;
}

void World::RemoveDestroyed() {
  // Each round calls the callbacks, then drops every list entry that points at the dead, and then
  // frees them; another order would leave pointers to freed memory. Callbacks may destroy more,
  // which the next round takes up. After 16 rounds the rest stays queued for the next call.
  for (int round = 0; round < 16 && anyDestroyed_; ++round) {
    anyDestroyed_ = false;
    // Single components.
    std::vector<Component*> comps;
    comps.swap(destroyedComponents_);
    std::vector<Component*> freeComps;
    for (Component* c : comps) {
      if (c->owner_->destroyed_) continue;  // goes with its object below
      if (auto* b = AsBehaviour(c)) {
        CallDisable(b);
        if (b->awoken_ && !b->destroyCalled_) {
          b->destroyCalled_ = true;
          Safe(b, "OnDestroy", [&] { b->OnDestroy(); });
        }
      }
      freeComps.push_back(c);
    }
    // Whole objects, in creation order (parents before children).
    std::vector<GameObject*> dead;
    dead.swap(doomed_);
    auto byCreation = [](GameObject* a, GameObject* b) { return a->creation_ < b->creation_; };
    if (!std::is_sorted(dead.begin(), dead.end(), byCreation)) std::sort(dead.begin(), dead.end(), byCreation);
    size_t after = 0;
    for (GameObject* g : dead) {
      // Marks the objects of this round. destroyed_ would not do, because callbacks can mark
      // further objects that have to wait for the next round.
      g->removing_ = true;
      after += g->components_.size();
    }
    // The callbacks may add components to these objects (they wake as they
    // come): by index, re-reading the size, and again until every one that
    // woke has had its OnDisable and OnDestroy.
    for (size_t pass = 0, before = 0; pass < 16 && after != before; ++pass) {
      // The component total is compared from pass to pass. With 3 components and one added by an
      // OnDestroy, the first pass goes from 3 to 4, the second finds 4 again, and the loop ends.
      before = after;
      after = 0;
      // OnDisable goes to all the dying objects before the first OnDestroy in the pass.
      for (GameObject* g : dead)
        for (size_t i = 0; i < g->components_.size(); ++i)
          if (auto* b = AsBehaviour(g->components_[i].get())) CallDisable(b);
      for (GameObject* g : dead) {
        for (size_t i = 0; i < g->components_.size(); ++i)
          if (auto* b = AsBehaviour(g->components_[i].get()); b && b->awoken_ && !b->destroyCalled_) {
            CallDisable(b);  // one added by an OnDisable just now
            // Also when the behaviour itself was destroyed this frame.
            b->destroyed_ = true;
            b->destroyCalled_ = true;
            Safe(b, "OnDestroy", [&] { b->OnDestroy(); });
          }
        after += g->components_.size();
      }
    }
    // Components destroyed one by one during these callbacks go with their object.
    std::erase_if(destroyedComponents_, [](Component* c) { return c->owner_->removing_; });

    // Drop every reference to what goes away.
    bool unstarted = false;
    auto drop = [&](Behaviour* b) {
      UnlistBehaviour(b);
      // A started behaviour that is not pending has no business in startQueue_ or pendingAwake_,
      // so those scans can be skipped.
      if (!b->started_ || b->pendingAwake_) unstarted = true;
      if (b->hadRoutines_) routinesToStop_ = true;
    };
    for (GameObject* g : dead)
      for (auto& c : g->components_) {
        // Covers components that never woke and so were not flagged above; the filters below go by
        // this flag.
        c->destroyed_ = true;
        if (auto* b = AsBehaviour(c.get())) drop(b);
      }
    for (Component* c : freeComps)
      if (auto* b = AsBehaviour(c)) drop(b);
    if (unstarted) {
      auto gone = [](Behaviour* b) { return !b || b->destroyed_; };
      std::erase_if(startQueue_, gone);
      std::erase_if(pendingAwake_, gone);
    }
    // Routine records hold bare owner pointers, so they are stopped and dropped while the owners
    // are still in memory.
    StopRoutinesOfDestroyed();
    CompactRoutines();

    for (Component* c : freeComps) {
      auto& v = c->owner_->components_;
      auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == c; });
      if (it != v.end()) v.erase(it);
    }
    if (!dead.empty()) {
      // Children added during the callbacks above are not freed in this round:
      // they become roots and go in the next one.
      std::vector<Transform*> parents;  // survivors that lose children
      for (GameObject* g : dead) {
        for (Transform* ch : g->transform_->children_)
          if (!ch->gameObject()->removing_) ch->parent_ = nullptr;
        Transform* p = g->transform_->parent_;
        if (p && !p->gameObject()->removing_) parents.push_back(p);
      }
      // Removes duplicates so that each surviving parent's list is filtered once, even when a
      // hundred of its children go together.
      std::sort(parents.begin(), parents.end());
      parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
      for (Transform* p : parents)
        std::erase_if(p->children_, [](Transform* ch) { return ch->gameObject()->removing_; });
      // Free components (last first, the transform last of all), then objects.
      for (GameObject* g : dead) {
        auto& v = g->components_;
        while (v.size() > 1) v.pop_back();
      }
      for (GameObject* g : dead) {
        // Leaves a null slot, so the slot_ numbers of the other objects stay right until
        // CloseHoles renews them.
        objects_.slots_[g->slot_].reset();
        --objects_.live_;
        ++objectHoles_;
      }
      // Runs once for a round that freed objects, after they are gone.
      RunHooks(FrameStage::ObjectRemoved);
    }
  }
  CloseHoles(false);
}

// --- routines ---------------------------------------------------------------

RoutineHandle World::StartRoutine(Behaviour* owner, Routine r) {
  // A routine turned away here or below is destroyed with the parameter, without having run a
  // line.
  if (!r.Valid()) return {};
  if (!owner || owner->destroyed_ || owner->gameObject()->destroyed_) return {};  // its routines are over
  if (!owner->gameObject()->activeInHierarchy_) {
    Log::Error("a routine cannot start on the inactive object '" + owner->gameObject()->name + "'");
    return {};
  }
  owner->hadRoutines_ = true;
  owner->gameObject()->hadRoutines_ = true;
  auto s = std::make_shared<RoutineState>();
  // Ownership passes to the record; from here World destroys the coroutine.
  s->handle = r.Release();
  // Must come before the first resume, as awaits do not suspend without a state.
  s->handle.promise().state = s.get();
  s->owner = owner;
  s->seq = nextRoutineSeq_++;
  routines_.push_back(s);
  // Runs the routine up to its first wait, so it may be finished by the time the caller has the
  // handle.
  ResumeOne(s);
  return RoutineHandle(s);
}

RoutineHandle World::StartChildRoutine(RoutineState* parent, Routine r) {
  // The child belongs to the parent's behaviour and ends with it. Stopping the parent routine
  // alone leaves the child running.
  return StartRoutine(parent->owner, std::move(r));
}

void World::StopRoutine(const RoutineHandle& h) {
  auto s = h.State().lock();
  if (!s || s->stopped || s->finished) return;
  // A routine that waits for this one goes on in a later pass, since Due takes stopped for ended.
  s->stopped = true;
  if (!s->running && s->handle) { s->handle.destroy(); s->handle = {}; }
}

void World::StopAllRoutines(Behaviour* owner) {
  if (!owner || !owner->hadRoutines_) return;
  for (auto& s : routines_)
    if (s->owner == owner && !s->stopped && !s->finished) {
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
  // The old wait is cleared first, because the next co_await writes its own during resume.
  s->wait = WaitKind::None;
  s->condition = nullptr;
  s->handle.resume();
  s->running = false;
  // Looks at done first, so a routine that was told to stop and still ran to its end counts as
  // finished; either way the coroutine is destroyed once.
  if (s->handle.done()) {
    s->finished = true;
    s->handle.destroy();
    s->handle = {};
  } else if (s->stopped) {
    s->handle.destroy();
    s->handle = {};
  }
}

bool World::Due(const RoutineState& s, WaitKind kind) const {
  if (s.stopped || s.finished || s.running || !s.handle) return false;
  // Passes are compared and not frames, as one frame may hold several physics steps. A routine
  // that waits again during pass 7 carries 7: it is not due in that pass but is in pass 8, which
  // may belong to the same frame.
  if (kind == WaitKind::FixedUpdate) return s.wait == WaitKind::FixedUpdate && s.waitPass < gRoutinePass;
  if (kind == WaitKind::EndOfFrame) return s.wait == WaitKind::EndOfFrame && s.waitPass < gRoutinePass;
  // The other kinds take at least until the next frame, even WaitForSeconds(0).
  if (s.waitFrame >= Time::frameCount) return false;
  switch (s.wait) {
    case WaitKind::NextFrame: return true;
    // The small tolerance keeps rounding in the summed clock from costing an extra frame.
    case WaitKind::Seconds: return Time::timeAsDouble >= s.until - 1e-6;
    case WaitKind::RealSeconds: return Time::unscaledTimeAsDouble >= s.until - 1e-6;
    case WaitKind::Until: return !s.condition || s.condition();
    case WaitKind::While: return !s.condition || !s.condition();
    case WaitKind::Routine: {
      auto o = s.other.lock();
      // A record that no longer exists was dropped after its routine ended, so the wait is over.
      return !o || o->finished || o->stopped;
    }
    default: return false;
  }
}

void World::ResumeRoutines(WaitKind kind) {
  // Raised before the walk, so waits noted before this pass have a smaller number and those noted
  // during it an equal one.
  ++gRoutinePass;
  size_t n = routines_.size();
  // Routines started during the pass lie beyond n and are left for a later one. The second bound
  // covers a list that a resumed routine caused to shrink.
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
  // A stopped routine that is still inside resume keeps its record until a later call.
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](auto& s) { return (s->finished || s->stopped) && !s->running; }),
                  routines_.end());
}

// --- the frame ---------------------------------------------------------------

void World::Frame(float dt) {
  if (dt < 0) dt = 0;
  Time::frameCount += 1;
  // The cap applies to game time alone. With dt 0.5, a maximum of 1/3 and timeScale 1, time moves
  // on by 0.333 and unscaledTime by the full 0.5.
  const double scaled = double(std::min(dt, Time::maximumDeltaTime)) * double(Time::timeScale);
  Time::unscaledDeltaTime = dt;
  Time::deltaTime = float(scaled);
  Time::timeAsDouble += scaled;
  Time::unscaledTimeAsDouble += dt;
  Time::realtimeSinceStartupAsDouble += dt;
  Time::time = float(Time::timeAsDouble);
  Time::unscaledTime = float(Time::unscaledTimeAsDouble);
  Time::realtimeSinceStartup = float(Time::realtimeSinceStartupAsDouble);
  // Before the first stage, so the lists are in order when CallEach walks them.
  SortBehaviours();
  // One frame, in this order. Every stage of the frame is on this list.
  static constexpr void (World::*FRAME[])() = {
      &World::StageInput,                  // 1. Input hooks: services' answers, pointer handlers
      &World::StageStart,                  // 2. Start for every behaviour due, in creation order
      &World::StagePhysics,                // 3. physics steps
      &World::StageUpdate,                 // 4. Update
      &World::StageRoutines,               // 5. routines waiting a frame, seconds or a condition
      &World::StageAnimate,                // 6. tweens, animators, skeletons, particles
      &World::StageLateUpdate,             // 7. LateUpdate
      &World::StageRenderAndEndOfFrame,    // 8. rendering, then end-of-frame routines
      &World::StageRemovalAndSceneChange,  // 9. removals, then a pending scene change
  };
  for (auto stage : FRAME) (this->*stage)();
}

void World::StageInput() { RunHooks(FrameStage::Input); }

void World::StageStart() {
  // Due behaviours start in creation order, whatever order they woke in.
  std::stable_sort(startQueue_.begin(), startQueue_.end(),
                   [](Behaviour* a, Behaviour* b) { return a->creation_ < b->creation_; });
  std::vector<Behaviour*> keep;
  // The size is read anew each time round, so a behaviour woken by another's Start is started in
  // the same stage.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Behaviour* b = startQueue_[i];
    if (!b || b->destroyed_ || b->started_) continue;
    if (!b->isActiveAndEnabled() || b->gameObject()->destroyed_) {
      // Awake but disabled or inactive: it stays queued and starts in the first frame that finds
      // it ready.
      keep.push_back(b);
      continue;
    }
    b->started_ = true;
    Safe(b, "Start", [&] { b->Start(); });
  }
  startQueue_.swap(keep);
}

void World::StagePhysics() {
  physicsAccumulator_ += double(Time::deltaTime);
  const float fixed = Time::fixedDeltaTime;
  // A step of zero or less would never use up the accumulator, and the loop below would not end.
  if (fixed <= 0) return;
  float saved = Time::deltaTime;
  // Time left over carries into the next frame: with a step of 0.02, a frame of 0.05 makes two
  // steps and leaves 0.01. The tolerance lets a step happen when rounding leaves the sum a hair
  // short.
  while (physicsAccumulator_ >= double(fixed) - 1e-6) {
    physicsAccumulator_ -= double(fixed);
    Time::inFixedTimeStep = true;
    // FixedUpdate, its routines and the physics hooks see the fixed step as deltaTime; the frame's
    // own value is put back after the loop.
    Time::deltaTime = fixed;
    CallEach(FIXED_UPDATES, &Behaviour::FixedUpdate, "FixedUpdate");
    ResumeRoutines(WaitKind::FixedUpdate);
    RunHooks(FrameStage::PhysicsStep);
    Time::fixedTimeAsDouble += double(fixed);
    Time::fixedTime = float(Time::fixedTimeAsDouble);
    Time::inFixedTimeStep = false;
  }
  Time::deltaTime = saved;
}

void World::StageUpdate() { CallEach(UPDATES, &Behaviour::Update, "Update"); }

// NextFrame stands for the whole pass here: Due also lets timed, conditional and routine waits end
// in it.
void World::StageRoutines() { ResumeRoutines(WaitKind::NextFrame); }

void World::StageAnimate() { RunHooks(FrameStage::Animate); }

void World::StageLateUpdate() { CallEach(LATE_UPDATES, &Behaviour::LateUpdate, "LateUpdate"); }

void World::StageRenderAndEndOfFrame() {
  RunHooks(FrameStage::Render);
  ResumeRoutines(WaitKind::EndOfFrame);
}

void World::StageRemovalAndSceneChange() {
  for (size_t i = 0; i < delayed_.size(); ++i)
    if (GameObject* g = delayed_[i].obj.get(); g && Time::timeAsDouble >= delayed_[i].at - 1e-6) Destroy(g);
  // Also drops entries whose object was destroyed some other way before its time came.
  std::erase_if(delayed_, [](auto& d) { return !d.obj.get() || d.obj->IsDestroyed(); });
  RemoveDestroyed();
  if (async_ && !async_->done_) {
    // With a step of 0.25 the progress reads 0.25, 0.5, 0.75 and 0.9, so the scene changes at the
    // end of the fourth frame.
    async_->progress_ = std::min(0.9f, async_->progress_ + gAsyncStep);
    if (async_->progress_ >= 0.9f && async_->allowSceneActivation) {
      // Taken out of async_ first, so a load requested by the new scene's code does not cancel
      // this one, which is just completing.
      auto op = std::move(async_);
      async_.reset();
      pendingScene_ = op->scene_;
      DoSceneLoad();
      op->progress_ = 1;
      op->done_ = true;
    }
  }
  // Also picks up a direct load asked for while the asynchronous one above was building its scene.
  if (scenePending_) DoSceneLoad();
}

void World::CancelAsync() {
  if (!async_) return;
  // Done is set along with cancelled, so code that polls isDone does not wait for ever.
  async_->done_ = true;
  async_->cancelled_ = true;
  async_.reset();
}

// The latest request wins: each one cancels the one before it.
void World::RequestSceneLoad(std::string name) {
  CancelAsync();
  pendingScene_ = std::move(name);
  scenePending_ = true;
}

void World::RequestSceneLoadAsync(std::shared_ptr<AsyncOperation> op) {
  CancelAsync();
  scenePending_ = false;
  async_ = std::move(op);
}

void World::DoSceneLoad() {
  // Cleared before hooks and recipe run, so a load they request is kept and not wiped out.
  scenePending_ = false;
  const std::function<void()>* recipe = SceneManager::Recipe(pendingScene_);
  // Tested before anything is torn down, so a missing recipe leaves the current scene as it was.
  if (!recipe) {
    Log::Error("scene '" + pendingScene_ + "' does not exist");
    return;
  }
  RunHooks(FrameStage::SceneUnload);
  for (auto& o : objects_)
    if (!o->keptAlive()) MarkDestroyed(o.get());
  anyDestroyed_ = true;
  StopRoutinesOfDestroyed();
  // The old scene's OnDisable and OnDestroy run here, before the recipe builds its first object.
  RemoveDestroyed();
  activeScene_ = SceneManager::Canonical(pendingScene_);
  ++sceneLoads_;
  {
    // Holds every Awake back until the recipe has ended, so Awake can find objects built after its
    // own. The batch closes with this block, before the SceneLoaded hooks.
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
  const auto& v = lists_[ALL_BEHAVIOURS].items;
  size_t n = v.size();
  // Behaviours added by these callbacks lie beyond n and are not told. Having woken is enough;
  // Start need not have run.
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = v[i];
    if (b && b->awoken_ && b->isActiveAndEnabled()) Safe(b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
  }
}

void World::ApplicationQuit() {
  const auto& v = lists_[ALL_BEHAVIOURS].items;
  size_t n = v.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = v[i];
    if (b && b->awoken_ && b->isActiveAndEnabled()) Safe(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
  }
}

}  // namespace engine
