/*
 * Limits a shot's life and applies its hit. A border or trap hides it at once, while a hit on the
 * hero hides only the sprite and leaves the object active until its time runs out.
 */
#include "world/ShotLife.h"

#include <string>

#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "player/HurtRule.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

void ShotLife::OnEnable() { curPosStart = transform()->position(); }

void ShotLife::OnDisable() { transform()->SetPosition(curPosStart); }

void ShotLife::Update() {
  timeToHide -= Time::deltaTime;
  if (timeToHide > 0) return;
  // Refilled so that a shot enabled again gets its full time.
  timeToHide = LIFE;
  gameObject()->SetActive(false);
}

void ShotLife::OnTriggerEnter(Collider* other) {
  if (!other) return;
  GameObject& g = *other->gameObject();
  if (g.tag == Tags::CAMERA_BORDER || g.tag == Tags::TRAP) {
    gameObject()->SetActive(false);
    return;
  }
  if (checkAttack || g.tag.find("Tamso") == std::string::npos) return;
  // Set before the hero is looked up, so one shot hurts at most once even if it meets several of
  // his colliders.
  checkAttack = true;
  if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
  auto* hero = g.GetComponentInParent<TamsoPlayerController>();
  if (hero && hero->playerState != TamsoPlayerController::MOVE_TO_CASTE && !hero->isMoveToCastle)
    HurtHero(hero, what);
}
