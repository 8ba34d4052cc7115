#pragma once
// An on/off control; a click flips it. Its check graphic shows while on.
#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
 public:
  Ref<Graphic> graphic;  // the check mark
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);  // notifies when it changes
  void SetIsOnWithoutNotify(bool on);

  void Awake() override { UpdateVisuals(); }
  void OnPointerClick(const PointerEventData& e) override;

 private:
  void UpdateVisuals();
  bool isOn_ = true;
};

}  // namespace engine
