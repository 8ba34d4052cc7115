/*
 * Reacts to what the hero touches and carries a won level from the flag pole to the castle door.
 * Trigger contacts run through one ordered chain of names and tags; solid contacts lead to
 * StoneHit and FlagPole. FlagPole pays the bonus, saves the stars and calls MoveDown, whose slide
 * ends in MoveFinish; from then on Update walks him right until the castle_finish trigger sets
 * moveCastle. The power flags in GameData decide whether a bomb or stone costs him a power or his
 * life.
 */
#include "player/TamsoAction.h"

#include <charconv>
#include <string>

#include "core/BGSounds.h"
#include "core/CameraFollow.h"
#include "core/EventDispatcher.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/Layers.h"
#include "core/SceneSingleton.h"
#include "core/SoundBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "frontend/AchievementController.h"
#include "frontend/UIGameController.h"
#include "level/MapObjectActive.h"
#include "player/CoinTest.h"
#include "player/EventLog.h"
#include "player/FunctionItem.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"
#include "player/TestControllEditor.h"
#include "world/TrapName.h"

using namespace engine;

namespace {

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Missing item data or an index past the list gives 0, so the pickup itself still goes through.
int ItemScore(int index) {
  GameDataController* gdc = GameDataController::Instance;
  if (gdc && gdc->item && index < int(gdc->item->lstItem.size())) return gdc->item->lstItem[index].score;
  return 0;
}

// Takes a pointer to member, so the clip is read only after the sound object is known to exist.
void Play(const AudioClip SoundBase::*clip) {
  if (SoundBase* s = SoundBase::Instance) s->PlaySound(s->*clip);
}

}  // namespace

void TamsoAction::Awake() { SceneSingleton::Set(this, instance, "TamsoAction"); }

void TamsoAction::OnDestroy() {
  // The tween moves this object's transform, so it is stopped before the object goes.
  if (slide_) slide_->Kill();
  SceneSingleton::Clear(this, instance);
}

void TamsoAction::Start() {
  // On typeMap 7, or when no object has the tag, y stays 0 and MoveDown measures the slide from
  // there.
  if (GameData::typeMap != 7)
    if (GameObject* g = GameObject::FindWithTag(Tags::POS_GROUND_FINISH)) y = g->transform()->position().y;
}

void TamsoAction::OnEnable() {
  if (subscribed_) return;
  subscribed_ = true;
  evAddCoin.push_back([this](int c) { Instance_evBuyCoin(c); });
}

void TamsoAction::OnDisable() {
  subscribed_ = false;
  // This empties the whole list, including handlers added from outside; OnEnable puts back only
  // its own.
  evAddCoin.clear();
}

TamsoPlayerController* TamsoAction::Hero() const { return GetComponent<TamsoPlayerController>(); }

// The argument is not used: the label shows the full balance, so the coin must be added to
// GameData before the handlers run.
void TamsoAction::Instance_evBuyCoin(int) {
  GameController* gc = GameController::Instance;
  UIGameController* hud = gc ? gc->ui.get() : UIGameController::instance;
  if (hud && hud->txtCoin) hud->txtCoin->SetText(GameData::RECoin(GameData::GetCoin()));
}

// --- trigger contacts: the first matching row acts ---------------------------------

void TamsoAction::OnTriggerEnter(Collider* other) {
  TamsoPlayerController* hero = Hero();
  if (!other || (hero && hero->playerState == TamsoPlayerController::DIE)) return;
  GameObject& g = *other->gameObject();
  const std::string& tag = g.tag;
  if (g.name == "SpriderWeb") {
    if (auto* die = GetComponent<PlayerDie>()) die->Die("spider_web");
  } else if (g.name == "castle_finish" && !moveCastle) {
    // moveCastle lets the door act once and also stops Update from pushing him on; MovePlayer(0)
    // ends the walk already under way.
    moveCastle = true;
    moveFinish = false;
    if (hero) hero->MovePlayer(0);
    if (GameController* gc = GameController::Instance) gc->ShowDialogLevelComplete();
  } else if (tag == Tags::TRAP) {
    if (auto* die = GetComponent<PlayerDie>()) die->Die(TrapName::Of(g));
  } else if (Contains(tag, Tags::SEA_BOMB) || tag == Tags::BOSS_STONE) {
    SeaBombOrStone(g);
  } else if (g.name == "BombAnimation") {
    FireFlower(g);
  } else if (Contains(tag, Tags::STAR)) {
    ShieldStar(g);
  } else if (Contains(tag, Tags::CAMERA_BORDER)) {
    if (TestControllEditor* t = TestControllEditor::Instance) t->MoveCancel();
  } else if (tag == Tags::ENEMIES_OBSTACLES && !check) {
    // check is set in BossArena and not cleared here, so the camera and music change once.
    BossArena(g);
  }
}

void TamsoAction::SeaBombOrStone(GameObject& g) {
  TamsoPlayerController* hero = Hero();
  if (!hero || hero->immotal) return;
  // Played before the shield test, so a bomb or stone also goes off against a shielded hero, who
  // loses nothing.
  if (auto* a = g.GetComponent<Animator>()) a->Play("explosive");
  if (GameData::playerHasSheild) return;
  if (GameData::playerHasMush || GameData::playerCanShoot) {
    Log::Info("Die161");
    if (hero->item) hero->item->SetPlayerNormal();
    // The hero's layer stops colliding with the boss stones, and immotal makes both this method
    // and StoneHit return early on later contacts.
    Physics::IgnoreLayerCollision(TamsoPlayerController::LAYER_HERO, Layers::BOSS_STONE, true);
    hero->immotal = true;
  } else {
    Log::Info("Die16");
    if (auto* die = GetComponent<PlayerDie>()) die->Die(g.name);
  }
}

void TamsoAction::FireFlower(GameObject& g) {
  // The flower sets the mushroom flag too, which MoveDown reads as the big hero when it picks the
  // end height of the slide.
  if (!GameData::playerHasMush) GameData::playerHasMush = true;
  GameData::playerCanShoot = true;
  GameData::scores += ItemScore(2);
  if (TamsoPlayerController* hero = Hero())
    if (hero->item) hero->item->SetPlayerHasMush();
  Play(&SoundBase::acEatMush);
  EventLog::Emit("pickup", "flower");
  // The trigger may sit on a child, so the parent is hidden when there is one; otherwise the
  // object itself is.
  GameObject* owner = g.transform()->parent() ? g.transform()->parent()->gameObject() : &g;
  owner->SetActive(false);
}

void TamsoAction::ShieldStar(GameObject& g) {
  Log::Info("star");
  GameData::playerHasSheild = true;
  if (TamsoPlayerController* hero = Hero()) hero->ActiveShield();
  g.SetActive(false);
  GameData::scores += 250;
  Play(&SoundBase::shield_impact);
  EventLog::Emit("pickup", "shield_star");
}

void TamsoAction::BossArena(GameObject& g) {
  check = true;
  Vec3 p = g.transform()->position();
  if (CameraFollow* cam = CameraFollow::Instance) cam->SetCamMeetBoss({p.x, p.y});
  if (BGSounds* m = BGSounds::Instance) m->PlayMusic(m->boss_music);
}

// --- solid contacts ------------------------------------------------------------------

void TamsoAction::OnCollisionEnter(const Collision& c) {
  TamsoPlayerController* hero = Hero();
  if (!c.gameObject || !hero) return;
  GameObject& g = *c.gameObject;
  if (hero->playerState != TamsoPlayerController::DIE) {
    if (g.tag == Tags::BOSS_STONE) StoneHit(g);
  } else if (Contains(g.tag, Tags::CAMERA_BORDER)) {
    if (TestControllEditor* t = TestControllEditor::Instance) t->MoveCancel();
  }
  if (Contains(g.tag, Tags::BONUS)) FlagPole();
  if (hero->isCanEarnBonus && txtScoreBonus) {
    Transform* t = txtScoreBonus->transform();
    Vec3 to{hero->vPos.x, hero->vPos.y + 10, 0};
    t->SetPosition(Vec3::MoveTowards(t->position(), to, 3.5f * Time::deltaTime));
  }
}

// The order differs from SeaBombOrStone: here a mushroom or shooting power is lost first, even
// with the shield up, and the shield is spent only when he has neither.
void TamsoAction::StoneHit(GameObject& g) {
  TamsoPlayerController* hero = Hero();
  if (hero->immotal) return;
  if (GameData::playerHasMush || GameData::playerCanShoot) {
    if (hero->item) hero->item->SetPlayerNormal();
    Physics::IgnoreLayerCollision(TamsoPlayerController::LAYER_HERO, Layers::BOSS_STONE, true);
    hero->immotal = true;
  } else if (GameData::playerHasSheild) {
    // As a trigger the stone no longer blocks him. The trigger contact that may follow ends in
    // SeaBombOrStone, which returns because immotal is set below.
    if (auto* circle = g.GetComponent<CircleCollider>()) circle->isTrigger = true;
    hero->ShieldOff();
    hero->immotal = true;
  } else {
    Log::Info("Die17");
    if (auto* die = GetComponent<PlayerDie>()) die->Die();
  }
}

// The whole name must be a number: "400" pays 400, while "400a", " 50", an empty name or a value
// too large for int pays DEFAULT_POLE_BONUS.
int TamsoAction::SegmentBonus(const std::string& name) {
  int v = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), v);
  if (ec != std::errc() || end != name.data() + name.size() || name.empty()) return DEFAULT_POLE_BONUS;
  return v;
}

// A small hero 4 units above the ground slides (4 - 0.45) * 0.5 = 1.775 seconds, a big one 1.65. A
// small hero at 0.3 would get a negative time and so gets 0.
float TamsoAction::SlideDuration(float heroY, float groundY, bool big) {
  float d = (heroY - groundY - (big ? SLIDE_END_BIG : SLIDE_END_SMALL)) * SLIDE_SECONDS_PER_UNIT;
  return d > 0 ? d : 0;
}

void TamsoAction::FlagPole() {
  TamsoPlayerController* hero = Hero();
  Vec3 p = transform()->position();
  auto hit = Physics::Linecast({p.x, p.y}, {p.x + POLE_PROBE, p.y}, Layers::MaskOf("Bonus"));
  // Touching a bonus object is not enough: the probe must hit a segment to his right at his own
  // height, and that segment's name sets the score. isCanEarnBonus, set below, keeps further
  // contacts from paying again.
  if (!hit || !hit->gameObject || hit->gameObject->tag != Tags::BONUS || hero->isCanEarnBonus) return;
  GameController* gc = GameController::Instance;
  if (gc) gc->SetNextLevel();
  if (particleWin) particleWin->SetActive(true);
  hero->isCanEarnBonus = true;
  hero->scoreBonus = SegmentBonus(hit->gameObject->name);
  Transform* seg = hit->gameObject->transform();
  // Kept for MoveFinish, which switches off the boxes on the children of this object.
  pole_ = seg->parent() ? seg->parent()->gameObject() : hit->gameObject;
  if (txtScoreBonus) {
    txtScoreBonus->transform()->SetPosition(seg->position());
    txtScoreBonus->SetText("+ " + std::to_string(hero->scoreBonus));
    txtScoreBonus->gameObject()->SetActive(true);
  }
  GameData::scores += float(hero->scoreBonus);
  EventLog::Emit("pole_bonus", std::to_string(hero->scoreBonus));
  // Must come before SetStarFinish, which returns without saving stars when this is false, except
  // on typeMap 7.
  hero->isAutoMove = true;
  SetStarFinish();
  if (CameraFollow* cam = CameraFollow::Instance) cam->SetCamFinish();
  // From here on PlayerDie::Die returns at once, so the slide and the walk cannot end in a death.
  hero->isMoveToCastle = true;
  MoveDown();
  if (gc) gc->gameState = GameController::WIN;
  EventDispatcher::Instance()->PostEvent(EventID::WinPlayer, {});
  Play(&SoundBase::cheer);
}

void TamsoAction::MoveDown() {
  TamsoPlayerController* hero = Hero();
  GameController* gc = GameController::Instance;
  if (gc && gc->gGameGUI) gc->gGameGUI->SetActive(false);
  GameData::inSecretMap = false;
  Transform* t = transform();
  // A negative x scale mirrors him; half a turn about the y axis makes him face the other way and
  // leaves the scale alone.
  if (t->localScale().x < 0) {
    Vec3 e = t->localEulerAngles();
    t->SetLocalEulerAngles({e.x, e.y + 180, e.z});
  }
  if (TestControllEditor* te = TestControllEditor::Instance) te->MoveCancel();
  // The tween carries him down: no fall and no run of his own on the way.
  if (RigidBody* b = hero->body()) {
    b->SetVelocity({0, 0});
    // Gravity stays off until MoveFinish restores curGravity, so each way out of this method has
    // to lead there.
    b->gravityScale = 0;
  }
  const bool big = GameData::playerHasMush;
  const float target = y + (big ? SLIDE_END_BIG : SLIDE_END_SMALL);
  const float duration = SlideDuration(t->position().y, y, big);
  if (duration <= 0) {
    // At or below the target already: no tween, straight on to the walk.
    MoveFinish();
    return;
  }
  // The tween may finish after the hero is gone, so its callback tests a Ref instead of using this
  // directly.
  Ref<TamsoAction> self(this);
  slide_ = Tween::MoveY(t, target, duration);
  slide_->SetEase(Ease::Linear).OnComplete([self] {
    if (self) self->MoveFinish();
  });
}

void TamsoAction::MoveFinish() {
  slide_.reset();
  TamsoPlayerController* hero = Hero();
  Physics::IgnoreLayerCollision(TamsoPlayerController::LAYER_HERO, Layers::CAMERA_BORDER, true);
  if (RigidBody* b = hero->body()) b->gravityScale = hero->curGravity;
  // The pole stays behind: its segments no longer stop the walk.
  if (GameObject* pole = pole_.get())
    for (Transform* c : pole->transform()->children())
      for (BoxCollider* box : c->gameObject()->GetComponents<BoxCollider>()) box->SetEnabled(false);
  hero->playerState = TamsoPlayerController::MOVE_RIGHT;
  // Set last, once gravity, layers and pole are ready, because this flag starts the walk in
  // Update.
  moveFinish = true;
}

void TamsoAction::Update() {
  if (!moveFinish || moveCastle) return;
  // The run is applied again each frame, since MoveCancel has ended the player's own input.
  if (TamsoPlayerController* hero = Hero()) hero->MovePlayer(1);
}

// --- stars and coins -----------------------------------------------------------------

void TamsoAction::SetStarFinish() {
  if (GameData::isNoel) return;
  TamsoPlayerController* hero = Hero();
  // Stars are saved only during the automatic finish, except on typeMap 7, where the call counts
  // without it.
  if (!(hero && hero->isAutoMove) && GameData::typeMap != 7) return;
  int stars = std::min(GameController::curStar, MAX_STARS);
  // Saved for the level just won: a level won again has already moved
  // GameData::level on to the highest unlocked one.
  if (GameData::GetLevelStars(GameData::levelComplete) < stars) GameData::SetLevelStars(GameData::levelComplete, stars);
  // The key is the bare level number. A negative value is paid out as its opposite, so -2 adds 2
  // stars; zero or a positive value adds nothing.
  int odd = Prefs::GetInt(std::to_string(GameData::level), 0);
  if (odd < 0) GameData::AddStars(-odd);
}

void TamsoAction::InitCoinFromBlock(Vec3 vPos) {
  TamsoPlayerController* hero = Hero();
  if (hero && hero->playerState == TamsoPlayerController::DIE) return;
  GameData::scores += ItemScore(0);
  GameData::totalCoinsCollect += 1;
  // Comes before the handlers below, since the coin label reads the new balance.
  GameData::AddCoin(1);
  AchievementController::Report(TypeQuest::collect_coins);
  EventLog::Emit("pickup", "coin");
  // Runs over a copy, so a handler may change evAddCoin, for instance by disabling this component,
  // without breaking the loop.
  for (auto& f : std::vector<std::function<void(int)>>(evAddCoin)) f(1);
  // The coin is already counted; without a prefab only the popping coin is missing.
  if (!hero || !hero->gCoin) return;
  GameObject* coin = Instantiate(hero->gCoin, Vec3{vPos.x, vPos.y + 0.3f, vPos.z});
  if (!coin) return;
  // The popped coin is only for show, so its box and circle colliders go off and it cannot touch
  // the hero or the block.
  for (BoxCollider* b : coin->GetComponents<BoxCollider>()) b->SetEnabled(false);
  for (CircleCollider* b : coin->GetComponents<CircleCollider>()) b->SetEnabled(false);
  auto* rb = coin->AddComponent<RigidBody>();
  rb->AddForce({0, 300});
  if (auto* ct = coin->GetComponent<CoinTest>()) ct->SetEnabled(false);
  if (auto* active = coin->GetComponent<MapObjectActive>()) active->isActive = true;
  GameData::FadeTo(0, 1, coin);
}
