#include "level/LoadRevivalPos.h"

#include <algorithm>

#include "core/SceneSingleton.h"
#include "world/CheckPoint.h"
#include "core/GameData.h"
#include "core/Layers.h"
#include "level/LevelStart.h"
#include "core/MapLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

void LoadRevivalPos::Start() {
  SceneSingleton::Set(this, Instance, "LoadRevivalPos");
  // The level's start marker is where every attempt begins; by now the hero
  // may already stand on a checkpoint or a revive point. Without a marker
  // the hero's own position serves.
  if (std::optional<Vec3> s = LevelStart::Position()) {
    startPosition = {s->x, s->y};
  } else if (GameObject* hero = GameObject::FindWithTag(Tags::PLAYER)) {
    Vec3 p = hero->transform()->position();
    startPosition = {p.x, p.y};
  }
  if (GameData::typeMap == MapLevel::BOSS_MAP) {
    finish = GameData::trMaxX;
  } else if (GameObject* f = GameObject::FindWithTag(Tags::FINISH)) {
    finish = f->transform();
  }
}

void LoadRevivalPos::OnDestroy() {
  SceneSingleton::Clear(this, Instance);
}

float LoadRevivalPos::JoiningX() {
  bool left = exitMapHidden && exitMapHidden();
  return left ? (GameData::enterPos.x + GameData::spawnPos.x) / 2 : GameData::spawnPos.x;
}

bool LoadRevivalPos::InSecretArea(float x) {
  Vec3 zero;
  return !(GameData::enterPos == zero) && x > GameData::vtFinish.x;
}

void LoadRevivalPos::LoadPosRevive() {
  if (Transform* f = finish.get()) {
    Vec3 p = f->position();
    GameData::vtFinish = {p.x, p.y};
  } else if (Transform* m = GameData::trMaxX.get()) {
    // A level without a finish ends at its right limit.
    Vec3 p = m->position();
    GameData::vtFinish = {p.x, p.y};
  }

  RevivePoint start;
  start.groundX = start.X = startPosition.x;
  start.Y = startPosition.y;
  GameData::lstRevival.push_back(start);

  middleTrunk = JoiningX();
  int secretEnvironment = 0;
  switch (GameData::typeUnderMap) {
    case MapLevel::UNDER_HIDDEN_MAP: secretEnvironment = -1; break;
    case MapLevel::UNDER_WATER_MAP: secretEnvironment = 1; break;
    case MapLevel::SKY_MAP: secretEnvironment = -2; break;
    default: break;
  }

  auto add = [&](Vec3 p) {
    RevivePoint r;
    r.X = p.x;
    r.Y = p.y;
    if (InSecretArea(p.x)) {
      r.groundX = middleTrunk;
      r.environment = secretEnvironment;
      r.isHidden = true;
    } else {
      r.groundX = p.x;
    }
    GameData::lstRevival.push_back(r);
  };
  // A checkpoint serves as a revive point whether or not it was touched.
  if (CheckPoint* cp = FindObjectOfType<CheckPoint>(true)) {
    checkPoint = cp->transform()->position();
    add(checkPoint);
  }
  for (Transform* ch : transform()->children()) add(ch->position());

  std::stable_sort(GameData::lstRevival.begin(), GameData::lstRevival.end());
}

std::optional<RevivePoint> GameData::GetClosestPos(const Vec3& position) {
  if (LoadRevivalPos::Instance) LoadRevivalPos::Instance->LoadPosRevive();
  if (lstRevival.empty()) {
    // No revive points at all: back to the level's start.
    std::optional<Vec3> s = LevelStart::Position();
    if (!s) return std::nullopt;
    RevivePoint start;
    start.groundX = start.X = s->x;
    start.Y = s->y;
    return start;
  }
  RevivePoint probe;
  probe.X = position.x;
  probe.Y = position.y;
  probe.groundX = LoadRevivalPos::InSecretArea(position.x) ? LoadRevivalPos::JoiningX() : position.x;
  for (const RevivePoint& p : lstRevival)
    if (probe.CompareTo(p) < 0) return p;
  return lstRevival.back();
}
