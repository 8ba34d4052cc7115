/*
 * Handles what the hero picks up and the end of his growing animation. The trigger sorts items by
 * tag into coin, diamond and magnet, and each handler plays a sound, pays the reward, puts the
 * item away or into his hand, and logs the pickup. The coin display is refreshed after the balance
 * changes, since it is sent the new total.
 */
#include "player/PlayerAnim.h"

#include "core/GameData.h"
#include "core/Layers.h"
#include "core/SoundBase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/AchievementController.h"
#include "player/EventLog.h"
#include "player/ItemMoveUp.h"
#include "player/Magnet.h"
#include "player/TamsoAction.h"
#include "player/TamsoPlayerController.h"
#include "services/RemoteConfigManager.h"

using namespace engine;

namespace {
// Taking a pointer to the member lets callers name a clip without first checking that a SoundBase
// exists.
void Play(const AudioClip SoundBase::*clip) {
  if (SoundBase* s = SoundBase::Instance) s->PlaySound(s->*clip);
}
void RefreshCoins() {
  if (TamsoAction* a = TamsoAction::instance) a->Instance_evBuyCoin(GameData::GetCoin());
}
}  // namespace

void PlayerAnim::Start() {
  if (GameObject* h = hat.get())
    h->SetActive(GameData::GetBuyEvent() && RemoteConfigManager::XmasEventEnabled() && GameData::typeMap != 1);
}

void PlayerAnim::OnTriggerEnter(Collider* other) {
  if (!other) return;
  TamsoPlayerController* hero = GetComponent<TamsoPlayerController>();
  if (hero && hero->IsDead()) return;
  GameObject& g = *other->gameObject();
  // A coin is deactivated when taken, so a further trigger call for it ends here and pays nothing.
  if (!g.activeInHierarchy()) return;
  if (g.tag == Tags::COIN) Coin(g);
  else if (g.tag == Tags::DIAMOND) TakeDiamond(g);
  else if (g.tag == Tags::MAGNET) TakeMagnet(g);
}

void PlayerAnim::Coin(GameObject& g) {
  if (g.transform()->childCount() > 0) {
    GameObject* sparkle = g.transform()->GetChild(0)->gameObject();
    sparkle->SetActive(true);
    // The sparkle is detached first, because as a child it would vanish with the coin when that is
    // deactivated below.
    sparkle->transform()->SetParent(nullptr);
    // The Ref lets the delayed call find out whether the sparkle still exists 1.2 seconds later.
    Ref<GameObject> s(sparkle);
    Invoke([s] { if (s) s->SetActive(false); }, 1.2f);
  }
  Play(&SoundBase::acCoin);
  GameData::AddCoin(1);
  AchievementController::Report(TypeQuest::collect_coins);
  GameData::totalCoinsCollect += 1;
  RefreshCoins();
  g.SetActive(false);
  EventLog::Emit("pickup", "coin");
}

void PlayerAnim::TakeDiamond(GameObject& g) {
  Play(&SoundBase::acEatDiamond);
  if (auto* sr = g.GetComponent<SpriteRenderer>()) sr->SetEnabled(false);
  // The diamond stays active until the timers below fire, so the active test in OnTriggerEnter
  // does not yet stop a second take; switching off the box does that for this collider.
  if (auto* b = g.GetComponent<BoxCollider>()) b->SetEnabled(false);
  Ref<GameObject> self(&g);
  Ref<GameObject> parent(g.transform()->parent() ? g.transform()->parent()->gameObject() : nullptr);
  Invoke([parent] { if (parent) parent->SetActive(false); }, 0.4f);
  Invoke([self] { if (self) self->SetActive(false); }, 1.0f);
  GameData::AddCoin(DIAMOND_COINS);
  GameData::scores += 250;
  RefreshCoins();
  EventLog::Emit("pickup", "diamond");
}

void PlayerAnim::TakeMagnet(GameObject& g) {
  Play(&SoundBase::acEatDiamond);
  GameData::scores += 100;
  const bool right = transform()->localScale().x >= 0;
  g.transform()->SetLocalScale({right ? 1.f : -1.f, 1, 1});
  // The parent, where there is one, is the whole item, so that is what moves to the hand.
  Transform* holder = g.transform()->parent() ? g.transform()->parent() : g.transform();
  Transform* hand = handPlayer ? handPlayer.get() : transform();
  holder->SetParent(hand, false);
  holder->SetLocalPosition({0.4f, 0.2f, 0});
  // ItemMoveUp writes its parent's world position every frame and would pull the holder out of the
  // hand, back to its bobbing points.
  if (auto* up = g.GetComponent<ItemMoveUp>()) up->SetEnabled(false);
  if (auto* b = g.GetComponent<BoxCollider>()) b->SetEnabled(false);
  // Out of the simulation, the body cannot fall or be pushed away from the hand.
  if (RigidBody* rb = holder->gameObject()->GetComponent<RigidBody>()) rb->simulated = false;
  // This also makes the new magnet the current instance, so an older one running out leaves
  // hasMagnet alone.
  if (Magnet* m = holder->gameObject()->GetComponent<Magnet>()) m->CountTimeMagnet();
  GameData::hasMagnet = true;
  EventLog::Emit("pickup", "magnet");
}

void PlayerAnim::ResumeGame() {
  TamsoPlayerController* hero = GetComponent<TamsoPlayerController>();
  if (!hero) return;
  if (hero->anim) hero->anim->SetBool("eatMush", false);
  // Our model keeps its own size: only the facing is restored.
  Vec3 s = transform()->localScale();
  // The size without its sign: at x scale -1.5, m is 1.5, and the result is -1.5 if _strMinus is
  // "-" and 1.5 otherwise.
  float m = s.x < 0 ? -s.x : s.x;
  transform()->SetLocalScale({hero->_strMinus == "-" ? -m : m, s.y, s.z});
  if (RigidBody* b = hero->body()) {
    b->bodyType = BodyType::Dynamic;
    // Any sideways speed is dropped, and he resumes with a small upward push.
    b->SetVelocity({0, 2});
  }
}
