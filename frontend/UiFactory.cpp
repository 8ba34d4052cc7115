#include "frontend/UiFactory.h"

#include "engine/core/SceneManager.h"
#include "services/ButtonClick.h"

using namespace engine;

namespace ui {

// Adds the canvas to the given object itself, unlike the other builders, which create a child.
Canvas* MakeCanvas(GameObject& root, int sortingOrder) {
  auto* c = root.AddComponent<Canvas>();
  c->sortingOrder = sortingOrder;
  return c;
}

// With equal anchors place.size is the object's size. Place::Fill spreads the anchors over the
// parent and leaves the size at zero.
GameObject* Node(GameObject& parent, const std::string& name, const Place& place) {
  GameObject* g = GameObject::Create(name, parent.transform());
  auto* rl = g->AddComponent<RectLayout>();
  rl->anchorMin = place.anchorMin;
  rl->anchorMax = place.anchorMax;
  rl->anchoredPosition = place.position;
  rl->sizeDelta = place.size;
  rl->pivot = place.pivot;
  return g;
}

Image* AddImage(GameObject& parent, const std::string& name, const Place& place, const std::string& sprite,
                Color color) {
  GameObject* g = Node(parent, name, place);
  auto* img = g->AddComponent<Image>(sprite);
  img->color = color;
  return img;
}

Text* AddText(GameObject& parent, const std::string& name, const Place& place, const std::string& text, float size,
              Color color, TextAnchor align) {
  GameObject* g = Node(parent, name, place);
  auto* t = g->AddComponent<Text>(text);
  t->fontSize = size;
  t->color = color;
  t->alignment = align;
  // Text lets pointer hits through, so a label does not block the button beneath it.
  t->raycastTarget = false;
  return t;
}

Button* AddButton(GameObject& parent, const std::string& name, const Place& place, const std::string& label,
                  const std::string& sprite) {
  GameObject* g = Node(parent, name, place);
  g->AddComponent<Image>(sprite);
  auto* b = g->AddComponent<Button>();
  // The font is 45% of the height in place.size, so a height of 70 gives 31.5. A labelled button
  // therefore needs a real height there; Place::Fill would give 0.
  if (!label.empty()) AddText(*g, "Text", Place::Fill(), label, place.size.y * 0.45f, Color::White());
  // Every button logs its taps, by the scene it was built in and its name.
  auto* click = g->AddComponent<ButtonClick>();
  // Read once at build time, so taps are logged under this scene even if another is active later.
  click->nameScreen = SceneManager::ActiveSceneName();
  click->nameButton = name;
  Ref<ButtonClick> ref(click);
  b->onClick.AddListener([ref] {
    if (ButtonClick* c = ref.get()) c->LogEventButtonClick();
  });
  return b;
}

Slider* AddSlider(GameObject& parent, const std::string& name, const Place& place) {
  GameObject* g = Node(parent, name, place);
  AddImage(*g, "Background", Place::Fill(), "ui_slider_background");
  GameObject* fillArea = Node(*g, "Fill Area", Place::Fill());
  Image* fill = AddImage(*fillArea, "Fill", Place::Fill(), "ui_slider_fill");
  GameObject* handleArea = Node(*g, "Handle Slide Area", Place::Fill());
  // The handle is a square 1.4 times the slider's height, so it stands out above the bar: height
  // 20 gives 28 x 28.
  Image* handle = AddImage(*handleArea, "Handle", Place::Centre({0, 0}, {place.size.y * 1.4f, place.size.y * 1.4f}),
                           "ui_slider_handle");
  auto* s = g->AddComponent<Slider>();
  s->fillRect = fill->rectLayout();
  s->handleRect = handle->rectLayout();
  // Starts at 0 without raising a change event.
  s->SetValueWithoutNotify(0);
  return s;
}

GameObject* AddStandInPanel(GameObject& canvas, const std::string& name, const std::string& title) {
  GameObject* panel = Node(canvas, name, Place::Fill());
  panel->AddComponent<Image>("")->color = Color(0, 0, 0, 0.6f);
  AddImage(*panel, "Frame", Place::Centre({0, 0}, {640, 420}), "ui_panel");
  AddText(*panel, "Title", Place::Centre({0, 130}, {560, 70}), title, 44, Color::FromBytes(60, 50, 80));
  AddText(*panel, "Note", Place::Centre({0, 20}, {560, 60}), "Coming in a later update", 28, Color::FromBytes(90, 80, 110));
  Button* close = AddButton(*panel, "BtnClose" + name, Place::Centre({0, -130}, {220, 70}), "Close");
  Ref<GameObject> self(panel);
  close->onClick.AddListener([self] {
    if (GameObject* p = self.get()) p->SetActive(false);
  });
  // Closing only hides the panel, so the same object can be activated again.
  panel->SetActive(false);
  return panel;
}

}  // namespace ui
