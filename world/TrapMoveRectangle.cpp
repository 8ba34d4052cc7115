/*
 * Repeats a path tween by starting the next round from the completion of the last. Update prepares
 * the waypoints and checks them once, then hands over to StartLeg, which decides before each round
 * whether to go on.
 */
#include "world/TrapMoveRectangle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "world/TrapRules.h"

using namespace engine;

void TrapMoveRectangle::Start() { lenght = int(posDirect.size()); }

void TrapMoveRectangle::Update() {
  if (meet || !TrapRules::HeroWithin(transform()->position().x, NEAR)) return;
  // Latched before the checks, so a path that fails them is not tried again every frame.
  meet = true;
  vtDirect = TrapRules::Positions(posDirect);
  lenght = int(vtDirect.size());
  if (lenght < 2) {
    Log::ErrorOnce("rectangle trap '" + gameObject()->name + "': a path needs at least two waypoints; it stays put");
    return;
  }
  // A closed 2 by 4 rectangle is 12 units long, so a round at speed 3 takes 4 s.
  distance = TrapRules::PathLength(vtDirect, 0, vtDirect.size() - 1);
  if (TrapRules::LegSeconds(distance, speedMove) <= 0) {
    Log::ErrorOnce("rectangle trap '" + gameObject()->name + "': its path has no length or it no speed; it stays put");
    return;
  }
  StartLeg();
}

void TrapMoveRectangle::StartLeg() {
  Log::Info("move");
  std::optional<float> hero = TrapRules::HeroX();
  if (hero && *hero - std::fabs(transform()->position().x) > NEAR) {
    Tween::Kill(gameObject());
    stopped_ = true;
    return;
  }
  ++legs_;
  Ref<TrapMoveRectangle> self(this);
  leg_ = Tween::Path(transform(), vtDirect, TrapRules::LegSeconds(distance, speedMove), PathType::Linear, 10);
  leg_->SetEase(Ease::Linear).OnComplete([self] {
    if (self) self->StartLeg();
  });
}
