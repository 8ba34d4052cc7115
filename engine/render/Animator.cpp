/*
 * Runs sprite state machines once per frame. Enabled animators sit in one shared list, which
 * AdvanceAll walks from a World hook, calling Advance on each. A step first takes at most one
 * transition, then moves the clip time, fires the events passed on the way and updates the
 * renderer's sprite. The controller is shared and read-only here, while parameter values, state
 * and time belong to the animator. Event callbacks are free to change states or the list in
 * mid-walk, and much of the bookkeeping exists for that.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// The enabled animators in the order they woke. Leaving empties a slot
// (no search); the holes are closed when no walk is under way.
struct LiveList {
  // A null slot is a hole left by an animator that went away; the others keep their index, which
  // they remember in liveSlot_.
  std::vector<Animator*> slots;
  size_t holes = 0;
  bool unsorted = false;  // an animator re-enabled behind later ones
  bool walking = false;
  unsigned long long nextWake = 0;
};

LiveList& Live() {
  static LiveList live;
  return live;
}

void InstallHook() {
  // The static initialiser runs once, so the hook is added a single time however many animators
  // wake.
  static const bool installed = [] {
    World::AddHook(FrameStage::Animate, HookOrder::ANIMATORS, [] { Animator::AdvanceAll(); });
    return true;
  }();
  (void)installed;
}

// Looped clips fold event times into [0, length).
float EventTime(const AnimationClip& clip, float t) {
  // With a length of 1, an event at 1.25 folds to 0.25 and one at -0.25 to 0.75; fmod keeps the
  // sign, hence the correction.
  if (!clip.loop || clip.length <= 0) return t;
  float m = std::fmod(t, clip.length);
  return m < 0 ? m + clip.length : m;
}

// Events fire on the way from `from` to `to`; one at the very start also
// fires on the first step out of it.
bool Crossed(float t, float from, float to) { return (from < t || (t == 0 && from == 0)) && t <= to; }

// Bounds the work when a long step meets a very short clip; events in loops beyond this many past
// the first do not fire.
constexpr int MAX_LOOPS_PER_STEP = 64;

}  // namespace

// --- controller ---------------------------------------------------------------

AnimatorState& AnimatorController::AddState(std::string name, AnimationClip clip, float speed) {
  // Must come before the push_back, which moves name away.
  if (defaultState.empty()) defaultState = name;
  states_.push_back(AnimatorState{std::move(name), std::move(clip), speed});
  // The reference lasts only until the next AddState, which may reallocate the vector.
  // AddTransition has the same limit.
  return states_.back();
}

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
  parameters_.push_back(AnimatorParameter{std::move(name), type, defaultValue});
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to,
                                                      std::vector<AnimatorCondition> conditions) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.conditions = std::move(conditions);
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to,
                                                              std::vector<AnimatorCondition> conditions) {
  return AddTransition("", std::move(to), std::move(conditions));
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
  for (const auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
  for (const auto& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

// --- animator -----------------------------------------------------------------

Animator::~Animator() { LeaveStage(); }

void Animator::Awake() {
  InstallHook();
  // Has to be set before JoinStage compares it with the last animator in the list.
  wakeSequence_ = Live().nextWake++;
  if (!started_) InitValues();
}

void Animator::OnEnable() {
  if (!started_) InitValues();
  JoinStage();
}

void Animator::OnDisable() { LeaveStage(); }

void Animator::JoinStage() {
  if (liveSlot_ != NOT_LIVE) return;
  LiveList& live = Live();
  if (!live.slots.empty() && live.slots.back() && live.slots.back()->wakeSequence_ > wakeSequence_)
    live.unsorted = true;
  liveSlot_ = live.slots.size();
  live.slots.push_back(this);
}

void Animator::LeaveStage() {
  // OnDisable and the destructor both come here; the second call must do nothing, or it would
  // index with NOT_LIVE and count a hole twice.
  if (liveSlot_ == NOT_LIVE) return;
  LiveList& live = Live();
  live.slots[liveSlot_] = nullptr;
  liveSlot_ = NOT_LIVE;
  ++live.holes;
}

void Animator::CompactStage() {
  LiveList& live = Live();
  // Moving slots during a walk would make AdvanceAll skip or repeat animators, so the work waits
  // until the walk is over.
  if (live.walking || (live.holes == 0 && !live.unsorted)) return;
  auto& v = live.slots;
  v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
  if (live.unsorted)
    std::sort(v.begin(), v.end(), [](Animator* a, Animator* b) { return a->wakeSequence_ < b->wakeSequence_; });
  // Every index may have shifted, and LeaveStage relies on liveSlot_ to clear the right slot.
  for (size_t i = 0; i < v.size(); ++i) v[i]->liveSlot_ = i;
  live.holes = 0;
  live.unsorted = false;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
  controller_ = std::move(c);
  started_ = false;
  // Values from the old controller do not carry over, and current_ must be empty for InitValues to
  // enter the new default state. Registered callbacks stay.
  values_.clear();
  current_.clear();
  InitValues();
}

void Animator::InitValues() {
  // Leaves started_ false, so a later call can still initialise once a controller is set.
  if (!controller_) return;
  started_ = true;
  for (const auto& p : controller_->parameters())
    if (!values_.count(p.name)) values_[p.name] = p.defaultValue;
  if (current_.empty() && !controller_->defaultState.empty()) Enter(controller_->defaultState, 0);
}

float Animator::Value(const std::string& name) const {
  auto it = values_.find(name);
  if (it != values_.end()) return it->second;
  if (controller_ && !controller_->FindParameter(name))
    Log::ErrorOnce("Animator on \"" + gameObject()->name + "\": no parameter \"" + name + "\"");
  return 0;
}

bool Animator::SetValue(const std::string& name, float v, AnimatorParameterType expected) {
  const AnimatorParameter* p = controller_ ? controller_->FindParameter(name) : nullptr;
  if (!p) {
    Log::ErrorOnce("Animator on \"" + gameObject()->name + "\": no parameter \"" + name + "\"");
    return false;
  }
  // Types match by group: Bool with Trigger, Int with Float. SetFloat may therefore write an Int
  // parameter, where 2.9 becomes 2 and -2.9 becomes -2.
  bool boolish = [](AnimatorParameterType t) {
    return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
  }(p->type);
  bool wantBoolish = expected == AnimatorParameterType::Bool || expected == AnimatorParameterType::Trigger;
  if (boolish != wantBoolish) {
    Log::ErrorOnce("Animator on \"" + gameObject()->name + "\": parameter \"" + name + "\" has another type");
    return false;
  }
  values_[name] = p->type == AnimatorParameterType::Int ? std::trunc(v) : v;
  return true;
}

void Animator::SetBool(const std::string& name, bool value) { SetValue(name, value ? 1.f : 0.f, AnimatorParameterType::Bool); }
bool Animator::GetBool(const std::string& name) const { return Value(name) != 0; }
void Animator::SetInteger(const std::string& name, int value) { SetValue(name, float(value), AnimatorParameterType::Int); }
int Animator::GetInteger(const std::string& name) const { return int(Value(name)); }
void Animator::SetFloat(const std::string& name, float value) { SetValue(name, value, AnimatorParameterType::Float); }
float Animator::GetFloat(const std::string& name) const { return Value(name); }
void Animator::SetTrigger(const std::string& name) { SetValue(name, 1, AnimatorParameterType::Trigger); }
void Animator::ResetTrigger(const std::string& name) { SetValue(name, 0, AnimatorParameterType::Trigger); }

void Animator::Play(const std::string& state, float normalizedTime) {
  if (!controller_ || !controller_->FindState(state)) {
    Log::ErrorOnce("Animator on \"" + gameObject()->name + "\": no state \"" + state + "\"");
    return;
  }
  // Fills in the parameter defaults first. It may enter the default state, which the Enter below
  // then replaces.
  if (!started_) InitValues();
  Enter(state, normalizedTime);
}

float Animator::normalizedTime() const {
  const AnimatorState* s = controller_ ? controller_->FindState(current_) : nullptr;
  // A clip without length stays at 0, so a transition with a positive exit time never leaves it.
  if (!s || s->clip.length <= 0) return 0;
  return stateTime_ / s->clip.length;
}

std::string Animator::currentSprite() const {
  const AnimatorState* s = controller_ ? controller_->FindState(current_) : nullptr;
  if (!s || s->clip.frames.empty()) return {};
  const AnimationClip& c = s->clip;
  int n = int(c.frames.size());
  // Four frames over 2 seconds at time 2.5 give phase 1.25. Looped, that wraps to 0.25 and shows
  // frame 1; otherwise it clamps to 1, where floor gives 4 and the last clamp brings it back to
  // frame 3.
  float phase = c.length > 0 ? stateTime_ / c.length : 0;
  if (c.loop) phase -= std::floor(phase);
  else phase = std::clamp(phase, 0.0f, 1.0f);
  int i = std::clamp(int(std::floor(phase * float(n))), 0, n - 1);
  return spritePrefix + c.frames[size_t(i)];
}

void Animator::RegisterEvent(const std::string& function, std::function<void()> fn, Component* owner) {
  Callback cb;
  cb.fn = std::move(fn);
  // Remembers that an owner was given, so an empty owner later means it was destroyed rather than
  // never set.
  cb.owned = owner != nullptr;
  cb.owner = owner;
  callbacks_[function] = std::move(cb);
}

void Animator::UnregisterEvent(const std::string& function) { callbacks_.erase(function); }

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const auto& c : t.conditions) {
    auto it = values_.find(c.parameter);
    // A parameter without a value counts as 0, so IfNot holds for it. A transition with no
    // conditions passes straight to the exit time test.
    float v = it == values_.end() ? 0 : it->second;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = v != 0; break;
      case AnimatorConditionMode::IfNot: ok = v == 0; break;
      case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
      case AnimatorConditionMode::Less: ok = v < c.threshold; break;
      case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
      case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
  return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& t) {
  // Runs only for the transition taken, so a trigger stays set until some transition uses it.
  for (const auto& c : t.conditions)
    if (const AnimatorParameter* p = controller_->FindParameter(c.parameter);
        p && p->type == AnimatorParameterType::Trigger)
      values_[c.parameter] = 0;
}

void Animator::Enter(const std::string& state, float normalizedTime) {
  const AnimatorState* s = controller_->FindState(state);
  if (!s) return;
  current_ = state;
  // Turns the fraction into seconds: 0.5 of a 2 second clip starts at 1. Negative fractions start
  // at 0.
  stateTime_ = std::max(0.0f, normalizedTime) * s->clip.length;
  ApplySprite();
}

void Animator::FireEvents(const AnimatorState& s, float from, float to) {
  const AnimationClip& clip = s.clip;
  // A negative speed moves time backwards, and then no events fire.
  if (clip.events.empty() || to < from) return;
  const std::string entered = current_;
  float stamp = stateTime_;
  // A callback may call Play or SetController. Once the state or its time differs, the remaining
  // events belong to a clip position that was left, so the loops stop.
  auto stillHere = [&] { return current_ == entered && stateTime_ == stamp; };
  auto fire = [&](const AnimationEvent& e) {
    auto it = callbacks_.find(e.function);
    if (it == callbacks_.end() || (it->second.owned && !it->second.owner)) {
      Log::Warning("Animator on \"" + gameObject()->name + "\": no receiver for \"" + e.function + "\"");
      return;
    }
    std::function<void()> fn = it->second.fn;  // the callback may unregister itself
    if (fn) fn();
  };
  if (!clip.loop || clip.length <= 0) {
    for (const auto& e : clip.events) {
      if (Crossed(e.time, from, to)) fire(e);
      if (!stillHere()) return;
    }
    return;
  }
  const float len = clip.length;
  // With length 1 and an event at 0.25, a step from 0.9 to 2.3 covers loops 0 to 2. The candidates
  // are 0.25, 1.25 and 2.25, and the last two fire.
  int first = int(std::floor(from / len)), last = int(std::floor(to / len));
  last = std::min(last, first + MAX_LOOPS_PER_STEP);
  for (int k = first; k <= last; ++k) {
    for (const auto& e : clip.events) {
      float t = EventTime(clip, e.time) + float(k) * len;
      if (Crossed(t, from, to)) fire(e);
      if (!stillHere()) return;
    }
  }
}

SpriteRenderer* Animator::Target() {
  if (!renderer) {
    // The result is stored in the public field, so the search runs only while that field is empty.
    if (auto* own = gameObject()->GetComponent<SpriteRenderer>()) renderer = own;
    else renderer = gameObject()->GetComponentInChildren<SpriteRenderer>(true);
  }
  return renderer.get();
}

void Animator::ApplySprite() {
  std::string name = currentSprite();
  // A clip without frames leaves the sprite of the previous state showing.
  if (name.empty()) return;
  if (SpriteRenderer* r = Target(); r && r->sprite() != name) r->SetSprite(std::move(name));
}

void Animator::Advance(float dt) {
  if (!controller_) return;
  if (!started_) InitValues();
  if (current_.empty()) return;
  // One transition a step: any-state transitions first, then the current state's.
  for (int pass = 0; pass < 2; ++pass) {
    bool moved = false;
    for (const auto& t : controller_->transitions()) {
      bool any = t.from.empty();
      // Pass 0 takes only any-state transitions, pass 1 only those with a named source.
      if ((pass == 0) != any) continue;
      if (!any && t.from != current_) continue;
      if (any && t.to == current_ && !t.canTransitionToSelf) continue;
      if (!ConditionsHold(t)) continue;
      ConsumeTriggers(t);
      Enter(t.to, 0);
      moved = true;
      break;
    }
    if (moved) break;
  }
  // Looked up after the transitions, so a newly entered state already plays for this step's dt,
  // starting from 0.
  const AnimatorState* s = controller_->FindState(current_);
  if (!s) return;
  float from = stateTime_;
  stateTime_ += std::max(0.0f, dt) * s->speed;
  FireEvents(*s, from, stateTime_);
  // Reads the current state afresh, so a switch made by an event callback shows in the same frame.
  ApplySprite();
}

void Animator::AdvanceAll() {
  CompactStage();
  LiveList& live = Live();
  const float scaled = Time::deltaTime, unscaled = Time::unscaledDeltaTime;
  // Callbacks may enable, disable or destroy animators: those that leave
  // empty their slot, those that join wait for the next frame.
  live.walking = true;
  // The count is fixed up front and slots are read by index, because a joining animator may
  // reallocate the vector.
  const size_t n = live.slots.size();
  for (size_t i = 0; i < n; ++i) {
    Animator* a = live.slots[i];
    if (!a || a->IsDestroyed() || a->gameObject()->IsDestroyed() || !a->isActiveAndEnabled()) continue;
    a->Advance(a->useUnscaledTime ? unscaled : scaled);
  }
  live.walking = false;
  // Closes the holes made during the walk; walking must be false by now, or this would return at
  // once.
  CompactStage();
}

}  // namespace engine
