#pragma once
// The magnet the hero holds: it pulls coins for 20 s. Each magnet counts its
// own time; a second one in a level is not cut short by the first one's count.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class Magnet : public engine::Behaviour {
 public:
  static constexpr float DURATION = 20;
  static inline Magnet* instance = nullptr;
  float time = DURATION;
  bool startMagnet = false;  // a coin is being pulled right now

  void Start() override;
  void OnDestroy() override;
  // Starts this magnet's countdown (on this magnet, so it ends with it).
  void CountTimeMagnet();

 private:
  engine::Routine CountDown();
  bool counting_ = false;
};
