/*
 * Keeps the revive list sorted and picks a revive point from it, adding the level's start position
 * on each lookup while an instance exists.
 */
#include "core/LoadRevivalPos.h"

#include <algorithm>

#include "core/GameData.h"

void LoadRevivalPos::Start() { Instance = this; }
void LoadRevivalPos::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void LoadRevivalPos::LoadPosRevive() {
  RevivePoint start;
  start.groundX = start.X = startPosition.x;
  start.Y = startPosition.y;
  GameData::lstRevival.push_back(start);
  std::sort(GameData::lstRevival.begin(), GameData::lstRevival.end());
}

std::optional<RevivePoint> GameData::GetClosestPos(const engine::Vec3& position) {
  if (LoadRevivalPos::Instance) LoadRevivalPos::Instance->LoadPosRevive();
  if (lstRevival.empty()) return std::nullopt;
  RevivePoint probe;
  probe.groundX = probe.X = position.x;
  probe.Y = position.y;
  // Returns the first entry the probe sorts before, so the loop depends on the sorted order.
  for (const RevivePoint& p : lstRevival)
    if (probe.CompareTo(p) < 0) return p;
  return lstRevival.back();
}
