/*
 * Works out what a foe's hit does, testing protection before power and power before death. Power
 * absorbs one hit, and the invincibility set with it makes further hits return Nothing while it
 * lasts.
 */
#include "player/HurtRule.h"

#include "core/GameData.h"
#include "player/FunctionItem.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"

HurtOutcome HurtHero(TamsoPlayerController* hero, const char* what) {
  if (!hero || hero->playerState == TamsoPlayerController::DIE) return HurtOutcome::Nothing;
  if (GameData::playerHasSheild || hero->immotal) return HurtOutcome::Nothing;
  if (GameData::playerHasMush || GameData::playerCanShoot) {
    // Set here because SetPlayerNormal leaves invincibility to its caller.
    hero->immotal = true;
    if (FunctionItem* item = hero->item.get()) item->SetPlayerNormal();
    else GameData::playerHasMush = GameData::playerCanShoot = false;
    return HurtOutcome::Shrunk;
  }
  if (PlayerDie* die = hero->playerDie.get()) die->Die(what);
  return HurtOutcome::Died;
}
