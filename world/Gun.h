#pragma once
// The fire gun: quiet for 1 s, then it blows fire for 1 s, for ever, from the
// level's start (scaled time, so it holds while the game is paused). Its
// child 0 is the flame: a particle effect whose trigger burns the hero (it
// is tagged "Trap") only while it blows.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class Gun : public engine::Behaviour {
 public:
  enum Direction { UP = 0, DOWN = 1 };
  static constexpr float QUIET = 1;  // seconds into the cycle it starts blowing
  static constexpr float CYCLE = 2;

  Direction dir = UP;
  float angle = 0;
  engine::Ref<engine::GameObject> gFireParticle;
  float time2Shoot = 0;

  void Start() override;
  void Update() override;
  bool Blowing() const;

 private:
  void SetFlame(bool on);
};
