/*
 * Death steps that callers combine; nothing here remembers an earlier call, so AddScore run twice
 * with the default adds 200.
 */
#include "enemies/KillBookkeeping.h"

#include "core/GameData.h"
#include "core/SoundBase.h"
#include "engine/core/GameObject.h"
#include "player/EventLog.h"

using namespace engine;

namespace KillBookkeeping {

void PlaySound() {
  // Without a SoundBase the kill is silent and the death goes on.
  if (SoundBase* s = SoundBase::Instance) s->PlaySoundEffect(s->enemy_killed);
}

void AddScore(float points) {
  GameData::scores += points;
  EventLog::NoteScore();
}

void ToDeadLayer(GameObject& object, bool children) {
  object.layer = DEAD_LAYER;
  if (!children) return;
  // Reaches direct children only; a grandchild keeps its layer.
  for (Transform* ch : object.transform()->children()) ch->gameObject()->layer = DEAD_LAYER;
}

void Fade(GameObject& object, float t) { GameData::FadeTo(0, t, &object); }

void CreditQuest(GameObject& object, TypeQuest kind) {
  AchievementController::ReportEnemyBoss(object.name, kind);
  EventLog::Emit("enemy_die", object.name);
}

}  // namespace KillBookkeeping
