#pragma once
// One row of the quest list: the current quest of a row with its progress,
// its reward and the claim button. AchivementUI builds the list whenever the
// quest panel opens.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "frontend/QuestData.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class AchievementController;

class ElementAchieve : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon, progress, imgItem;
  engine::Ref<engine::Text> txtContent, txtAchieve, txtProgress, txtTotal;
  engine::Ref<engine::GameObject> btnNotClaim, btnClaim;
  std::string power = "mushroom", bomb = "fireball", coins = "coin";
  int id = 0;
  int total = 0;
  int rowQuest = 0;
  QuestData quest;

  void InitEle(const QuestData& q, int row);
  void Claim();
};

class AchivementUI : public engine::Behaviour {
 public:
  engine::Ref<AchievementController> achievementController;
  void OnEnable() override;
};
