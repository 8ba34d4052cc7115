#pragma once
// The popup host of the menu, map and level scenes: opens and closes the
// reward panels, gives every button its click sound, tells the ad service
// about pause and resume, opens the daily reward on a new day outside the
// main menu and saves a progress snapshot at most every 30 minutes.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class UIMainMenuController : public engine::Behaviour {
 public:
  static inline UIMainMenuController* instance = nullptr;

  engine::Ref<engine::GameObject> panelDaily, panelFreeGift, panelProfile, panelSpinLucky, panelAchivie,
      panelAllBulletsPack, panelComingSoon, panelShowCongra, panelProcess, btnSuggestFB;
  engine::Ref<engine::Text> txtTitle, txtCoins;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void ShowDaily();
  void CloseDaily();
  void ShowFreeGift();
  void CloseFreeGift();
  void ShowPanelProfile();
  void ClosePanelProfile();
  void ShowPanelSpin();
  void ClosePanelSpin();
  void OpenProcess();
  void CloseProcess();
  void ShowPopup(engine::GameObject* panel);
  void ClosePopup(engine::GameObject* panel);
  void ShowCongratulation();
  void CloseCongra();
  void ShowTextCoins();
  void AnimShow(engine::Transform* t);
  void CloseAnim(engine::Transform* t);
  // Wipes every saved key: only in builds made with the debug tools.
  void DeleteAll();

  // The periodic save's test, on the tamper-resistant clock.
  static bool SaveIsDue();
  // Buttons that already carry their click sound.
  int clickListeners() const { return clickListeners_; }

 private:
  void CloseAfterInterstitial(engine::GameObject* panel);
  int clickListeners_ = 0;
};
