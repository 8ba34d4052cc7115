#pragma once
// The profile panel: the player's coins, power items, bombs and level
// progress, and the social-network login; once logged in, the account's name
// and picture.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class ShowProfilePlayer : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txtCoins, txtMush, txtFlower, txtLevel, txtName;
  engine::Ref<engine::Image> avatar;
  engine::Ref<engine::GameObject> btnLoginFacebook, objName;
  bool isNameAndAvatarLoaded = false;

  void Start() override;
  void OnEnable() override;

  void LoginFacebook();
  void LoadGameDataFinishCallback();
  // Sending the login to a game server: there is none.
  void SendFacebookLoginInfo() {}

 private:
  void LoadNameAndAvatar();
};
