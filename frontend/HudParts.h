#pragma once
// Small parts of the HUD: the row of the level's stars, a picture that hides
// itself, a text that an animation event hides, and the looks that the HUD's
// animators (the shield button's pulse, the coins-lost effect) stand for.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class AnimatorController;
class Image;
}

// The collected-star row: stars are grey until collected, and never grey again.
class UIStar : public engine::Behaviour {
 public:
  static inline UIStar* instance = nullptr;
  std::vector<engine::Ref<engine::Image>> star;  // left to right
  int curStar = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void SetStar(int count);
};

// Hides its object 1.8 s (game time) after it starts.
class FadeImage : public engine::Behaviour {
 public:
  void Start() override;

 private:
  engine::Routine HideLater();
};

class TextEff : public engine::Behaviour {
 public:
  void HideText();
};

// The shield button's animator: one looping "Pulse" state.
std::shared_ptr<const engine::AnimatorController> ShieldButtonAnimator();
// The coins-lost animator: "Idle", and "Lose" while its bool "play" is on.
std::shared_ptr<const engine::AnimatorController> CoinsLoseAnimator();

// A UI object that pulses in size while the animator on it runs; at rest
// (animator disabled) it keeps its own scale.
class AnimatorPulse : public engine::Behaviour {
 public:
  float amount = 0.12f;  // the largest growth, as a fraction of the size
  void Update() override;
  void OnDisable() override;
};

// The coins-lost effect: hidden at "Idle"; in "Lose" its pictures and texts
// rise by `rise` canvas units and fade out over the clip.
class CoinsLoseLook : public engine::Behaviour {
 public:
  float rise = 24;
  void Awake() override;
  void Update() override;

 private:
  float baseY_ = 0;
};
