/*
 * Adds speed times frame time to the z angle, and holds it while the camera is 10 or more units
 * away.
 */
#include "world/ThreeChain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "world/Trap.h"

using namespace engine;

void ThreeChain::Update() {
  if (Trap::CameraDistanceX(transform()) >= NEAR_CAMERA) return;
  x += speed * Time::deltaTime;
  transform()->SetLocalEulerAngles({0, 0, x});
  if (x >= 360) x = 0;
}
