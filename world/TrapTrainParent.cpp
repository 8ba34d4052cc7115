/*
 * Turns the hero's first touch of the trigger into a single departure of three cars. Start
 * measures the spacing that Depart steps by, so a departure before Start would put the cars on one
 * spot. Depart places them at once and leaves their runs to a delayed action.
 */
#include "world/TrapTrainParent.h"

#include <string>

#include "core/Helper.h"
#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "world/TrapTrain.h"

using namespace engine;

void TrapTrainParent::Start() {
  if (TrapTrain* t = train1.get()) minDistance = t->SpacingFromSprite();
  if (posStart && posEnd) direct = posEnd->position() - posStart->position();
  Log::Info("minDistance " + std::to_string(minDistance));
}

void TrapTrainParent::OnTriggerEnter(Collider* other) {
  if (!other || other->gameObject()->tag != Tags::PLAYER || fristContactPlayer) return;
  Depart();
}

void TrapTrainParent::Depart() {
  if (fristContactPlayer) return;
  // Set before the check below, so a train lacking a car or an end point also uses up its one try.
  fristContactPlayer = true;
  TrapTrain* cars[] = {train1.get(), train2.get(), train3.get()};
  if (!cars[0] || !cars[1] || !cars[2] || !posStart || !posEnd) {
    Log::ErrorOnce("train '" + gameObject()->name + "': it needs three cars and its start and end; it stays put");
    return;
  }
  direct = posEnd->position() - posStart->position();
  const Vec3 step = direct.Normalized() * minDistance;
  Vec3 at = posStart->position();
  // Heading along +x from 0 with minDistance 1.2, the cars stand at 0, 1.2 and 2.4.
  for (TrapTrain* car : cars) {
    car->transform()->SetPosition(at);
    at = at + step;
  }
  // The action runs after this call has returned, so it keeps Refs and asks each one again for its
  // car.
  Ref<TrapTrain> r1 = train1, r2 = train2, r3 = train3;
  StartRoutine(Helper::StartAction(
      [r1, r2, r3] {
        for (const Ref<TrapTrain>& r : {r1, r2, r3})
          if (TrapTrain* car = r.get()) car->Run();
      },
      START_DELAY));
}
