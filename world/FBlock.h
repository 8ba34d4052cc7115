#pragma once
// The falling crusher block: it drops once the hero comes within 1.5 units
// and crushes him when it comes down on him before it lands. The hero's layer
// and the block's layer (26) collide again at each block's start and when
// the hero's shield or invincibility ends.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class TamsoPlayerController;

class FBlock : public engine::Behaviour {
 public:
  static constexpr float NEAR_HERO = 1.5f;
  static constexpr float PROBE_LENGTH = 0.7f;
  static constexpr float BEHIND_HERO = 8;  // gone once the hero is this far past it
  static constexpr int LAYER_BLOCK = 26;

  int lmPlayer = 0;
  int lmGround = 0;
  // What the last probe saw: lines on the hero at x offsets 0, +0.3, +0.5,
  // -0.3, -0.5, and on the ground at 0, -0.5, +0.5.
  bool isMid = false, isMidR = false, isR = false, isMidL = false, isL = false;
  bool check1 = false, check2 = false, check3 = false;
  engine::Ref<TamsoPlayerController> mpc;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& c) override;

  void Crush();
  bool OnGround() const { return check1 || check2 || check3; }
};
