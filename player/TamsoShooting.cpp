// The hero's shooting half: the bullet pool of the current skin and the shot
// routine with the paid-shot rule.
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/Layers.h"
#include "core/SoundBase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "frontend/UIGameController.h"
#include "player/Boomerang.h"
#include "player/Bullet.h"
#include "player/BulletExa.h"
#include "player/TamsoPlayerController.h"
#include "services/RemoteConfigManager.h"

using namespace engine;

int TamsoPlayerController::ShootPrice() {
  int64_t p = RemoteConfigManager::GetConfig("shoot_price").LongValue();
  // Zero or a negative setting falls back to the default, so a paid shot cannot be free or add
  // coins: 0 gives 30, while 45 stays 45.
  return p < 1 ? DEFAULT_SHOOT_PRICE : int(p);
}

// Read at the shot, after the remote settings were fetched.
bool TamsoPlayerController::X2BulletEnabled() {
  GameData::enablex2Bullet = RemoteConfigManager::GetBool("x2_bullet_enabled");
  return GameData::enablex2Bullet;
}

void TamsoPlayerController::SetPoolBullet() {
  pooledBullets.clear();
  const int skin = GameData::GetSkinPlayer();
  // Without a template for the skin the pool stays empty. GetPooledObject then returns null, and a
  // shot plays its animation, sound and cooldown but no bullet flies and no coins are taken.
  if (skin < 0 || skin >= int(objectToPool.size()) || !objectToPool[skin]) return;
  for (int i = 0; i < amountBullets; ++i) {
    GameObject* b = Instantiate(objectToPool[skin]);
    if (!b) continue;
    // Being inactive is what marks a bullet as free, so a new one must start that way or it could
    // not be picked.
    b->SetActive(false);
    pooledBullets.emplace_back(b);
  }
}

GameObject* TamsoPlayerController::GetPooledObject() {
  for (auto& r : pooledBullets)
    if (GameObject* g = r.get(); g && !g->activeSelf()) return g;
  // With all bullets in flight there is none to give; the pool does not grow, so callers must
  // handle null.
  return nullptr;
}

void TamsoPlayerController::Shoot() {
  if (GameData::playerCanShoot && isShootAgain) StartRoutine(CheckShootAgain(false));
}

void TamsoPlayerController::ChangeShootStatus() { SetAnimBool("shoot", false); }

namespace {

// A pooled bullet back in play: the colliders its last hit switched off are
// on again and it flies on the bullets' layer.
void Launch(GameObject& b, Transform* from, Vec3 fallback) {
  b.tag = Tags::BULLET;
  b.layer = Layers::BULLET;
  for (BoxCollider* c : b.GetComponents<BoxCollider>()) c->SetEnabled(true);
  for (CircleCollider* c : b.GetComponents<CircleCollider>()) c->SetEnabled(true);
  // Placed and turned before it is activated, so it does not show up for a moment where it last
  // stopped. Without a muzzle it starts at the fallback position and keeps its old rotation.
  b.transform()->SetPosition(from ? from->position() : fallback);
  if (from) b.transform()->SetLocalEulerAngles(from->localEulerAngles());
  b.SetActive(true);
}

// Takes the price of one paid bullet; false when the coins do not cover it.
bool Charge(bool paid, int price) {
  if (!paid) return true;
  UIGameController* hud = UIGameController::instance;
  // Owning exactly the price is enough. On a refusal the coin animation still plays, but neither
  // the balance nor the spent total changes.
  if (GameData::GetCoin() < price) {
    if (hud) hud->AnimCoinsLose();
    return false;
  }
  GameData::AddCoin(-price);
  if (GameController* gc = GameController::Instance) gc->shootCoinsSpent += price;
  if (hud) {
    hud->ShowCoins();
    hud->AnimCoinsLose();
  }
  return true;
}

}  // namespace

Routine TamsoPlayerController::CheckShootAgain(bool paid) {
  if (GameData::playerCanShoot) wCheckShootAgain = GameData::timeShootAgain + 0.1f;
  if (isShootAgain) {
    SetAnimBool("shoot", true);
    if (SoundBase* s = SoundBase::Instance) s->PlaySound(s->shot);
    const int skin = GameData::GetSkinPlayer();
    const int price = ShootPrice();
    // Taken once, before any wait, so the second bullet flies the same way as the first even if
    // the hero turns in between. Its start position is read anew.
    const float face = transform()->localScale().x < 0 ? -1.f : 1.f;
    const Vec3 at = transform()->position();
    // Read before the first charge, so the double-shot test compares the full balance with both
    // bullets: at a price of 30, 60 coins allow two and 59 allow one.
    const int coinsBefore = GameData::GetCoin();
    GameObject* first = GetPooledObject();
    // The bullet is looked up before the charge, so an empty pool costs nothing.
    if (first && Charge(paid, price)) {
      Launch(*first, ShootPos.get(), at);
      if (paid) GameData::shootCount += 1;
      GameObject* last = first;
      if (skin == 1) {
        if (auto* e = first->GetComponent<BulletExa>()) e->dir = {face, 0};
        co_await WaitForSeconds(SECOND_SHOT_DELAY);
        if (GameObject* second = GetPooledObject()) {
          Launch(*second, ShootPos.get(), transform()->position());
          if (auto* e = second->GetComponent<BulletExa>()) e->dir = {face, 0};
          last = second;
        }
      } else if (skin == 0 || skin == 3 || skin == 4) {
        if (auto* rb = first->GetComponent<RigidBody>()) rb->SetVelocity({7 * face, -2.5f});
        if (auto* bb = first->GetComponent<Bullet>()) bb->dirSign = face;
        // The double shot: only when the coins cover a second bullet too.
        if (skin == 0 && X2BulletEnabled() && (!paid || coinsBefore >= 2 * price)) {
          co_await WaitForSeconds(SECOND_SHOT_DELAY);
          GameObject* second = GetPooledObject();
          // Charged separately after the delay, as coins may have been spent elsewhere during the
          // wait; if they no longer suffice, the second bullet stays in the pool.
          if (second && Charge(paid, price)) {
            Launch(*second, ShootPos.get(), transform()->position());
            if (auto* rb = second->GetComponent<RigidBody>()) rb->SetVelocity({7 * face, -2.5f});
            if (auto* bb = second->GetComponent<Bullet>()) bb->dirSign = face;
            last = second;
          }
        }
      }
      if (auto* b = last->GetComponent<Bullet>(); b && b->id == 2)
        if (auto* boom = last->GetComponent<Boomerang>()) boom->Shoot({face, 0});
    }
  }
  // Runs whether or not a bullet flew. The lock lasts wCheckShoot1 plus wCheckShootAgain, 0.05 +
  // 0.05 = 0.1 s at the initial values, and the shoot animation ends after the first part.
  isShootAgain = false;
  co_await WaitForSeconds(wCheckShoot1);
  SetAnimBool("shoot", false);
  co_await WaitForSeconds(wCheckShootAgain);
  isShootAgain = true;
}
