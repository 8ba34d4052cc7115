#pragma once
// The hero's figure (his second child): the animator's controller with every
// state and parameter the hero's code sets, and the look that follows his
// power (small, big or fire drawings, all drawn at the small size so the
// figure's own scale alone makes him big, and the grow flicker shows).
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AnimatorController;
class Transform;
}  // namespace engine

// Parameters: float "speed"; bools "hasSitdown", "hasjump", "hasSwim",
// "withball", "hasjumpwball", "eatMush", "die", "shoot". States: "idle",
// "run", "jump", "sit", "swim", "eatMush" (calls "ResumeGame" at its end),
// "dieNormal".
std::shared_ptr<const engine::AnimatorController> HeroAnimatorController();

class HeroFigure : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Transform> sprite;  // the drawing, under the figure

  void LateUpdate() override;
  // Applies the look now (the template and tests call it too).
  void Refresh();
};
