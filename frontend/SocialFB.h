#pragma once
// The social panels of the main menu: the suggestion to connect the player's
// social account, the accepted-referral and friend-joined panels and the
// referral reward (1000 coins, 2 bombs and 3 power items a friend). The
// suggestion is switched on remotely, rests a remotely set number of hours
// between two showings and waits while a referral panel is open.
#include <cstdint>

#include "engine/clock/DateTime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class SocialFB : public engine::Behaviour {
 public:
  static inline SocialFB* instance = nullptr;

  // The referral reward for one friend.
  static constexpr int COINS_PER_FRIEND = 1000;
  static constexpr int BOMBS_PER_FRIEND = 2;
  static constexpr int POWER_PER_FRIEND = 3;
  // The rest between two suggestions is counted in units of this many seconds.
  static constexpr int64_t SECONDS_PER_REST_HOUR = 3660;

  engine::Ref<engine::GameObject> panelConnectFB, panelAccept, paneljoined, panelReward;
  engine::Ref<engine::Text> txtCoins, txtBomb, txtMush;

  void Awake() override;
  void OnDestroy() override;

  // Buttons.
  void ShowPanelSuggestConnectFB();
  void ShowPanelAcceptJoined();
  void ShowPanelJoinedFriend();
  // Pays the reward for the friend shown on the friend-joined panel: once for
  // each showing of that panel.
  void ClaimDynamicLink();
  void ShowPanelReward(int count);
  void CollectReward();
  void ClosePanel(engine::GameObject* panel);
  void ClaimReferralReward() {}
  void ShareToOthers();
  void ShareToFBMessenger();
  // The suggestion panel's login through the social network; the panel closes
  // once the login worked.
  void ConnectFB();

  // The rest period is over and no referral panel is open.
  bool CanShowSuggestShareFB() const;

  // Whole rest units (3660 s each) between two times, either way round.
  static int64_t RestHoursBetween(const engine::DateTime& a, const engine::DateTime& b);

 private:
  bool joinedClaimed_ = false;
};
