#pragma once
// Tweens: a value driven from its start to an end over a duration, with an
// ease, a delay, loops and callbacks. They advance in the frame's animation
// stage with scaled time (or real time when asked), keep running on inactive
// targets and are dropped without a word once their target is destroyed.
// Tweens without a target end when the scene unloads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class Graphic;
class Image;
class SpriteRenderer;
class Text;
class Transform;
class Sequence;
class Tween;

using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

enum class LoopType { Restart, Yoyo };
enum class PathType { Linear, CatmullRom };
enum class RotateMode { Fast, FastBeyond360 };  // shortest way, or the full difference

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;

  // Settings; each returns the tween for chaining.
  Tween& SetEase(Ease e) { ease_ = e; return *this; }
  Tween& SetDelay(float seconds) { delay_ = seconds > 0 ? seconds : 0; return *this; }
  // Plays `loops` times in all (-1: for ever); 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Real time ignores the time scale.
  Tween& SetRealTime(bool on = true) { realTime_ = on; return *this; }
  // The object whose destruction drops the tween and which Kill(target) finds.
  Tween& SetTarget(Object* target);
  Tween& OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
  Tween& OnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); return *this; }

  float duration() const { return duration_; }
  float delay() const { return delay_; }
  Ease ease() const { return ease_; }
  int loops() const { return loops_; }
  // Delay plus every loop (a very large number for endless loops).
  float fullDuration() const;
  float position() const { return position_; }
  bool isComplete() const { return completed_; }
  bool isKilled() const { return killed_; }
  // Neither complete nor killed, and its target (if any) still there.
  bool isActive() const { return !completed_ && !killed_ && TargetAlive(); }

  // Stops it; with complete it first jumps to the end and runs OnComplete.
  void Kill(bool complete = false);
  // Jumps to the end and completes (nothing for endless loops).
  void Complete();

  // --- making tweens (each starts playing at once) -------------------------
  static TweenPtr Move(Transform* t, Vec3 to, float duration);
  static TweenPtr MoveX(Transform* t, float to, float duration);
  static TweenPtr MoveY(Transform* t, float to, float duration);
  static TweenPtr MoveZ(Transform* t, float to, float duration);
  static TweenPtr MoveBy(Transform* t, Vec3 delta, float duration);  // relative to where it starts
  static TweenPtr LocalMove(Transform* t, Vec3 to, float duration);
  static TweenPtr LocalMoveX(Transform* t, float to, float duration);
  static TweenPtr LocalMoveY(Transform* t, float to, float duration);
  static TweenPtr Scale(Transform* t, Vec3 to, float duration);  // local scale
  static TweenPtr Scale(Transform* t, float uniform, float duration);
  static TweenPtr Rotate(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
  static TweenPtr LocalRotate(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
  // From the current position through the points at an even speed.
  // Catmull-Rom curves are measured with `resolution` samples per segment.
  static TweenPtr Path(Transform* t, std::vector<Vec3> points, float duration, PathType type = PathType::Linear,
                       int resolution = 10);
  static TweenPtr Color(SpriteRenderer* r, engine::Color to, float duration);
  static TweenPtr Fade(SpriteRenderer* r, float alpha, float duration);
  static TweenPtr Color(Graphic* g, engine::Color to, float duration);
  static TweenPtr Fade(Graphic* g, float alpha, float duration);
  static TweenPtr Fill(Image* image, float to, float duration);
  // Types the text out from empty; with rich text the tags are kept whole.
  static TweenPtr Type(Text* text, std::string full, float duration, bool richText = true);
  static TweenPtr To(float from, float to, float duration, std::function<void(float)> setter);
  static TweenPtr To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
  static SequencePtr Sequence();

  // --- all tweens -------------------------------------------------------------
  // Kills the tweens of a target (for an object: also those of its
  // components) without completing them unless asked. Returns how many.
  static int Kill(const Object* target, bool complete = false);
  static void KillAll();
  static bool IsTweening(const Object* target);
  static int ActiveCount();
  // One step of every tween (the animation stage calls it).
  static void UpdateAll(float scaledDelta, float unscaledDelta);
  // Registers the frame hooks (idempotent; done when the first tween is made).
  static void InstallHooks();

 protected:
  friend class Sequence;
  Tween() = default;
  static void Register(const TweenPtr& t);
  // Moves to a time since the tween began (delay included); returns true at the end.
  virtual bool Goto(float position);
  // Called once when the delay has passed, to take start values.
  virtual void Startup() {}
  // Applies eased progress (0 at the start, 1 at the end).
  virtual void Apply(float eased) = 0;
  // Kills the parts of a sequence that match (plain tweens have none).
  virtual int KillParts(const Object*) { return 0; }
  bool TargetAlive() const;
  bool Matches(const Object* target) const;
  void RunComplete();

  float duration_ = 0;
  float delay_ = 0;
  Ease ease_ = Ease::OutQuad;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool realTime_ = false;
  float position_ = 0;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool inSequence_ = false;
  bool hasTarget_ = false;
  const Object* target_ = nullptr;
  const Object* targetOwner_ = nullptr;  // the object of a component target
  std::weak_ptr<LifeToken> targetToken_;
  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;
};

}  // namespace engine
