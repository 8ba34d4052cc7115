#pragma once
// One of a level's four secret-area markers (or a plain bonus marker). At
// start it stores its position where its kind belongs: FALL, where the hero
// drops into the area; ENTER, the pipe entrance of the main level; SPAWN,
// where he comes back out; EXIT, the area's exit pipe. The ENTER and EXIT
// markers carry a trigger: while the hero's body stands on it, centred on
// the pipe, the hero's MapHidden knows he may crouch into it.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class HiddenBonusLevel : public engine::Behaviour {
 public:
  enum HIDDENTYPE { FALL = 0, ENTER = 1, SPAWN = 2, EXIT = 3, HIDDEN_BUNUS = 4 };

  // How far the hero's x may lie from the pipe's centre (the marker's x less
  // a small offset) for the crouch to take him in.
  static constexpr float CENTRE_OFFSET = 0.02f;
  static constexpr float CENTRE_WINDOW = 0.1f;

  HIDDENTYPE hiddenType = HIDDEN_BUNUS;
  engine::Vec3 vPos;
  // The pipe's top when the marker's parent has no sprite to measure: set by
  // the level file; unset (NaN) means the marker's own height.
  float pipeTop = NAN;

  void Start() override;
  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  // The height of the top of the pipe this marker sits on.
  float PipeTop() const;
  // Whether a hero at x stands centred on this marker's pipe.
  bool Centred(float x) const;

  // Whether the level in play has a marker of the kind; when it has none,
  // reports once what `who` cannot do without it.
  static bool Present(HIDDENTYPE kind, const char* who);
  static const char* KindName(HIDDENTYPE kind);
};
