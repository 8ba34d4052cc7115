/*
 * Handles bumps on a brick, whose result depends on its item and on whether the hero has the
 * mushroom. OnTriggerEnter filters contacts and calls Bump, which gives out the item, shows debris
 * or the spent look, and logs the outcome. Coins are counted in totalHit and may come out over
 * several bumps; the other items clear isCollishAgain, so they come out once. Update steps the
 * bounce that Bump or InitCoin started. As with the question block, the parent is what moves and
 * is switched off.
 */
#include "world/DestroyableBlock.h"
#include "world/Balloon.h"

#include "core/GameController.h"
#include "core/GameData.h"
#include "core/Layers.h"
#include "core/SoundBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "frontend/AchievementController.h"
#include "level/MapObjectActive.h"
#include "player/EventLog.h"
#include "player/TamsoAction.h"
#include "player/TamsoPlayerController.h"
#include "world/BlockRules.h"
#include "world/DestroyableBlockParent.h"
#include "world/InitObject.h"

using namespace engine;

namespace {
void Sound(const AudioClip SoundBase::*clip) {
  if (SoundBase* s = SoundBase::Instance) s->PlaySound(s->*clip);
}
}  // namespace

DestroyableBlock::BonusType DestroyableBlock::KindOf(const std::string& name) {
  // Names that match nothing, an empty one included, give none; the balloon is accepted in both
  // spellings.
  if (name == "coin") return coin;
  if (name == "mush") return mush;
  if (name == "star") return star;
  if (name == "diamond") return diamond;
  if (name == "balloon" || name == "baloon") return balloon;
  return none;
}

const char* DestroyableBlock::Name(BonusType t) {
  // Indexed by the enum value, so the order must follow BonusType.
  static const char* names[] = {"none", "coin", "mush", "star", "diamond", "balloon"};
  return t >= none && t <= balloon ? names[t] : "none";
}

Transform* DestroyableBlock::Root() const { return transform()->parent() ? transform()->parent() : transform(); }

void DestroyableBlock::Start() {
  // A parent component assigned beforehand is kept; otherwise it is looked up on the root, and the
  // uses below allow for finding none.
  if (!destroyable) destroyable = Root()->gameObject()->GetComponent<DestroyableBlockParent>();
  bounce.Build(Root()->position());
  envBlock = BlockRules::RightOfFinish(Root()->position().x);
}

void DestroyableBlock::Update() {
  if (BlockRules::LeftBehind(Root(), CULL_DISTANCE, envBlock)) {
    Root()->gameObject()->SetActive(false);
    return;
  }
  // Step leaves indexPos on the last point. Without the reset, the next bump would find the block
  // already there and end with no hop, which matters for bricks holding several coins.
  if (bounce.Step(Root(), Time::deltaTime)) bounce.indexPos = 0;
}

void DestroyableBlock::OnTriggerEnter(Collider* other) {
  // The hero's solid body bumps; his head sensor would make a second bump.
  if (!other || other->isTrigger || other->gameObject()->tag != Tags::PLAYER) return;
  TamsoPlayerController* hero = other->gameObject()->GetComponent<TamsoPlayerController>();
  // Only a hero with a controller is tested for direction; a player-tagged object without one
  // bumps from any side.
  if (hero && !BlockRules::FromBelow(Root(), hero->transform())) return;
  Bump();
}

void DestroyableBlock::Debris() {
  if (InitObject* s = InitObject::instance) s->InitBrokenBlock(Root()->position(), destroyable ? destroyable->index : 0);
}

void DestroyableBlock::Spent() {
  if (destroyable) destroyable->ShowSpent();
}

void DestroyableBlock::InitCoin() {
  // With totalHit 2, the first bump leaves 1 and gives a coin, the second leaves 0, gives the last
  // coin and shows the spent look, and the third gives nothing. The value is held at -1 so that
  // more bumps can't drive it lower.
  totalHit -= 1;
  if (totalHit < 0) {
    totalHit = -1;
    return;
  }
  if (totalHit == 0) Spent();
  if (TamsoAction* a = TamsoAction::instance) a->InitCoinFromBlock(Root()->position());
  bounce.isMoveBlock = true;
  Sound(&SoundBase::acCoin);
}

// The balloon: started unless it is already carrying the hero.
void DestroyableBlock::Balloon(bool& started) {
  started = true;
  GameController* gc = GameController::Instance;
  if (!gc || !gc->gBalloon) return;
  GameObject* b = gc->gBalloon.get();
  b->SetActive(true);
  ::Balloon* balloon = b->GetComponent<::Balloon>();
  if (balloon && balloon->isMoveUp) return;
  // Set only after the carrying check, so a bump during a flight doesn't replace the block
  // position the balloon measures its rise from.
  GameData::balloonPos = Root()->position();
  Vec3 p = b->transform()->position();
  b->transform()->SetPosition({GameData::balloonPos.x, p.y, p.z});
  if (balloon) balloon->isMoveStart = true;
}

void DestroyableBlock::Bump() {
  // Played before the checks, so a used-up brick still sounds when hit.
  Sound(&SoundBase::hit_block);
  TamsoPlayerController* hero = TamsoPlayerController::Instance;
  // Bumps that stop here change nothing and write no log entry.
  if ((hero && hero->IsDead()) || !isCollishAgain) return;
  if (hero) hero->isJump = false;
  InitObject* spawner = InitObject::instance;
  // Taken once up front, so the item appears at the position the brick had when it was hit.
  const Vec3 at = Root()->position();
  const int index = destroyable ? destroyable->index : 0;
  std::string outcome;

  if (GameData::playerHasMush) {
    // Coin bricks are not reported as destroyed, since they stay in place and can be hit again.
    if (_bonusType != coin) AchievementController::ReportDestroyBlock(index);
    switch (_bonusType) {
      case coin:
        InitCoin();
        // InitCoin has already lowered the count: 0 means the last coin just came out, and -1
        // means there was none left.
        outcome = totalHit >= 0 ? "coin" : "spent";
        break;
      case none:
        Debris();
        if (auto* active = Root()->gameObject()->GetComponent<MapObjectActive>()) active->isActive = true;
        // A plain brick is switched off rather than destroyed, after its debris has been placed.
        Root()->gameObject()->SetActive(false);
        outcome = "broken";
        break;
      case mush:
        isCollishAgain = false;
        if (spawner) spawner->InitBomb(at);
        Debris();
        Spent();
        // The switch reads _bonusType, not this string; it is isCollishAgain that prevents a
        // second item.
        bonusType = "---";
        outcome = "flower";
        break;
      case star:
        isCollishAgain = false;
        if (spawner) spawner->InitShield(at);
        // This branch has no shared bounce at its end, so the star case starts its own.
        bounce.isMoveBlock = true;
        Spent();
        bonusType = "---";
        outcome = "star";
        break;
      case diamond:
        isCollishAgain = false;
        if (spawner) spawner->InitDiamond(at);
        Debris();
        Spent();
        bonusType = "---";
        outcome = "diamond";
        break;
      case balloon: {
        isCollishAgain = false;
        bool started = false;
        Balloon(started);
        if (started) {
          Debris();
          Spent();
        }
        outcome = "balloon";
        break;
      }
    }
  } else {
    switch (_bonusType) {
      case none:
        // Without the mushroom a plain brick is not broken; it can only bounce, through the
        // totalHit check after the switch.
        outcome = "bounce";
        break;
      case coin:
        InitCoin();
        outcome = totalHit >= 0 ? "coin" : "spent";
        break;
      case mush:
        isCollishAgain = false;
        if (spawner) spawner->InitMush(at);
        Debris();
        Spent();
        // A negative count keeps the check after the switch from starting a bounce.
        totalHit = -1;
        bonusType = "---";
        outcome = "mushroom";
        break;
      case star:
        isCollishAgain = false;
        if (spawner) spawner->InitShield(at);
        Spent();
        totalHit = -1;
        bonusType = "---";
        outcome = "star";
        break;
      case diamond:
        isCollishAgain = false;
        if (spawner) spawner->InitDiamond(at);
        Debris();
        Spent();
        bonusType = "---";
        outcome = "diamond";
        break;
      case balloon: {
        isCollishAgain = false;
        bool started = false;
        Balloon(started);
        if (started) {
          Debris();
          Spent();
          totalHit = -1;
        }
        bonusType = "---";
        outcome = "balloon";
        break;
      }
    }
    // Reads the count as the switch left it: a coin brick going from 1 to 0 still bounces with its
    // last coin, while one already at -1 stays still.
    if (totalHit >= 0) bounce.isMoveBlock = true;
  }
  EventLog::Emit("block", std::string("brick ") + outcome);
}
