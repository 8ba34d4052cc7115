#pragma once
// The saw blade: once the hero comes near it spins and runs to and fro along
// its waypoints, one leg after another, each leg lasting the path's length
// over `speedMove` seconds. A leg that would start with the hero far ahead
// (outside a secret area) stops the saw for good.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

class SawBlade : public engine::Behaviour {
 public:
  // The hero wakes the saw within this many units; a leg does not start
  // with him further than this to the right.
  static constexpr float NEAR = 9;
  // The spin turns `speedMove` degrees in each frame of this rate, whatever
  // the display's rate (and not at all while the game is paused).
  static constexpr float SPIN_FRAME_RATE = 60;

  std::vector<engine::Ref<engine::Transform>> posDirect;  // the waypoints, at least two
  float speedMove = 3;  // path speed in units per second; spin in degrees per 1/60 s

  // Worked out.
  std::vector<engine::Vec3> vtDirect, temp;
  int lenght = 0;
  float distance = 0;
  int total = 0;
  bool flip = false;
  bool meet = false;

  void Start() override;
  void Update() override;

  // Legs started so far, and whether the saw has stopped for good.
  int legCount() const { return legs_; }
  bool stopped() const { return stopped_; }
  // The back-and-forth walk: the next leg's n points from `temp`, stepping
  // `total` and `flip` as the saw does.
  static std::vector<engine::Vec3> NextWalk(const std::vector<engine::Vec3>& temp, int& total, bool& flip);

 private:
  void BuildPath();
  void StartLeg();
  void NextLeg();
  engine::TweenPtr leg_;
  int legs_ = 0;
  bool stopped_ = false;
};
