/*
 * Flies a reusable bullet: enabling it resets its clock and pose, Update moves it, and a timeout
 * or a border or trap hit puts it back and deactivates it.
 */
#include "world/ExplosiveBullet.h"

#include <string>

#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

using namespace engine;

// Home restores this rotation, so each shot starts with the aim held here.
void ExplosiveBullet::Awake() { posRot = transform()->localEulerAngles(); }

void ExplosiveBullet::Home() {
  transform()->SetLocalPosition({0, 0, 0});
  transform()->SetLocalEulerAngles(posRot);
}

void ExplosiveBullet::OnEnable() {
  timer = 0;  // a fresh flight for every shot
  Home();
}

void ExplosiveBullet::Update() {
  transform()->Translate(transform()->up() * (speed * Time::deltaTime));
  timer += Time::deltaTime;
  if (timer <= FLIGHT) return;
  timer = 0;
  Home();
  gameObject()->SetActive(false);
}

void ExplosiveBullet::OnTriggerEnter(Collider* other) {
  if (!other) return;
  const std::string& tag = other->gameObject()->tag;
  // A substring match: a tag that merely contains either name also ends the flight.
  if (tag.find(Tags::CAMERA_BORDER) == std::string::npos && tag.find(Tags::TRAP) == std::string::npos) return;
  Home();
  gameObject()->SetActive(false);
}
