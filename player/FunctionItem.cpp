#include "player/FunctionItem.h"

#include "core/GameData.h"

void FunctionItem::SetPlayerNormal() {
  GameData::playerHasMush = false;
  GameData::playerCanShoot = false;
}
void FunctionItem::SetPlayerHasMush() { GameData::playerHasMush = true; }
void FunctionItem::DoEatMush() { GameData::playerHasMush = true; }
