/*
 * Moves a coin a share of its remaining gap to the hero at each step while the magnet flag is set,
 * so it slows as it nears him.
 */
#include "player/CoinTest.h"

#include <cmath>

#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "player/Magnet.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

void CoinTest::FixedUpdate() {
  TamsoPlayerController* hero = TamsoPlayerController::Instance;
  if (!GameData::hasMagnet || !hero) return;
  Vec3 me = transform()->position();
  Vec3 him = hero->transform()->position();
  float dx = std::fabs(him.x - me.x);
  if (dx >= PULL_RANGE) return;
  transform()->SetPosition(me + (him - me) * float(Time::deltaTime) * PULL_RATE);
  // Coins in range share this flag, the last to step deciding it; while it is true, the magnet's
  // countdown cannot end.
  if (Magnet* m = Magnet::instance) m->startMagnet = dx >= 1;
}
