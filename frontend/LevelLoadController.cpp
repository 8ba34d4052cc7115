/*
 * Builds one page of level buttons from a template and places them in a grid, five to a row.
 */
#include "frontend/LevelLoadController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectLayout.h"
#include "frontend/GameLevel.h"
#include "frontend/MapScroll.h"

using namespace engine;

void LevelLoadController::Place(GameObject* item, int index) const {
  auto* rl = item->GetComponent<RectLayout>();
  if (!rl) return;
  const int col = index % COLUMNS, row = index / COLUMNS;
  rl->anchorMin = rl->anchorMax = {0.5f, 1.0f};
  // Offsets run from the parent's top centre. Index 0 lands at x = (0 - 2) * 190 = -380, y = -66;
  // index 7 is column 2, row 1, so x = 0, y = -198.
  rl->anchoredPosition = {(float(col) - float(COLUMNS - 1) / 2) * CELL_X, -CELL_Y / 2 - float(row) * CELL_Y};
}

void LevelLoadController::Build() {
  if (built_) return;
  // Set before the templates load, so a failed load is not tried again by a later call.
  built_ = true;
  Transform* parent = posSpawn.get() ? posSpawn.get() : transform();
  TemplateRef element = Resources::LoadTemplate("DailyReward/LevelElement");
  if (!element) return;  // reported by the resources
  // maxLevel is a count, not the last level: minLevel 21 with maxLevel 20 gives levels 21 to 40.
  for (int i = 0; i < maxLevel; ++i) {
    GameObject* button = Instantiate(element, parent);
    Place(button, i);
    if (auto* level = button->GetComponent<GameLevel>()) level->InitLevel(minLevel + i, map.get());
    else Log::ErrorOnce("DailyReward/LevelElement has no GameLevel");
  }
  if (maxLevel == 10) {
    TemplateRef empty = Resources::LoadTemplate("DailyReward/LevelElementEmpty");
    if (!empty) return;
    // The empty places continue the numbering at 10 to 19, which fills rows 2 and 3.
    for (int i = 0; i < 10; ++i) Place(Instantiate(empty, parent), maxLevel + i);
  }
}
