#pragma once
// The full-screen fade panel of the secret-area passages. Its animator's
// "FadeUI" state darkens the screen, holds it dark while the hero is moved
// and clears it again; this behaviour turns the state's time into the
// panel image's alpha.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AnimatorController;
class Image;
}  // namespace engine

class PanelChangeFade : public engine::Behaviour {
 public:
  // The clip: dark after FADE_IN, clear again from HOLD_END to LENGTH.
  static constexpr float FADE_IN = 0.35f, HOLD_END = 1.0f, LENGTH = 1.4f;

  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Image> image;

  void Awake() override;
  void Update() override;

  // The panel's alpha t seconds into "FadeUI".
  static float AlphaAt(float t);
  // "Idle" (clear) and "FadeUI".
  static std::shared_ptr<const engine::AnimatorController> Controller();
  // The panel as a full-screen child of a canvas, hidden.
  static engine::GameObject* Build(engine::GameObject& canvas);
};
