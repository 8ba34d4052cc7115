#pragma once
// The level-end bonus spin and the fail reward.
//
// The bonus spin opens the first time a level is won. Three coin tiles light
// one after the other for about 3 s and the one left lit is the base bonus;
// then a multiplier runs (a fixed x5 while the highest unlocked level is
// below 4, otherwise an endless snapping list of x2 to x5). A rewarded video
// pays base x multiplier at once; the no-thanks button keeps the base for
// the level-complete panel and sets a random extra for its double-reward
// button. Either way the panel settles once and the level-complete panel
// follows.
//
// The fail reward sits on the game-over panel: a consolation sum for one
// rewarded video, offered again whenever a new video becomes available.
#include <string>
#include <vector>

#include "core/EventCallback.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Button;
class ListView;
class RectLayout;
class Text;
}  // namespace engine

class GetMoreSpin;
class SpinDatePickerDemoScript;

// One coin tile: its share `percent` of the level's win reward.
class SetTextElemetReward : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txtCoins;
  float percent = 1;
  int coinsReward = 0;

  void Start() override;
  // The level's win reward W: half of CoinsRewardWin() less the coins
  // collected (0 without a level controller).
  static int WinReward();
};

// The tile picker: the highlight run over the three tiles and the
// no-thanks button.
class ElementRewardSpin : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> objTarget;  // 3 highlights, each under its tile
  float timerWait = 0;
  float totalTime = 3;
  float timer = 0;
  bool noThanks = false;
  int indexTarget = 0;
  engine::Ref<engine::Text> txtSucess;
  int coinsGet = 0;
  engine::Ref<GetMoreSpin> moreSpin;

  static constexpr float FIXED_STEP = 0.2f;
  static constexpr int FIXED_BELOW_LEVEL = 4;

  void Start() override;
  // True while the highest unlocked level is below 4: the multiplier is x5.
  static bool CheckLevelShowMaxSpin();
  void NoThanks();

  // The tile lit now (the first before any step), and its coins.
  int litIndex() const { return lit_; }
  int LitCoins() const;
  // Settles the panel on the lit tile: the run stops and coinsGet is set.
  // False when it was settled already.
  bool Settle();
  // The highlight run has finished (FinishSpinReward posted).
  bool finished() const { return finished_; }

 private:
  engine::Routine Run();
  void Light(int index);

  int lit_ = -1;
  bool finished_ = false;
};

// The multiplier part and the video button.
class GetMoreSpin : public engine::Behaviour {
 public:
  engine::Ref<engine::RectLayout> content;  // the strip or list content it moves
  float timeTotal = 1.5f;
  float timerWait = 0;
  float distance = 1;  // canvas units per step
  float timer = 0;
  engine::Ref<ElementRewardSpin> rewardSpin;
  engine::Ref<SpinDatePickerDemoScript> spin;
  engine::Ref<engine::GameObject> btnNoThanks;
  engine::Ref<engine::GameObject> imgChoice;  // covers the video button while it is not offered
  engine::Ref<engine::Text> txtResult;
  bool checkSpinMax = false;
  engine::Ref<engine::Animator> anim;
  int clicked = 0;

  static constexpr float FIXED_END_X = -329;
  static constexpr float FIXED_MOVE_SECONDS = 2;
  static constexpr float OFFER_DELAY = 1.75f;
  static constexpr float CLOSE_DELAY = 2;
  static constexpr int FIXED_MULTIPLIER = 5;
  static constexpr const char* SCENARIO = "reward_spin_complete";
  static constexpr const char* NOT_AVAILABLE = "Video is not available. Please try again";

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void CallVideoReward();
  void ActionRewardSucces();
  void NotAvaiable();
  // Offers the video button (the panel opening, or a video available again).
  void OpenButton();
  // Takes the offer away: the cover shows and the animation stops.
  void CoverButton();
  // The video button is offered: the multiplier run has ended.
  bool offered() const { return offered_; }

 private:
  void OnFinishSpin();
  engine::Routine MultiplierRun();
  engine::Routine MoveFixedStrip();
  void Offer();

  EventCallback finishListener_, videoListener_;
  bool offered_ = false;
};

// Switches the panel from the fixed x5 strip to the list picker outside the
// fixed mode.
class MaxSpinReward : public engine::Behaviour {
 public:
  engine::Ref<SpinDatePickerDemoScript> controllerSpin;
  engine::Ref<engine::RectLayout> content;  // the fixed strip's content
  engine::Ref<ElementRewardSpin> rewardSpin;
  engine::Ref<engine::ListView> loop;
  engine::Ref<engine::GameObject> item;

  void Start() override;
};

// The multiplier picker over an endless snapping list of x2, x3, x4, x5.
class SpinDatePickerDemoScript : public engine::Behaviour {
 public:
  engine::Ref<engine::ListView> mLoopListViewHour;
  int percentReward = 0;
  int val = 0;
  int mCurSelectedMonth = 2, mCurSelectedDay = 2, mCurSelectedHour = 2;
  engine::Ref<ElementRewardSpin> rewardSpin;

  static constexpr const char* ITEM_TEMPLATE = "ItemPrefab1";
  static constexpr const char* SIGN = "\xC3\x97";  // the multiplication sign

  // The value of the item at a list index (1 to 4) and its label ("x" v+1).
  static int ValueAt(int index);
  static std::string LabelOf(int value);
  // Registers the item template when it is missing.
  static void RegisterItemTemplate();

  void Start() override;
  void OnSnapped(int index);
};

// The fail reward on the game-over panel.
class RewardDie : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txtResult;
  engine::Ref<engine::Button> btnReward;
  engine::Ref<engine::GameObject> btnDoneReward;
  engine::Ref<engine::Text> txtCoins;
  int coins = 100;

  static constexpr const char* SCENARIO = "reward_die";
  static constexpr const char* NOT_AVAILABLE = "Video is not availabe";

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // The coins collected, 5 % of the win reward, and 40.
  static int CoinsReward();
  void WatchReward();
  void SuccesReward();
  void NotAvaiableVideo();
  // The offer is available again (on opening and on every new video).
  void Reopen();
  void UseUp();

 private:
  void ShowResult(const std::string& message);
  EventCallback videoListener_;
  engine::RoutineHandle fade_;
};
