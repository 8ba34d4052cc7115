/*
 * Steps the live tweens each frame and decides when one starts, loops, completes or dies.
 * UpdateAll adds the frame's time to a tween's position and passes it to Goto, which runs Startup
 * once after the delay and feeds eased progress to Apply. Killing or completing a single tween
 * just sets a flag; the next UpdateAll drops flagged entries from the shared list, along with
 * those that a sequence drives.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {

constexpr float ENDLESS = 1e30f;

std::vector<TweenPtr>& Active() {
  static std::vector<TweenPtr> list;
  return list;
}

// Keeps an exception inside one tween, so the others still get their step; the failing tween
// itself plays on.
template <class F>
void Guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string("tween ") + what + " failed: " + e.what());
  } catch (...) {
    Log::Error(std::string("tween ") + what + " failed");
  }
}

}  // namespace

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  hasTarget_ = target != nullptr;
  target_ = target;
  targetOwner_ = nullptr;
  if (auto* c = dynamic_cast<Component*>(target)) targetOwner_ = c->gameObject();
  // target_ is a raw pointer, so TargetAlive asks this token before it dereferences it.
  targetToken_ = target ? target->Token() : std::weak_ptr<LifeToken>{};
  return *this;
}

float Tween::fullDuration() const {
  if (loops_ < 0) return ENDLESS;
  return delay_ + duration_ * float(loops_);
}

bool Tween::TargetAlive() const {
  if (!hasTarget_) return true;
  auto t = targetToken_.lock();
  // A component goes with its object, which is marked first.
  return t && t->alive && !target_->IsDestroyed() && !(targetOwner_ && targetOwner_->IsDestroyed());
}

bool Tween::Matches(const Object* target) const {
  if (!hasTarget_ || !target) return false;
  return target_ == target || targetOwner_ == target;
}

bool Tween::Goto(float pos) {
  if (!TargetAlive()) {
    killed_ = true;
    return false;
  }
  position_ = std::max(0.0f, pos);
  if (position_ < delay_ && !started_) return false;
  if (!started_) {
    started_ = true;
    Guarded("start", [&] { Startup(); });
  }
  float t = std::max(0.0f, position_ - delay_);
  bool finished = false;
  float p;
  if (duration_ <= 0) {
    p = 1;
    finished = loops_ >= 0;
    // Without a duration the tween jumps to where its last loop would end, which is back at the
    // start for an even number of yoyo loops.
    if (loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0) p = 0;
  } else {
    float loop = std::floor(t / duration_);
    float local = t - loop * duration_;
    if (loops_ >= 0 && loop >= float(loops_)) {
      // At or past the end, stay on the last loop at full length: duration 2 with 3 loops at t = 6
      // gives loop 3, turned into loop 2 with local 2, so p is 1.
      loop = float(loops_ - 1);
      local = duration_;
      finished = true;
    }
    p = local / duration_;
    // Odd loops run backwards: duration 2 at t = 3.5 is loop 1 with local 1.5, so p goes from 0.75
    // to 0.25.
    if (loopType_ == LoopType::Yoyo && std::fmod(loop, 2.0f) == 1.0f) p = 1 - p;
  }
  Guarded("update", [&] { Apply(Evaluate(ease_, p)); });
  if (onUpdate_) Guarded("update callback", [&] { onUpdate_(); });
  return finished;
}

void Tween::RunComplete() {
  // Set before the callback, so a Kill or Complete on this tween from inside it returns at once.
  completed_ = true;
  if (onComplete_) {
    auto fn = onComplete_;  // the callback may replace it
    Guarded("completion callback", [&] { fn(); });
  }
}

void Tween::Kill(bool complete) {
  if (killed_ || completed_) return;
  if (complete && loops_ >= 0 && TargetAlive()) {
    Goto(fullDuration());
    RunComplete();
  }
  killed_ = true;
}

void Tween::Complete() {
  if (killed_ || completed_ || loops_ < 0) return;
  Goto(fullDuration());
  if (!killed_) RunComplete();
}

void Tween::Register(const TweenPtr& t) {
  InstallHooks();
  Active().push_back(t);
}

int Tween::Kill(const Object* target, bool complete) {
  int n = 0;
  // Works on a copy, since completion callbacks may register tweens and so grow the shared list.
  auto list = Active();
  for (auto& t : list) {
    if (t->killed_ || t->completed_ || t->inSequence_) continue;
    if (t->Matches(target)) {
      t->Kill(complete);
      ++n;
    } else {
      n += t->KillParts(target);  // a sequence runs on, without what moved this target
    }
  }
  return n;
}

void Tween::KillAll() {
  // The flag matters to an UpdateAll in progress, which runs over its own copy of the list and
  // skips killed tweens.
  for (auto& t : Active()) t->killed_ = true;
  Active().clear();
}

bool Tween::IsTweening(const Object* target) {
  for (auto& t : Active())
    if (!t->inSequence_ && t->isActive() && t->Matches(target)) return true;
  return false;
}

int Tween::ActiveCount() {
  int n = 0;
  for (auto& t : Active())
    if (!t->inSequence_ && t->isActive()) ++n;
  return n;
}

void Tween::UpdateAll(float scaled, float unscaled) {
  auto list = Active();  // callbacks may add or kill tweens
  for (auto& t : list) {
    if (t->killed_ || t->completed_ || t->inSequence_) continue;
    float dt = t->realTime_ ? unscaled : scaled;
    // A tween killed by its own update callback does not complete, even on its last step.
    if (t->Goto(t->position_ + dt) && !t->killed_) t->RunComplete();
  }
  auto& a = Active();
  a.erase(std::remove_if(a.begin(), a.end(), [](const TweenPtr& t) { return t->killed_ || t->completed_ || t->inSequence_; }),
          a.end());
}

void Tween::InstallHooks() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  World::AddHook(FrameStage::Animate, HookOrder::TWEENS, [] { UpdateAll(Time::deltaTime, Time::unscaledDeltaTime); });
  // Tweens of plain values belong to the scene that made them.
  World::AddHook(FrameStage::SceneUnload, [] {
    for (auto& t : Active())
      if (!t->hasTarget_) t->killed_ = true;
  });
}

}  // namespace engine
