/*
 * Looks up the start marker on each call, so nothing is cached between levels.
 */
#include "level/LevelStart.h"

#include "core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

std::optional<engine::Vec3> LevelStart::Position() {
  if (LevelStart* s = engine::FindObjectOfType<LevelStart>(true)) return s->transform()->position();
  return std::nullopt;
}

bool LevelStart::PlaceHero() {
  // Both look-ups come before the move, so a failed call leaves the hero in place.
  std::optional<engine::Vec3> at = Position();
  engine::GameObject* hero = engine::GameObject::FindWithTag(Tags::PLAYER);
  if (!at || !hero) return false;
  hero->transform()->SetPosition(*at);
  return true;
}
