// The HUD's side of the shop: the shield button a bought shield brings, and
// the picture of the bullet skin in use.
#include <string>

#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "frontend/UIGameController.h"
#include "player/UseItem.h"

using namespace engine;

void UIGameController::SetImgSkin() {
  Image* img = imgSkin.get();
  if (!img) return;
  const int skin = GameData::GetSkinPlayer();
  if (skin >= 0 && skin < int(spritesSkin.size())) img->SetSprite(spritesSkin[skin]);
}
