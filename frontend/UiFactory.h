#pragma once
// Small builders for the game's templates and scene recipes: canvases and
// the widgets laid out on them, in reference-resolution units (1280 x 720).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace ui {

struct Place {
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 position{0, 0};
  engine::Vec2 size{100, 100};
  engine::Vec2 pivot{0.5f, 0.5f};
  static Place Centre(engine::Vec2 pos, engine::Vec2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, pos, size}; }
  static Place Fill() { return {{0, 0}, {1, 1}, {0, 0}, {0, 0}}; }
  static Place At(engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size) { return {anchor, anchor, pos, size}; }
};

// A root canvas on the given object (made a UI object with a full-screen layout).
engine::Canvas* MakeCanvas(engine::GameObject& root, int sortingOrder = 0);
// A laid-out child object.
engine::GameObject* Node(engine::GameObject& parent, const std::string& name, const Place& place);
engine::Image* AddImage(engine::GameObject& parent, const std::string& name, const Place& place,
                        const std::string& sprite, engine::Color color = engine::Color::White());
engine::Text* AddText(engine::GameObject& parent, const std::string& name, const Place& place, const std::string& text,
                      float size = 32, engine::Color color = engine::Color::White(),
                      engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
// A button with a background sprite and a label.
engine::Button* AddButton(engine::GameObject& parent, const std::string& name, const Place& place,
                          const std::string& label, const std::string& sprite = "ui_button");
// A slider with background, fill and handle children.
engine::Slider* AddSlider(engine::GameObject& parent, const std::string& name, const Place& place);

// A titled panel over the whole canvas with a close button named
// "BtnClose<name>" that hides it; starts hidden. For screens still to come.
engine::GameObject* AddStandInPanel(engine::GameObject& canvas, const std::string& name, const std::string& title);

}  // namespace ui
