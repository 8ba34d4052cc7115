#pragma once
// The "GET READY" banner: the level stands frozen for 1 s of real time, then
// runs while the banner animates; the animation's end hides the banner.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class PrepareStart : public engine::Behaviour {
 public:
  // The banner's animation; disabled until the banner runs. Enabling it plays
  // it, and its end calls PrepareEnded.
  engine::Ref<engine::Behaviour> anim;

  void Start() override;
  void PrepareEnded();

 private:
  engine::Routine Run();
};

// The banner's animation: slides the banner up and off once enabled, then
// calls PrepareEnded on the banner.
class PrepareStartAnim : public engine::Behaviour {
 public:
  float duration = 1.5f;
  float riseBy = 600;  // canvas units

  void OnEnable() override;

 private:
  bool played_ = false;
};
