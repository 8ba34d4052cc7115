#pragma once
// A state machine of sprite clips defined in code. Each state plays a clip (a
// list of sprite names over a length, looped or held on its last frame);
// transitions switch states when parameter conditions hold; events at clip
// times call named callbacks that behaviours register. Animators advance in
// the frame's animate stage; a disabled animator is frozen.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {

class SpriteRenderer;

struct AnimationEvent {
  float time = 0;        // seconds into the clip
  std::string function;  // the callback's name
};

struct AnimationClip {
  AnimationClip() = default;
  AnimationClip(std::vector<std::string> frames_, float length_ = 1, bool loop_ = true,
                std::vector<AnimationEvent> events_ = {})
      : frames(std::move(frames_)), length(length_), loop(loop_), events(std::move(events_)) {}
  std::vector<std::string> frames;  // sprite names, evenly spread over the length
  float length = 1;                 // seconds
  bool loop = true;                 // false: holds the last frame
  std::vector<AnimationEvent> events;
};

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorCondition() = default;
  AnimatorCondition(AnimatorConditionMode mode_, std::string parameter_, float threshold_ = 0)
      : mode(mode_), parameter(std::move(parameter_)), threshold(threshold_) {}
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  // With an exit time the transition waits until the clip has played that
  // fraction of its length (1 = once through).
  bool hasExitTime = false;
  float exitTime = 1;
  // Any-state transitions may re-enter the state they lead to only when set.
  bool canTransitionToSelf = false;
};

struct AnimatorState {
  std::string name;
  AnimationClip clip;
  float speed = 1;
};

// The controller: states, parameters and transitions. Shared by every
// animator that uses it; each animator keeps its own parameter values.
class AnimatorController {
 public:
  std::string defaultState;  // the first state added unless set
  AnimatorState& AddState(std::string name, AnimationClip clip, float speed = 1);
  void AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
  // Transitions are tried in the order added, any-state ones first.
  AnimatorTransition& AddTransition(std::string from, std::string to, std::vector<AnimatorCondition> conditions = {});
  AnimatorTransition& AddAnyStateTransition(std::string to, std::vector<AnimatorCondition> conditions = {});

  const AnimatorState* FindState(const std::string& name) const;
  const AnimatorParameter* FindParameter(const std::string& name) const;
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

 private:
  std::vector<AnimatorState> states_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorTransition> transitions_;
};

class Animator : public Behaviour {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> c) : controller_(std::move(c)) {}
  ~Animator() override;

  // The renderer whose sprite the clips set: this object's, else the first in
  // its children, unless set.
  Ref<SpriteRenderer> renderer;
  // Put in front of every frame name (one controller for several looks).
  std::string spritePrefix;
  bool useUnscaledTime = false;

  void SetController(std::shared_ptr<const AnimatorController> c);
  const AnimatorController* controller() const { return controller_.get(); }

  // Parameters. Unknown names are reported once and ignored (getters give 0).
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  // Jumps to a state (unknown names are reported and change nothing).
  void Play(const std::string& state, float normalizedTime = 0);
  const std::string& currentStateName() const { return current_; }
  bool IsInState(const std::string& name) const { return current_ == name; }
  // Time in the current state over its clip's length (grows past 1 when looped).
  float normalizedTime() const;
  // The sprite name the current frame shows (prefix included).
  std::string currentSprite() const;

  // Named callbacks for clip events. A later registration under the same name
  // replaces the earlier one; the owner's destruction drops it.
  void RegisterEvent(const std::string& function, std::function<void()> fn, Component* owner = nullptr);
  void UnregisterEvent(const std::string& function);

  // Moves the animator on by dt seconds: transitions, clip time, events, sprite.
  void Advance(float dt);
  // Every enabled animator on an active object, in the order they woke (the
  // animate stage). Costs nothing for disabled ones.
  static void AdvanceAll();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Callback {
    std::function<void()> fn;
    Ref<Object> owner;
    bool owned = false;
  };
  float Value(const std::string& name) const;
  bool SetValue(const std::string& name, float v, AnimatorParameterType expected);
  bool ConditionsHold(const AnimatorTransition& t) const;
  void ConsumeTriggers(const AnimatorTransition& t);
  void Enter(const std::string& state, float normalizedTime);
  void FireEvents(const AnimatorState& s, float from, float to);
  void ApplySprite();
  SpriteRenderer* Target();
  void InitValues();
  void JoinStage();
  void LeaveStage();
  static void CompactStage();

  static constexpr size_t NOT_LIVE = static_cast<size_t>(-1);
  size_t liveSlot_ = NOT_LIVE;  // index in the animate stage's list
  unsigned long long wakeSequence_ = 0;

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, float> values_;
  std::map<std::string, Callback> callbacks_;
  std::string current_;
  float stateTime_ = 0;  // seconds in the current state (scaled by its speed)
  bool started_ = false;
};

}  // namespace engine
