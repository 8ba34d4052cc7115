#pragma once
// The main menu's buttons: play, settings with the music and effect
// sliders, the shop, the Christmas map, quit and the links.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

class ButtonMenu : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> gButtonPlay, gButtonRate, gButtonVideoAds;
  engine::Ref<engine::Text> txtCoin, txtResult;
  engine::Ref<engine::GameObject> gShop, gGUI, gPanelSetting;
  engine::Ref<engine::Slider> slSound, slMucis;
  engine::Ref<engine::GameObject> btnEvent, btnDelete, btnNextLevel, btnHackCoins;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ButtonPlay();
  void ButtonSetting();
  void ClosePanelSetting();
  void CloseSetting();
  void CallShowShop();
  void Close_Shop();
  void LoadSceneNoelEvent();
  void ButtonQuit();
  void OpenTermsOfUse();
  void PrivacyPolicy();
  void OpenJoinGroupFB();
  // +1000 coins: only in builds made with the debug tools.
  void Hack();
  void AddBonusCoins();
  void RefreshCoins();

 private:
  // The shop's announcements this menu listens to while enabled.
  int shopCoinListener_ = 0, shopCloseListener_ = 0;
};
