#pragma once
// The daily reward: a seven-day calendar. Today's reward is claimed once per
// calendar day, plainly or doubled after a rewarded video; the cycle moves
// on only on days with a claim and starts again after the seventh.
#include <string>
#include <vector>

#include "core/EventCallback.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// The calendar: one entry per day in order. A normal day pays its first
// reward, the last day its first two.
class DataDaily : public engine::Behaviour {
 public:
  enum class TypeItem { coin = 0, mush = 1, flower = 2 };
  struct DataItemRecive {
    std::string img;
    int total = 0;
    TypeItem type = TypeItem::coin;
  };
  struct InfoDaily {
    int day = 0;
    std::vector<DataItemRecive> lstDataItemRecives;
  };
  std::vector<InfoDaily> lstInfoDaily;

  // "coin", "mush" or "flower": the name the day cells go by.
  static std::string TypeName(TypeItem type);
};

// One reward tile of the congratulation panel (and of the quests' popup).
class InitCongration : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> imgItem;
  engine::Ref<engine::Text> txtTotal;
  void InitShow(const std::string& sprite, const std::string& text);
};

// One day of the calendar: its rewards, its frame and the received mark.
class InitDayReward : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txtDay, txtTotal1, txtTotal2;
  engine::Ref<engine::Image> item1, item2, imgRecived, imgBoder;
  // Frames: [0] received, [1] today, [2] today on the seventh day, [3] received seventh day.
  std::vector<std::string> lstImgBoder;
  // Icons: [0] coins up to 100, [1] 101-124 and 175-200, [2] one mushroom,
  // [3] coins 125-174, [4] coins above 200, [5] one flower, [6] flowers, [7] mushrooms.
  std::vector<std::string> lstItem;
  int countDay = 0;
  std::string typeItem, typeItemPower;
  int idDay = 0;
  int _total1 = 0, _total2 = 0;
  bool claimx2 = false;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  void InitDay(int day, const std::string& sprite, int amount, const std::string& type);
  void InitDay7(int day, const std::string& sprite1, const std::string& sprite2, int amount1, int amount2,
                const std::string& type1, const std::string& type2);
  // Pays the cell whose day is id, once.
  void ClaimDaily(int id);
  // Pays the cell whose day is id twice over, once.
  void Claimx2(int id);
  // No more claims reach this cell (it is being replaced).
  void StopListening();

  // The icon for a reward, or the given one for an unknown type.
  std::string IconFor(const std::string& type, int amount, const std::string& keep) const;

 private:
  void MarkToday();
  void PayOne(const std::string& type, int amount, engine::Image* icon);
  bool listening_ = false;
  EventCallback onClaim_, onClaimx2_;
};

// The doubled-claim button's gentle beat while it is on offer.
class ButtonPulse : public engine::Behaviour {
 public:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  float t_ = 0;
};

class DailyController : public engine::Behaviour {
 public:
  static inline DailyController* instance = nullptr;
  // A reward was claimed since the panel was last enabled.
  static inline bool recived = false;

  engine::Ref<engine::Transform> content;
  engine::Ref<DataDaily> data;
  engine::Ref<engine::Button> btnClaim, btnClaimx2;
  engine::Ref<engine::Text> txtResult;
  engine::Ref<engine::Transform> contentCongra;
  // Rewards claimed in the cycle when the claim started: today's index.
  int countDay = 0;

  std::string dayNormal = "DailyReward/dayNormal";
  std::string giftDay7 = "DailyReward/giftDay7";
  std::string imageCongra = "DailyReward/ImageCongra";
  // Gap between the day cells, which flow in centred rows across content.
  float cellSpacing = 20;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // 1: the plain claim; any other value: the doubled claim through a video.
  void ClaimDaily(int typeClaim);
  void ShowRewardedAd();
  void OpenClick();
  void CloseClick();

  // Builds the day cells under content from the calendar.
  void Init();
  // The reward of a finished video.
  void THIS_OnZEPBonusHandler();
  // Adds a reward tile to the congratulation panel.
  void AddCongraTile(const std::string& sprite, const std::string& text);

 private:
  bool ClaimRefused() const;
  void LayOutCells();
  void CallShowVideo();
  void SetClaimx2Usable();
  EventCallback videoListener_;
};
