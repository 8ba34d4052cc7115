/*
 * Shows a quest in its row and pays its reward when claimed. InitEle copies the quest into the row
 * and takes its progress and completion from GameData. Claim pays, moves the saved quest of the
 * row on, and calls InitEle again with the quest the controller then names, so one row object
 * serves the whole chain.
 */
#include "frontend/ElementAchieve.h"

#include <algorithm>
#include <cctype>

#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/AchievementController.h"
#include "services/LogEventFireBase.h"

using namespace engine;

namespace {
std::string Upper(std::string s) {
  // The character goes in as unsigned char because toupper is undefined for negative values other
  // than EOF.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}
}  // namespace

void ElementAchieve::InitEle(const QuestData& q, int row) {
  gameObject()->name = "Quest" + std::to_string(row);
  if (GameObject* b = btnClaim.get()) b->name = "BtnClaim" + std::to_string(row);
  quest = q;
  id = q.idQuest;
  total = q.total;
  rowQuest = row;
  if (Image* i = icon.get()) i->SetSprite(q.sprite);
  if (Text* t = txtContent.get()) t->text = Upper(q.strQuest);
  if (Text* t = txtAchieve.get()) t->text = Upper(q.achiveData.strAchive);
  const bool complete = GameData::GetCurrentIdQuestComplete(id) == 1;
  Log::Info("id complete " + std::to_string(int(complete)) + " id" + std::to_string(id));
  if (GameObject* b = btnNotClaim.get()) b->SetActive(!complete);
  if (GameObject* b = btnClaim.get()) b->SetActive(complete);
  if (!complete) {
    if (Image* i = imgItem.get()) {
      switch (q.achiveData.typeAchive) {
        case TypeAchive::coins: i->SetSprite(coins); break;
        case TypeAchive::bomb: i->SetSprite(bomb); break;
        case TypeAchive::power: i->SetSprite(power); break;
      }
    }
    if (Text* t = txtTotal.get()) t->text = "x" + std::to_string(q.achiveData.total);
  }
  const int p = GameData::GetCurrentProgressQuest(id);
  if (Text* t = txtProgress.get()) t->text = std::to_string(p) + "/" + std::to_string(total);
  // A total of 0 gives an empty bar instead of a division by zero. 3 of 4 fills 0.75; 9 of 4 stops
  // at 1, though the text still reads 9/4.
  if (Image* i = progress.get()) i->fillAmount = total > 0 ? std::clamp(float(p) / float(total), 0.0f, 1.0f) : 0;
}

void ElementAchieve::Claim() {
  // Only a complete quest pays, once.
  if (GameData::GetCurrentIdQuestComplete(id) != 1) return;
  if (GameObject* b = btnClaim.get()) b->SetActive(false);
  AchievementController* ctrl = AchievementController::instance;
  // A reference into quest, which InitEle overwrites at the end: don't read it after that call.
  const AchiveData& reward = quest.achiveData;
  const std::string amount = "x" + std::to_string(reward.total);
  switch (reward.typeAchive) {
    case TypeAchive::coins:
      GameData::AddCoin(reward.total);
      if (ctrl) ctrl->ShowReward(coins, amount);
      LogEventFireBase::LogEarnVirtualCurrency(reward.total, "quest", "coins", 0, "");
      break;
    case TypeAchive::bomb:
      GameData::SetPowerItem(reward.total, true);
      if (ctrl) ctrl->ShowReward(bomb, amount);
      LogEventFireBase::LogEarnItem("quest", "bomb", reward.total);
      break;
    case TypeAchive::power:
      GameData::SetPowerItem(reward.total, false);
      if (ctrl) ctrl->ShowReward(power, amount);
      LogEventFireBase::LogEarnItem("quest", "power", reward.total);
      break;
  }
  // The chain moves on; its last quest runs again from zero.
  const int index = id % GameData::perQuest;
  int chainLength = 1;
  if (ctrl && rowQuest < int(ctrl->achievementData.rows.size()))
    chainLength = int(ctrl->achievementData.rows[size_t(rowQuest)].data.size());
  // With a chain of 3, indexes 0 and 1 step to id + 1 and index 2 starts over. Without a
  // controller the length stays 1, so the same quest is reset.
  if (index < chainLength - 1) {
    GameData::SetCurrentIdQuest(rowQuest, id + 1);
  } else {
    // Clearing the flag also makes a further Claim return at its first check.
    GameData::SetCurrentIdQuestComplete(id, 0);
    GameData::SetCurrentProgressQuest(id, 0);
  }
  // Refills this row in place; id, total and the buttons now belong to the next quest.
  if (ctrl)
    if (const QuestData* next = ctrl->CurrentQuest(rowQuest)) InitEle(*next, rowQuest);
}

void AchivementUI::OnEnable() {
  if (AchievementController* c = achievementController.get()) c->InitQuest();
}
