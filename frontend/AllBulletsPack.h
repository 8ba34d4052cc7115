#pragma once
// The all-bullets offer: the all-bullets skin for rewarded videos, counted
// on the shop's all-bullets card. The front-end host opens it.
#include "core/EventCallback.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class SkinShop;

class AllBulletsPack : public engine::Behaviour {
 public:
  engine::Ref<SkinShop> skinShop;
  engine::Ref<engine::Text> txtCurrentVideoProgress, txtResult, txtVideoNotAvailable;
  engine::Ref<engine::Button> btnBuyRewardedVideo;

  void OnEnable() override;
  void OnDisable() override;

  void WatchRewardedVideo();
  void ShowVideoNotAvailable();

 private:
  void ShowProgress();
  void Grant();
  void SetVideoButton();
  EventCallback videoListener_;
};
