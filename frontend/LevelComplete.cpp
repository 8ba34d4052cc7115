/*
 * Fills the level-complete panel each time it is enabled and pays the level's reward the first
 * time. The saved reward mark of the level decides between the two texts and guards against a
 * second payment when the panel opens again.
 */
#include "frontend/LevelComplete.h"

#include <string>

#include "core/Constants.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "frontend/UIGameController.h"
#include "player/TamsoPlayerController.h"
#include "services/LogEventFireBase.h"

using namespace engine;

void LevelComplete::OnEnable() {
  UIGameController* hud = UIGameController::instance;
  TamsoPlayerController* hero = TamsoPlayerController::Instance;
  if ((hero && hero->isAutoMove) || GameData::typeMap == Constants::BOSS_MAP) {
    // Narrow screens, such as 4:3 (about 1.33), swap to the second particle effect; 16:9 (about
    // 1.78) leaves both as they are.
    if (Screen::aspect() <= 1.4f) {
      if (particleReward2) particleReward2->SetActive(true);
      if (particleReward1) particleReward1->SetActive(false);
    }
    if (!GameData::isNoel)
      for (size_t i = 0; i < sprStars.size(); ++i)
        if (sprStars[i]) sprStars[i]->SetActive(int(i) < GameController::curStar);
  }

  const int level = GameData::levelComplete;
  if (GameData::GetSaveReward(level) == 1) {
    if (hud && hud->txtCoin && hud->txtCoinX2)
      hud->txtCoinX2->SetText("Coin: " + std::to_string(GameData::totalCoinsCollect));
    if (btnReward) btnReward->SetActive(false);
  } else {
    if (txtCoins) txtCoins->SetText(std::to_string(GameData::levelCompleteBonus + GameData::levelReward) + " COINS");
    if (btnReward) btnReward->SetActive(true);
    // Paid and marked together, whether or not the HUD shows it.
    GameData::AddCoin(GameData::levelReward);
    if (hud && hud->txtCoin && hud->txtCoinX2) hud->txtCoinX2->SetText("Reward: " + std::to_string(GameData::levelReward));
    LogEventFireBase::LogEarnVirtualCurrency(GameData::levelReward, "level_reward", "first_reward", level,
                                             GameData::eventXMas);
    // This mark sends the next opening for the same level down the branch above, which pays
    // nothing.
    GameData::SetSaveReward(1, level);
  }
  // Cleared last, because the star row above still needs the count.
  GameController::curStar = 0;
}
