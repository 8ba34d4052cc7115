#pragma once
// The lucky wheel of the main menu: ten slots of coins, power items or
// bombs. One spin is free every remote interval; otherwise a spin costs
// coins, at a price that rises with every spin made without the free slot,
// or a rewarded video. The first four spins land on fixed slots, later ones
// on a weighted draw. NotifySpin is the badge on the menu button.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class NotifySpin;
class SuccesShowSpin;

class SpinLucky : public engine::Behaviour {
 public:
  enum class TypeItem { coins = 0, mush = 1, bomb = 2, slot = 3, character = 4 };
  struct ItemSpin {
    TypeItem type = TypeItem::coins;
    int total = 0;
    std::string img;  // sprite name
  };

  int section = 10;
  int totalAngle = 0;
  std::vector<ItemSpin> itemSpins;
  engine::Ref<engine::Button> btnSpin;
  engine::Ref<engine::GameObject> btnReward, btnClose;
  engine::Ref<engine::Text> txtTimer, txtTotalSlot, txtSpinCoins;
  float secondsFreeSpin = 0;
  int addCoinsAfterSpin = 0;
  int coinsSpin = BASE_PRICE;
  double countDownSeconds = 0;
  int finalAngle = 0;
  float tempAngle = 0;
  bool isCoroutine = false;
  bool clickRewardSpin = false;
  engine::Ref<NotifySpin> noti;
  engine::Ref<engine::GameObject> particleStop;
  engine::Ref<SuccesShowSpin> sucessItem;
  std::string sprIcon[3];  // bomb, power item, coins
  engine::Ref<engine::GameObject> panelInfo, notVideo;
  // The turning part: its z rotation is the wheel's angle. Without it the
  // wheel's own object turns.
  engine::Ref<engine::GameObject> wheel;

  static constexpr int BASE_PRICE = 250;
  static constexpr int STEP_DEGREES = 12;  // per frame while turning
  static constexpr int REST_TURNS = 720;   // slot 0 lies under the pointer at 720 degrees
  static constexpr float NOT_VIDEO_SECONDS = 1.5f;
  static constexpr float POPUP_DELAY = 1.0f;
  static constexpr const char* SCENARIO = "reward_lucky_wheel";

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void Spin();
  void ClickRewardSpin();
  void NotLoadVideo();
  void ShowPanelInfo();
  void CloseInfo();
  void ReciveItem(int i);

  double GetCountDownSeconds() const;
  // The target angle of the spin with this count (1 for the first spin);
  // from the fifth on, r (1 to 149) picks it from the weighted table.
  static int TargetAngle(int spinCount, int r);
  // The slot under the pointer at an angle of 720 + i x totalAngle; -1 otherwise.
  int SlotAt(int angle) const;
  // Free spins ready (0 or 1), as saved.
  static int FreeSpins();
  bool turning() const { return turning_; }

 private:
  void RefreshButtons();
  void ShowTotalSlot();
  void SetWheelAngle(int angle);
  void BeginSpin();
  // Pays slot i; false when it pays nothing. Sets the popup's icon.
  bool Pay(int i, std::string* icon);
  // The wheel has stopped (or the spin is settled at once): pay the slot and
  // give the buttons back.
  void FinishSpin(bool withPopup);
  // Out of sight: the wheel jumps to its target and the spin finishes.
  void SettleNow();
  engine::Routine CountDown();
  engine::Routine Turn();
  // The reward popup, a moment after the slot paid.
  void ShowSuccessSpin(const std::string& icon, int total);

  bool turning_ = false;
  bool spinWasFree_ = false;
  engine::RoutineHandle countDown_, turn_;
};

// The label of one slot on the wheel.
class InitItemSpin : public engine::Behaviour {
 public:
  using TypeItem = SpinLucky::TypeItem;
  TypeItem type = TypeItem::coins;
  engine::Ref<engine::Image> imgIcon;
  int total = 0;
  engine::Ref<engine::Text> txtTotal;
  void Start() override;
};

// The reward popup over the wheel.
class SuccesShowSpin : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtTotal;
  engine::Ref<SpinLucky> spin;
  void CloseObject();
};

// The badge on the menu's wheel button: shown while a free spin is ready or
// the coins cover the base price.
class NotifySpin : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> noti;
  int64_t countDownSeconds = 0;
  void OnEnable() override;
  void CheckShowNoti();
  // Stops the countdown while the wheel is open: the wheel keeps its own,
  // and the badge checks again when it closes.
  void Pause();

 private:
  void Refresh();
  engine::Routine CountDown();
  engine::RoutineHandle countDown_;
};

// A picture turned by its object's z rotation about its rectangle's centre.
class WheelImage : public engine::Graphic {
 public:
  std::string sprite;
  void Draw(engine::Renderer& r, const engine::Rect& rect, float scale) const override;
};
