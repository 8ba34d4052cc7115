/*
 * Works the angle out afresh from the game clock, so frame rate never alters the swing.
 */
#include "world/Ball.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

void Ball::Update() {
  angle = std::sin(1.5f * static_cast<float>(Time::timeAsDouble)) * 80.0f;
  transform()->SetLocalEulerAngles({0, 0, angle});
}
