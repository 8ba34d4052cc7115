#pragma once
// The steps every enemy and boss death draws from: the kill sound, the
// score, the dead layer, the fade and the quest credit. Each death says
// which steps it takes; its once-guard makes sure it takes them once.
#include "frontend/AchievementController.h"

namespace engine {
class GameObject;
}

namespace KillBookkeeping {

constexpr float ENEMY_SCORE = 100;
constexpr int DEAD_LAYER = 23;

// `enemy_killed` through the effect player.
void PlaySound();
// GameData.scores += points, announced to the event log.
void AddScore(float points = ENEMY_SCORE);
// The object (and its children when asked) to layer 23: nothing collides with it.
void ToDeadLayer(engine::GameObject& object, bool children);
// Fades the object's sprite out over t seconds, then deactivates it.
void Fade(engine::GameObject& object, float t);
// The quest report by the object's name, announced to the event log as
// `event enemy_die <name>`.
void CreditQuest(engine::GameObject& object, TypeQuest kind = TypeQuest::enemy);

}  // namespace KillBookkeeping
