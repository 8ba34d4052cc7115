#pragma once
// The quest tracker: gameplay reports progress by kind; each row of the quest
// table works through its chain one quest at a time. In a level a banner
// slides in when a quest completes; in the menu it owns the quest list, its
// reward popup and the badge on the quest button.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Math.h"
#include "frontend/QuestData.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class AchievementController : public engine::Behaviour {
 public:
  static inline AchievementController* instance = nullptr;

  // The table; the shipped one unless a scene or test sets another.
  AchievementData achievementData;
  // The list.
  std::string eleAchieve = "Prefabs/UI/ElementAchieve";
  engine::Ref<engine::Transform> contentScroll;
  engine::Ref<engine::Transform> content;
  std::string rewardEle = "Prefabs/UI/RewardEle";
  engine::Ref<engine::GameObject> notiAchievement;
  // The in-level banner.
  engine::Ref<engine::GameObject> notiGamePlay;
  engine::Ref<engine::Image> icon, tick;
  engine::Ref<engine::Text> txtContentQuest;
  engine::Ref<engine::Transform> posFinishQuest;
  float posYstart = 0;

  AchievementController();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The three reports.
  void CheckQuestEnemyBoss(const std::string& name, TypeQuest kind);
  void AddProgressQuest(TypeQuest kind);
  void AddProgressQuestDestroyBlock(int idBlock);
  // Static forms for the game's callers: nothing happens without a tracker.
  // Each report is also kept in the run's report record.
  static void ReportEnemyBoss(const std::string& name, TypeQuest kind);
  static void Report(TypeQuest kind);
  static void ReportDestroyBlock(int idBlock);

  // The reports the game made, in order, whether or not a tracker heard them.
  struct Reported {
    enum class Entry { EnemyBoss, Progress, DestroyBlock };
    Entry entry = Entry::Progress;
    TypeQuest kind = TypeQuest::enemy;
    std::string name;  // the killed object's name (EnemyBoss)
    int idBlock = 0;   // DestroyBlock
  };
  static const std::vector<Reported>& Reports();
  static int CountEnemyBoss(const std::string& name);
  static int Count(TypeQuest kind);
  static void ClearReports();

  void UpdateNoti();
  void InitQuest();
  void ShowNotiGamePlay(const QuestData& quest);
  void ShowReward(const std::string& sprite, const std::string& text);

  // The current quest of a row (null when the row has none).
  const QuestData* CurrentQuest(int row) const;

 private:
  void UpdateProgess(int row);
  bool Complete(const QuestData& q) const;
};
