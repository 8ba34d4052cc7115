#pragma once
// A clickable control: listeners run when a pointer goes down and up on it
// while it is interactable.
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  Event<> onClick;
  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
