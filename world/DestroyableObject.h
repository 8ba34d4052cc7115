#pragma once
// A rolling object (a log, a snowball) or a falling egg: it rolls at 3.5
// units a second and fades out 2.2 s after it starts (a snowball only once it
// is left of the level controller); a hero bullet drops it; touching it hurts
// the hero (invincible or shielded: nothing; small: death; big: small and
// invincible, passing through it while he blinks).
#include "engine/core/Behaviour.h"

class DestroyableObject : public engine::Behaviour {
 public:
  static constexpr float ROLL_SPEED = 3.5f;
  static constexpr float FADE_TIME = 2.2f;
  static constexpr float HIT_FADE_TIME = 0.5f;
  static constexpr float HIT_GRAVITY = 1.5f;
  // A rolling one waits, still, until the camera is no more than this far to
  // its left: it sets off just out of view, towards the hero, rather than
  // rolling away (and fading) from the level's start wherever it lies. In a
  // secret area only those within that reach either side set off.
  static constexpr float WAKE_AHEAD = 10;

  bool isEgg = false;   // falls under gravity and does not roll
  bool isBone = false;  // only scenery
  float vDir = 1;       // above 0 rolls left, else right
  bool isFallDown = false;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  bool fading_ = false;
  bool rolling_ = false;
  void Fade(float seconds);
};
