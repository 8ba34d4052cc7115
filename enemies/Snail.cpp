/*
 * Probes a short way ahead of the shell, low down, and while it slides takes the hero's power-up
 * or kills him on contact.
 */
#include "enemies/Snail.h"

#include <cmath>

#include "core/GameData.h"
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "player/FunctionItem.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

void Snail::FixedUpdate() {
  TamsoPlayerController* hero = TamsoPlayerController::Instance;
  if (!hero) return;
  const Vec3 p = transform()->position();
  // Farther off, the short probe cannot reach the hero.
  const Vec3 hp = hero->transform()->position();
  if (std::fabs(hp.x - p.x) > 2 || std::fabs(hp.y - p.y) > 2) return;
  // Scale +1 faces left: from x = 5 the probe ends at 4.6, and mirrored it ends at 5.4.
  const float s = transform()->localScale().x < 0 ? -1.0f : 1.0f;
  const Vec2 from{p.x, p.y - PROBE_DROP};
  if (!Physics::Linecast(from, {from.x - PROBE_AHEAD * s, from.y}, lmPlayer)) return;
  Enemy* e = GetComponent<Enemy>();
  if (!e || e->turboBoots != Enemy::TURBOR_BOOTS::ACTIVE || hero->immotal) return;
  if (GameData::playerHasMush || GameData::playerCanShoot) {
    // While this stays set, later steps return above, so a lasting touch does not cost him a
    // second hit.
    hero->immotal = true;
    if (FunctionItem* item = hero->item.get()) item->SetPlayerNormal();
  } else if (PlayerDie* die = hero->playerDie.get()) {
    die->Die();
  }
}
