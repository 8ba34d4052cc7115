/*
 * Works out one car's path and duration, then moves it with a single linear tween. The car stays
 * put until Run is called, and Run relies on the minDistance set in Awake and Start. Contact makes
 * the hero a child of the car, so he is carried along, and its end releases him.
 */
#include "world/TrapTrain.h"

#include <algorithm>
#include <cmath>

#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "player/TamsoPlayerController.h"
#include "world/TrapRules.h"

using namespace engine;

namespace {

TamsoPlayerController* HeroOf(GameObject* g) { return g ? g->GetComponent<TamsoPlayerController>() : nullptr; }

}  // namespace

void TrapTrain::Awake() { minDistance = SpacingFromSprite(); }

void TrapTrain::Start() {
  lenght = int(posDirect.size());
  minDistance = SpacingFromSprite();
}

float TrapTrain::SpacingFromSprite() const {
  const SpriteRenderer* sr = GetComponentInChildren<SpriteRenderer>();
  float width = sr ? sr->bounds().size.x : 0;
  // Without drawn art the sprite has no size yet: the car's box stands in.
  if (width <= 0)
    if (const BoxCollider* box = GetComponent<BoxCollider>()) width = box->size.x * std::fabs(transform()->lossyScale().x);
  return width / 2 + GAP;
}

void TrapTrain::Run() {
  if (ran_) return;
  // Set before the checks, so a car whose path or speed fails them is not tried again.
  ran_ = true;
  const std::vector<Vec3> points = TrapRules::Positions(posDirect);
  const size_t n = points.size();
  lenght = int(n);
  // Two points are the least the code below can take: n - 2 is unsigned, and the assign needs
  // begin() + 1 to be no later than end() - 1.
  if (n < 2) {
    Log::ErrorOnce("train car '" + gameObject()->name + "': a path needs at least two waypoints; it stays put");
    return;
  }
  finishDirect = points[n - 1] - points[n - 2];
  // Staggers the stopping places. With minDistance 1.5 and a last waypoint at x = 10 reached from
  // the left, indices 1, 2 and 3 stop at 7, 8.5 and 10.
  const float back = minDistance * float(3 - std::clamp(index, 1, 3));
  const Vec3 end = points[n - 1] - finishDirect.Normalized() * back;
  // The first waypoint is dropped, as the tween sets out from the car's own position, and the last
  // is replaced by the staggered end. With two waypoints only that end remains.
  vtDirect.assign(points.begin() + 1, points.end() - 1);
  vtDirect.push_back(end);
  // The last segment is not counted: each car covers the same path but for it.
  distance = TrapRules::PathLength(points, 0, n - 2);
  float seconds = TrapRules::LegSeconds(distance, speedMove);
  if (seconds <= 0 && speedMove > 0) {
    // A two-point path counts nothing; time the run by what the car travels
    // rather than jump it to the end.
    std::vector<Vec3> travel{transform()->position()};
    travel.insert(travel.end(), vtDirect.begin(), vtDirect.end());
    seconds = TrapRules::LegSeconds(TrapRules::PathLength(travel, 0, travel.size() - 1), speedMove);
  }
  if (speedMove <= 0) {
    Log::ErrorOnce("train car '" + gameObject()->name + "': it has no speed; it stays put");
    return;
  }
  run_ = Tween::Path(transform(), vtDirect, seconds, PathType::Linear, 10);
  run_->SetEase(Ease::Linear);
}

void TrapTrain::OnCollisionStay(const Collision& c) {
  if (TamsoPlayerController* hero = HeroOf(c.gameObject))
    if (hero->transform()->parent() != transform()) hero->transform()->SetParent(transform());
}

void TrapTrain::OnCollisionExit(const Collision& c) {
  // Released only if still this car's child, so leaving one car does not detach a hero whom
  // another has already taken.
  if (TamsoPlayerController* hero = HeroOf(c.gameObject))
    if (hero->transform()->parent() == transform()) hero->transform()->SetParent(nullptr);
}
