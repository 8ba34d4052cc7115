#pragma once
// The main menu's Christmas pack: the event button with the countdown, the
// pack panel with its video button, and the one-tap Christmas gift panel.
class UIMainMenuController;
class XmasController;
class NoelEvent;
namespace engine {
class GameObject;
}

namespace xmas {

struct XmasParts {
  XmasController* controller = nullptr;
  engine::GameObject* panel = nullptr;   // "PanelXmas", hidden at first
  engine::GameObject* button = nullptr;  // "BtnXmasEvent", shown while the event is on
  NoelEvent* gift = nullptr;             // "PanelNoelGift", hidden; nothing opens it yet
};

// Builds the pack on the menu's canvas; the event button goes on `gui`.
// `mapButton`, when given, is the Christmas map button: it gets its
// days-left text.
XmasParts BuildXmasPack(engine::GameObject& canvas, engine::GameObject& gui, UIMainMenuController* host,
                        engine::GameObject* mapButton);

}  // namespace xmas
