/*
 * Plays child tweens and callbacks on one shared timeline. The building calls place items and
 * stretch the duration; the inherited Goto then turns time into progress, and Apply turns that
 * back into a timeline position and passes it on to the children's own Goto. Once inSequence_ is
 * set, the global update skips a child and drops it from its list, so the sequence alone moves it.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

SequencePtr Tween::Sequence() {
  auto s = std::make_shared<engine::Sequence>();
  Register(s);
  return s;
}

void Sequence::Add(float at, const TweenPtr& t) {
  if (!t) return;
  if (t->inSequence_) {
    Log::Error("a tween can be in one sequence only");
    return;
  }
  t->inSequence_ = true;  // the sequence drives it from now on
  items_.push_back({at, t, nullptr, false});
  lastStart_ = at;
  // An endless child counts as a single pass: added at 1 with a duration of 2 and no delay it ends
  // at 3, instead of stretching the timeline to the huge endless length.
  float end = t->loops_ < 0 ? at + t->delay_ + t->duration_ : at + t->fullDuration();
  duration_ = std::max(duration_, end);
}

Sequence& Sequence::Append(const TweenPtr& t) {
  Add(duration_, t);
  return *this;
}

Sequence& Sequence::Join(const TweenPtr& t) {
  Add(lastStart_, t);
  return *this;
}

Sequence& Sequence::Insert(float at, const TweenPtr& t) {
  Add(std::max(0.0f, at), t);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // A Join after the wait therefore starts together with the wait, not after it.
  lastStart_ = duration_;
  duration_ += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) { return InsertCallback(duration_, std::move(fn)); }

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  items_.push_back({std::max(0.0f, at), nullptr, std::move(fn), false});
  duration_ = std::max(duration_, at);
  return *this;
}

// Killed parts keep their place, so the timing of the rest does not shift. Nested sequences are
// searched through the same call.
int Sequence::KillParts(const Object* target) {
  int n = 0;
  for (auto& it : items_) {
    if (!it.tween || it.tween->killed_) continue;
    if (it.tween->Matches(target)) {
      it.tween->killed_ = true;
      ++n;
    } else {
      n += it.tween->KillParts(target);
    }
  }
  return n;
}

void Sequence::Apply(float eased) {
  float tl = eased * duration_;
  if (tl < timeline_) {
    // Played back (a loop restarted or a yoyo returns): what lies ahead runs again.
    for (auto& it : items_)
      if (it.start >= tl) it.done = false;
  }
  timeline_ = tl;
  for (auto& it : items_) {
    if (it.callback) {
      if (!it.done && tl >= it.start) {
        it.done = true;
        auto fn = it.callback;
        fn();
      }
      continue;
    }
    Tween& t = *it.tween;
    if (t.killed_) continue;
    float local = tl - it.start;
    if (local < 0 && !t.started_) continue;  // not reached yet: its start values are taken later
    float span = t.loops_ < 0 ? t.delay_ + t.duration_ : t.fullDuration();
    // The clamp lets a long frame land on the child's last value: start 1, span 2 and timeline 5
    // give 4, cut to 2.
    bool end = t.Goto(std::clamp(local, 0.0f, span));
    if (local < span) it.done = false;
    if (end && !it.done && !t.killed_) {
      it.done = true;
      t.RunComplete();
      t.completed_ = false;  // it may play again in the next loop
    }
  }
}

}  // namespace engine
