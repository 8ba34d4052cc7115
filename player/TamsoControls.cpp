/*
 * Turns any number of holds on a button into one press and one release of the button object behind
 * it. Press and Release move the counts in held_, which IsHeld reads, and Update feeds them from
 * the keyboard. Each source has to pair its Press with a Release, or the button stays held.
 */
#include "player/TamsoControls.h"

#include "core/SceneSingleton.h"
#include "engine/app/Input.h"
#include "frontend/UIGameController.h"
#include "player/BtnAction.h"
#include "player/TamsoControllMove.h"

using namespace engine;

TamsoControls::TamsoControls() { SetExecutionOrder(EXECUTION_ORDER); }

void TamsoControls::Awake() {
  SceneSingleton::Set(this, Instance, "TamsoControls");
  HandOverImages();
}

void TamsoControls::OnDestroy() {
  SceneSingleton::Clear(this, Instance);
}

void TamsoControls::HandOverImages() {
  UIGameController* hud = UIGameController::instance;
  // The images are handed over only from Awake, so the HUD must already exist by then.
  if (!hud) return;
  hud->imgLeft = imgLeft;
  hud->imgRight = imgRight;
  hud->imgDown = imgDown;
  hud->imgJump = imgJump;
  hud->imgShoot = imgShoot;
}

// Names match exactly, so "Left" is refused; on false, out is left untouched.
bool TamsoControls::ParseButton(std::string_view name, Button& out) {
  static const std::pair<std::string_view, Button> names[] = {{"left", Button::Left},
                                                              {"right", Button::Right},
                                                              {"down", Button::Down},
                                                              {"jump", Button::Jump},
                                                              {"shoot", Button::Shoot}};
  for (const auto& [n, b] : names)
    if (n == name) {
      out = b;
      return true;
    }
  return false;
}

// Several sources may hold one button (a finger and a key): it acts on the
// first press and the last release.
void TamsoControls::Press(Button b) {
  // If a finger and then Space press jump, the count goes 0, 1, 2 and OnDown runs only for the
  // finger.
  if (held_[int(b)]++ > 0) return;
  switch (b) {
    case Button::Left: if (left) left->Move(); break;
    case Button::Right: if (right) right->Move(); break;
    case Button::Down: if (down) down->Move(); break;
    case Button::Jump: if (jump) jump->OnDown(); break;
    case Button::Shoot: if (shoot) shoot->OnDown(); break;
  }
}

void TamsoControls::Release(Button b) {
  // Going from 2 to 1 does nothing, and from 1 to 0 lets go. A Release without a Press is ignored,
  // which keeps the count from going below zero.
  if (held_[int(b)] == 0 || --held_[int(b)] > 0) return;
  switch (b) {
    case Button::Left: if (left) left->Exit(); break;
    case Button::Right: if (right) right->Exit(); break;
    case Button::Down: if (down) down->Exit(); break;
    case Button::Jump: if (jump) jump->OnUp(); break;
    case Button::Shoot: if (shoot) shoot->OnUp(); break;
  }
}

void TamsoControls::Update() {
  struct KeyMap {
    Key key;
    Button button;
  };
  // Space and Z share the jump count, so with both down the jump is released when the second one
  // comes up.
  static const KeyMap keys[] = {{Key::Left, Button::Left},   {Key::Right, Button::Right}, {Key::Down, Button::Down},
                                {Key::Space, Button::Jump},  {Key::Z, Button::Jump},      {Key::X, Button::Shoot}};
  for (const KeyMap& k : keys) {
    // Down is handled before up, so a key tapped within one frame gives a press and then its
    // release; the other way round the button would stay held.
    if (Input::GetKeyDown(k.key)) Press(k.button);
    if (Input::GetKeyUp(k.key)) Release(k.button);
  }
}
