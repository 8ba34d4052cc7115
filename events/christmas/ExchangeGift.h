#pragma once
// The Christmas gifts' claim: ExchangeGift holds the six gifts' rewards and
// opens the shared claim panel, InitGiftPiece is that panel. A claimable
// gift pays once, plainly or doubled after a rewarded video.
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
}  // namespace engine

class InitGiftPiece;

class ExchangeGift : public engine::Behaviour {
 public:
  enum class TypeGift { coins = 0, mush = 1, bomb = 2 };
  struct GiftRecive {
    TypeGift type = TypeGift::coins;
    int total = 0;
  };
  struct GiftData {
    int id = 0;
    std::vector<GiftRecive> lstRecive;
  };

  // Indexed by gift id, 0 candy to 5 Santa; the entries are positional:
  // coins, then power items, then bombs.
  std::vector<GiftData> lstDataGift;
  engine::Ref<engine::GameObject> panelGift;

  // The gift's name in the analytics logs ("gift_candy" ... "gift_santa"),
  // "" outside 0 to 5.
  static std::string GiftName(int id);
  // How many of the gift's entries are read: 1 for gift 0, 2 for gift 1, 3 after.
  static int EntriesRead(int id);
  // "coins", "mush" or "bomb".
  static std::string TypeName(TypeGift type);
  // The shipped rewards.
  static std::vector<GiftData> ShippedGifts();

  // Opens the claim panel for the gift (the six gift buttons, ids 0 to 5).
  // An unknown id opens nothing.
  void ShowGift(int id);
};

class InitGiftPiece : public engine::Behaviour {
 public:
  static constexpr const char* SCENARIO = "reward_noel_gift";
  static constexpr const char* NOT_AVAILABLE = "Video is not available. Please try again";
  static constexpr float NOT_AVAILABLE_SECONDS = 1.0f;

  engine::Ref<engine::Image> imgCoins, imgMush, imgBomb, imgReward, imgSantaClaus;
  engine::Ref<engine::Text> txtTotalCoins, txtTotalMush, txtTotalBomb, txtIntro, txtResult;
  engine::Ref<engine::Button> btnClaim, btnClaimx2, btnClose;
  engine::Ref<engine::GameObject> btnClaimx2Fail;

  int id = -1;
  int totalCoins = 0, totalMush = 0, totalBomb = 0;
  std::string namePack;
  bool checkClaiming = false;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Init(const std::string& typeCoins, const std::string& typeMush, const std::string& typeBomb, int totalCoins,
            int totalMush, int totalBomb, int id, const std::string& name);
  void Claim();
  void ShowCallReward();
  // The video's reward: every total twice.
  void Claimx2();
  void ClosePanel();

 private:
  // Pays the gift times factor when it is still claimable; false otherwise.
  bool Pay(int factor, const std::string& sourceItem);
  void Hide();
  EventCallback videoListener_;
  bool claimBound_ = false;
};
