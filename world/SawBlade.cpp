/*
 * Spins a blade and sends it along its waypoints in a chain of tweens. The first Update with the
 * hero in range builds the path and starts a leg; each leg's completion calls NextLeg, which
 * orders the points and starts another. The chain has no other driver, so a leg that is not
 * started ends the travel, though Update still spins the blade near the hero.
 */
#include "world/SawBlade.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "world/TrapRules.h"

using namespace engine;

void SawBlade::Start() { lenght = int(posDirect.size()); }

void SawBlade::Update() {
  const float x = transform()->position().x;
  if (!TrapRules::HeroWithin(x, NEAR)) return;
  if (!meet) {
    meet = true;
    BuildPath();
  }
  const float degrees = speedMove * SPIN_FRAME_RATE * Time::deltaTime;
  transform()->Rotate({0, 0, flip ? degrees : -degrees});
}

void SawBlade::BuildPath() {
  vtDirect = TrapRules::Positions(posDirect);
  // temp keeps the waypoint order for good, while vtDirect is replaced for each leg.
  temp = vtDirect;
  lenght = int(temp.size());
  if (lenght < 2) {
    Log::ErrorOnce("saw '" + gameObject()->name + "': a path needs at least two waypoints; it spins in place");
    return;
  }
  distance = TrapRules::PathLength(temp, 0, temp.size() - 1);
  if (TrapRules::LegSeconds(distance, speedMove) <= 0) {
    Log::ErrorOnce("saw '" + gameObject()->name + "': its path has no length or it no speed; it spins in place");
    return;
  }
  // Starting at the last index makes the second leg run backwards.
  total = lenght - 1;
  StartLeg();
}

void SawBlade::StartLeg() {
  Log::Info("move");
  std::optional<float> hero = TrapRules::HeroX();
  // With the saw at x 100, a hero at 120 is 20 ahead, so no new leg starts.
  if (hero && *hero - std::fabs(transform()->position().x) > NEAR && !GameData::inSecretMap) {
    Tween::Kill(gameObject());
    stopped_ = true;
    return;
  }
  ++legs_;
  Ref<SawBlade> self(this);
  leg_ = Tween::Path(transform(), vtDirect, TrapRules::LegSeconds(distance, speedMove), PathType::Linear, 10);
  leg_->SetEase(Ease::Linear).OnComplete([self] {
    if (self) self->NextLeg();
  });
}

std::vector<Vec3> SawBlade::NextWalk(const std::vector<Vec3>& temp, int& total, bool& flip) {
  const int n = int(temp.size());
  std::vector<Vec3> out;
  out.reserve(temp.size());
  // total stays within 0 to n - 1 and turns round at both ends. For A, B, C, starting with total
  // 2, the walk gives C, B, A and leaves total 1 with flip set; the next gives B, C, B.
  for (int i = 0; i < n; ++i) {
    out.push_back(temp[size_t(std::clamp(total, 0, n - 1))]);
    if (total <= 0 || flip) {
      flip = true;
      ++total;
    } else {
      --total;
    }
    if (total + 1 == n) flip = false;
  }
  return out;
}

void SawBlade::NextLeg() {
  Log::Info("move reverse" + std::to_string(total));
  vtDirect = NextWalk(temp, total, flip);
  StartLeg();
}
