#pragma once
// A timeline of tweens, waits and calls played as one tween.
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  // Adds at the end of the timeline.
  Sequence& Append(const TweenPtr& t);
  // Adds at the start of the last appended item, running alongside it.
  Sequence& Join(const TweenPtr& t);
  Sequence& Insert(float at, const TweenPtr& t);
  // The same for a tween being set up in a chain: seq->Append(Tween::Move(...)->SetEase(...)).
  Sequence& Append(Tween& t) { return Append(t.shared_from_this()); }
  Sequence& Join(Tween& t) { return Join(t.shared_from_this()); }
  Sequence& Insert(float at, Tween& t) { return Insert(at, t.shared_from_this()); }
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

  Sequence() { ease_ = Ease::Linear; }

 protected:
  void Apply(float eased) override;
  int KillParts(const Object* target) override;

 private:
  struct Item {
    float start = 0;
    TweenPtr tween;
    std::function<void()> callback;
    bool done = false;  // callback fired / tween completed on this pass
  };
  void Add(float at, const TweenPtr& t);
  std::vector<Item> items_;
  float lastStart_ = 0;
  float timeline_ = -1;
};

}  // namespace engine
