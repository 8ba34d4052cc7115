/*
 * Moves quests on from gameplay reports and shows them in a banner, a list and a badge. The static
 * reports append to a shared record, then pass to the live instance, which looks for rows whose
 * current quest matches and calls UpdateProgess. That saves the count in GameData, marks the quest
 * complete at its total, starts the banner and refreshes the badge. A completed quest stays
 * current here, since no method of this class changes the row's stored quest id.
 */
#include "frontend/AchievementController.h"

#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "frontend/ElementAchieve.h"
#include "player/EventLog.h"

using namespace engine;

namespace {
// The badge looks at these rows only.
constexpr int BADGE_ROWS = 5;
}  // namespace

AchievementController::AchievementController() : achievementData(AchievementData::Shipped()) {}

void AchievementController::Awake() { SceneSingleton::Set(this, instance, "AchievementController"); }

void AchievementController::OnDestroy() { SceneSingleton::Clear(this, instance); }

void AchievementController::Start() {
  // Keeps the banner's resting height before any slide moves it; ShowNotiGamePlay starts from it
  // and returns to it.
  if (GameObject* banner = notiGamePlay.get())
    if (auto* rl = banner->GetComponent<RectLayout>()) posYstart = rl->anchoredPosition.y;
  UpdateNoti();
}

const QuestData* AchievementController::CurrentQuest(int row) const {
  if (row < 0 || row >= int(achievementData.rows.size())) return nullptr;
  const auto& chain = achievementData.rows[size_t(row)].data;
  // An id is row * perQuest + place in the chain: if perQuest were 100, id 203 would be row 2,
  // place 3. An id of another row or past the chain's end means no current quest.
  const int id = GameData::GetCurrentIdQuest(row);
  const int index = id % GameData::perQuest;
  if (id / GameData::perQuest != row || index < 0 || index >= int(chain.size())) return nullptr;
  return &chain[size_t(index)];
}

bool AchievementController::Complete(const QuestData& q) const {
  return GameData::GetCurrentIdQuestComplete(q.idQuest) == 1;
}

void AchievementController::UpdateProgess(int row) {
  const QuestData* q = CurrentQuest(row);
  if (q) {
    const int p = GameData::GetCurrentProgressQuest(q->idQuest);
    // With a total of 3, the report that takes p from 2 to 3 also sets the flag and starts the
    // banner; further reports leave the count alone, so the banner doesn't repeat.
    if (p < q->total) {
      GameData::SetCurrentProgressQuest(q->idQuest, p + 1);
      EventLog::Emit("quest", std::to_string(q->idQuest) + " " + std::to_string(p + 1) + "/" + std::to_string(q->total));
      if (p + 1 == q->total) {
        GameData::SetCurrentIdQuestComplete(q->idQuest, 1);
        ShowNotiGamePlay(*q);
      }
    }
  }
  UpdateNoti();
}

// A quest's enemy text may sit anywhere in the name, and an empty one matches every name. The
// first matching row takes the report, so one kill advances at most one row.
void AchievementController::CheckQuestEnemyBoss(const std::string& name, TypeQuest kind) {
  for (int r = 0; r < int(achievementData.rows.size()); ++r) {
    const QuestData* q = CurrentQuest(r);
    // Letter case counts: "Walker" is not a "walker".
    if (q && q->typeQuest == kind && name.find(q->enemy) != std::string::npos) {
      UpdateProgess(r);
      return;
    }
  }
}

void AchievementController::AddProgressQuest(TypeQuest kind) {
  for (int r = 0; r < int(achievementData.rows.size()); ++r) {
    const QuestData* q = CurrentQuest(r);
    if (q && q->typeQuest == kind) {
      UpdateProgess(r);
      return;
    }
  }
}

void AchievementController::AddProgressQuestDestroyBlock(int idBlock) {
  for (int r = 0; r < int(achievementData.rows.size()); ++r) {
    const QuestData* q = CurrentQuest(r);
    // No return here: a block counts for each row whose current quest asks for it, unlike the two
    // reports above.
    if (q && q->typeQuest == TypeQuest::destroy_block && q->idBlock == idBlock) UpdateProgess(r);
  }
}

namespace {
// Created on first use and shared by all trackers, so reports outlast any one of them; it grows
// until ClearReports.
std::vector<AchievementController::Reported>& Record() {
  static std::vector<AchievementController::Reported> record;
  return record;
}
}  // namespace

void AchievementController::ReportEnemyBoss(const std::string& name, TypeQuest kind) {
  Record().push_back({Reported::Entry::EnemyBoss, kind, name, 0});
  if (instance) instance->CheckQuestEnemyBoss(name, kind);
}
void AchievementController::Report(TypeQuest kind) {
  Record().push_back({Reported::Entry::Progress, kind, "", 0});
  if (instance) instance->AddProgressQuest(kind);
}
void AchievementController::ReportDestroyBlock(int idBlock) {
  Record().push_back({Reported::Entry::DestroyBlock, TypeQuest::destroy_block, "", idBlock});
  if (instance) instance->AddProgressQuestDestroyBlock(idBlock);
}

// Refers to the live record: a later report or ClearReports can invalidate iterators and element
// references.
const std::vector<AchievementController::Reported>& AchievementController::Reports() { return Record(); }

int AchievementController::CountEnemyBoss(const std::string& name) {
  int n = 0;
  // Compares whole names, where CheckQuestEnemyBoss accepts a part.
  for (const Reported& r : Record()) n += r.entry == Reported::Entry::EnemyBoss && r.name == name;
  return n;
}

int AchievementController::Count(TypeQuest kind) {
  int n = 0;
  for (const Reported& r : Record()) n += r.kind == kind;
  return n;
}

void AchievementController::ClearReports() { Record().clear(); }

void AchievementController::UpdateNoti() {
  GameObject* badge = notiAchievement.get();
  if (!badge) return;
  bool any = false;
  for (int r = 0; r < BADGE_ROWS; ++r)
    if (const QuestData* q = CurrentQuest(r); q && Complete(*q)) any = true;
  badge->SetActive(any);
}

void AchievementController::InitQuest() {
  Transform* list = contentScroll.get();
  if (!list) return;
  for (Transform* child : list->children()) Destroy(child->gameObject());
  TemplateRef row = Resources::LoadTemplate(eleAchieve);
  if (!row) return;
  for (int r = 0; r < int(achievementData.rows.size()); ++r) {
    const QuestData* q = CurrentQuest(r);
    if (!q) continue;
    GameObject* ele = Instantiate(row, list);
    // Height follows the row number, not the tiles made: row 2 sits at -280, and a row without a
    // quest leaves its slot empty.
    if (auto* rl = ele->GetComponent<RectLayout>()) rl->anchoredPosition = {0, -60 - float(r) * 110};
    if (auto* e = ele->GetComponent<ElementAchieve>()) e->InitEle(*q, r);
  }
}

void AchievementController::ShowNotiGamePlay(const QuestData& quest) {
  GameObject* banner = notiGamePlay.get();
  if (!banner) return;
  auto* rl = banner->GetComponent<RectLayout>();
  if (!rl) return;
  if (Image* i = icon.get()) i->SetSprite(quest.sprite);
  if (Text* t = txtContentQuest.get()) t->text = quest.strQuest;
  // A banner still moving for an earlier quest is stopped and put back at rest, or two slides
  // would set its height at once.
  Tween::Kill(banner);
  if (Image* t = tick.get()) {
    Tween::Kill(t);
    t->fillAmount = 0;
  }
  rl->anchoredPosition.y = posYstart;
  float finishY = posYstart;
  if (Transform* f = posFinishQuest.get())
    if (auto* frl = f->gameObject()->GetComponent<RectLayout>()) finishY = frl->anchoredPosition.y;
  Ref<RectLayout> layout(rl);
  Ref<Image> check(tick.get());
  const float rest = posYstart;
  auto setY = [layout](float y) {
    if (RectLayout* l = layout.get()) l->anchoredPosition.y = y;
  };
  // Slides in for 1 s, then fills the tick for 1 s while the way back waits 1.5 s and takes 1 s
  // more, about 3.5 s in all. Both slides target the banner so that Kill reaches them.
  Tween::To(rest, finishY, 1.0f, setY)
      ->SetEase(Ease::OutBack)
      .SetTarget(banner)
      .OnComplete([check, setY, finishY, rest, banner = Ref<GameObject>(banner)] {
        if (Image* c = check.get()) Tween::Fill(c, 1, 1.0f)->SetTarget(c);
        if (banner.get())
          Tween::To(finishY, rest, 1.0f, setY)->SetEase(Ease::InBack).SetDelay(1.5f).SetTarget(banner.get());
      });
}

void AchievementController::ShowReward(const std::string& sprite, const std::string& text) {
  Transform* box = content.get();
  if (!box) return;
  // Old tiles go first, so the popup shows the newest reward alone.
  for (Transform* child : box->children()) Destroy(child->gameObject());
  if (Transform* parent = box->parent()) parent->gameObject()->SetActive(true);
  TemplateRef tile = Resources::LoadTemplate(rewardEle);
  if (!tile) return;
  GameObject* g = Instantiate(tile, box);
  if (auto* img = g->GetComponentInChildren<Image>()) img->SetSprite(sprite);
  if (auto* t = g->GetComponentInChildren<Text>()) t->text = text;
}
