#pragma once
// The profile panel of the main menu, the leaderboard panel of the map, one
// leaderboard row, and the rate popup, as the scenes build them. Each starts
// hidden; the scene decides who opens it.
#include <string>

#include "engine/core/GameObject.h"

class InitElementLeaderboard;
class MapScroll;
class RateUIController;
class ShowProfilePlayer;
class UIMainMenuController;
class ZEPLeaderboard;

namespace engine {
class Button;
}

namespace profile {

struct ProfileParts {
  engine::GameObject* panel = nullptr;
  ShowProfilePlayer* control = nullptr;
};
// "PanelProfile": closed by "BtnClosePanelProfile" through the host (an
// interstitial may come first), logging in with "BtnLoginFacebook".
ProfileParts BuildProfilePanel(engine::GameObject& canvas, UIMainMenuController* host);

struct LeaderboardParts {
  engine::GameObject* panel = nullptr;
  ZEPLeaderboard* control = nullptr;
};
// "LeaderboardPanel": the tabs "BtnTabGlobal" and "BtnTabFriends", the login
// "BtnLoginFB" and "BtnCloseLeaderboardPanel", which closes it through the map.
LeaderboardParts BuildLeaderboardPanel(engine::GameObject& canvas, MapScroll* map);

// One row under `parent` (a tab's rows), not yet filled.
InitElementLeaderboard* BuildLeaderboardRow(engine::GameObject& parent, const std::string& name, float y);

struct RateParts {
  engine::GameObject* panel = nullptr;
  RateUIController* control = nullptr;
  engine::Button* later = nullptr;
};
// The rate popup `name`: five stars "BtnRateStar1" to "BtnRateStar5" (only the
// fifth counts as five stars), "BtnLater" for the scene to bind, and the
// thank-you note "PanelThankRate".
RateParts BuildRatePopup(engine::GameObject& parent, const std::string& name = "PanelRate");

}  // namespace profile
