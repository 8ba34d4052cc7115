#pragma once
// The social panels as the main menu builds them: the suggestion button
// "BtnSuggestFB" on the menu's canvas, the suggestion "PanelConnectFB" (log in
// with "BtnConnectFB", the invites with "BtnInvites"), the accepted-referral
// "PanelAccept" (sharing, "BtnFriendsJoined"), the friend-joined "PanelJoined"
// (its reward with "BtnClaimDynamicLink") and the reward "PanelReferralReward"
// ("BtnCollectReward"). Each panel but the reward closes with
// "BtnClose<panel>"; all start hidden.
#include "engine/core/GameObject.h"

class SocialFB;
class UIMainMenuController;

namespace social {

struct SocialParts {
  SocialFB* control = nullptr;
  engine::GameObject* button = nullptr;
};
// Panels under `canvas`, the button under `gui`; the host gets the button as
// its suggestion button.
SocialParts BuildSocialPanels(engine::GameObject& canvas, engine::GameObject& gui, UIMainMenuController* host);

}  // namespace social
