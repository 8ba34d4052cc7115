#pragma once
// What the local stand-in ad network shows: a full-screen panel with a
// countdown and a close button while an interstitial or a rewarded video
// runs, and a strip at the bottom while the banner is up. It sits beside the
// ad controller and draws nothing when another ad service is installed.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
class Button;
}  // namespace engine

class LocalAdScreen : public engine::Behaviour {
 public:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::GameObject> panel_;
  engine::Ref<engine::GameObject> banner_;
  engine::Ref<engine::Text> title_;
  engine::Ref<engine::Text> countdown_;
  engine::Ref<engine::Button> close_;
};
