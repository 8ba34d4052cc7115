#include "enemies/Snail.h"

#include "core/GameData.h"
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "player/FunctionItem.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

void Snail::FixedUpdate() {
  const Vec3 p = transform()->position();
  const float s = transform()->localScale().x < 0 ? -1.0f : 1.0f;
  const Vec2 from{p.x, p.y - PROBE_DROP};
  if (!Physics::Linecast(from, {from.x - PROBE_AHEAD * s, from.y}, lmPlayer)) return;
  Enemy* e = GetComponent<Enemy>();
  TamsoPlayerController* hero = TamsoPlayerController::Instance;
  if (!e || e->turboBoots != Enemy::TURBOR_BOOTS::ACTIVE || !hero || hero->immotal) return;
  if (GameData::playerHasMush || GameData::playerCanShoot) {
    hero->immotal = true;
    if (FunctionItem* item = hero->item.get()) item->SetPlayerNormal();
  } else if (PlayerDie* die = hero->playerDie.get()) {
    die->Die();
  }
}
