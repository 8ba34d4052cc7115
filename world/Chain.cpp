/*
 * Sums its own angle and sets the rotation from it, so a chain that paused far from the camera
 * goes on from where it stopped.
 */
#include "world/Chain.h"

#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "world/Trap.h"

using namespace engine;

void Chain::Start() { flipValue = Random::Range(0, 10) <= 5 ? -1.0f : 1.0f; }

void Chain::Update() {
  if (Trap::CameraDistanceX(transform()) >= NEAR_CAMERA) return;
  x += speed * Time::deltaTime;
  // At 20 degrees per second, 3 s of turning gives 60 or -60.
  transform()->SetLocalEulerAngles({0, 0, x * (checkChain2 ? -1.0f : flipValue)});
}

void Chain::OnTriggerEnter(Collider* other) {
  if (other && other->gameObject()->tag == Tags::PLAYER) Trap::Hurt("chain", false);
}
