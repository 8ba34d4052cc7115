#pragma once
// Logs a tap on the button it sits on, under the screen and button names set
// on the scene object.
#include <string>

#include "engine/core/Behaviour.h"

class ButtonClick : public engine::Behaviour {
 public:
  std::string nameScreen;
  std::string nameButton;

  // Bound to the button's tap.
  void LogEventButtonClick();
};
