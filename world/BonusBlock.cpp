/*
 * Turns a bump from below into one released item and a spent block. OnCollisionEnter filters the
 * contacts and calls Bump, which only starts the bounce and notes the frame; Update later calls
 * Release once and then steps the bounce. Release hands the item to the spawner, the coin action
 * or the scene's balloon, and sets init so that it is not run again. Movement and position apply
 * to Root, the parent, not to the child holding this component.
 */
#include "world/BonusBlock.h"
#include "world/Balloon.h"

#include "core/GameController.h"
#include "core/GameData.h"
#include "core/SoundBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/AchievementController.h"
#include "player/EventLog.h"
#include "player/TamsoAction.h"
#include "player/TamsoPlayerController.h"
#include "world/BlockRules.h"
#include "world/InitObject.h"

using namespace engine;

namespace {
void Sound(const AudioClip SoundBase::*clip) {
  if (SoundBase* s = SoundBase::Instance) s->PlaySound(s->*clip);
}
}  // namespace

const char* BonusBlock::Name(bonusType t) {
  // The order must follow bonusType, because the enum value is the index.
  static const char* names[] = {"none", "mush", "coin", "star", "diamond", "baloon", "magnet"};
  return t >= none && t <= magnet ? names[t] : "none";
}

Transform* BonusBlock::Root() const { return transform()->parent() ? transform()->parent() : transform(); }

void BonusBlock::Start() {
  // A block built without an item gives a coin; after Release, none means that the item is gone.
  if (type == none) type = coin;
  bounce.Build(Root()->position());
  envBlock = BlockRules::RightOfFinish(Root()->position().x);
}

void BonusBlock::OnCollisionEnter(const Collision& c) {
  if (!c.gameObject || c.gameObject->tag.find("Tamso") == std::string::npos) return;
  TamsoPlayerController* hero = c.gameObject->GetComponent<TamsoPlayerController>();
  if (!hero || hero->IsDead()) return;
  if (!BlockRules::FromBelow(Root(), hero->transform())) return;
  Bump();
}

void BonusBlock::Bump() {
  // A second bump during the bounce keeps the first frame number, so it can't put off the release.
  if (!bounce.isMoveBlock) bumpFrame_ = Time::frameCount;
  bounce.isMoveBlock = true;
  Sound(&SoundBase::iron_block_impact);
  if (TamsoPlayerController* hero = TamsoPlayerController::Instance) hero->isJump = false;
  // Logged before Release clears type, so the first bump still names the item.
  EventLog::Emit("block", std::string("question ") + (init ? "spent" : Name(type)));
}

void BonusBlock::Update() {
  if (BlockRules::LeftBehind(Root(), CULL_DISTANCE, envBlock)) {
    Root()->gameObject()->SetActive(false);
    return;
  }
  if (!bounce.isMoveBlock) return;
  // The item comes out in the frame after the bump.
  if (Time::frameCount <= bumpFrame_) return;
  if (!init) Release();
  // Step leaves indexPos on the last point and it is not reset here, so a bump on a spent block
  // ends at once without a hop.
  bounce.Step(Root(), Time::deltaTime);
}

void BonusBlock::Release() {
  TamsoPlayerController* hero = TamsoPlayerController::Instance;
  InitObject* spawner = InitObject::instance;
  const Vec3 at = Root()->position();
  if (!isHiddenBlock && !GameData::buyShowHidden) AchievementController::Report(TypeQuest::block_bonus);
  // With the hero dead or absent no item comes out, yet the block still becomes spent below.
  if (hero && !hero->IsDead()) {
    switch (type) {
      case mush:
        // A hero who already has the mushroom gets InitBomb in its place.
        if (spawner) GameData::playerHasMush ? spawner->InitBomb(at) : spawner->InitMush(at);
        break;
      case coin:
        Sound(&SoundBase::acCoin);
        if (TamsoAction* a = TamsoAction::instance) a->InitCoinFromBlock(at);
        break;
      case star:
        if (spawner) spawner->InitShield(at);
        break;
      case diamond:
        if (spawner) spawner->InitDiamond(at);
        break;
      case baloon:
        Sound(&SoundBase::mushroom_appear);
        GameData::balloonPos = at;
        if (GameController* gc = GameController::Instance; gc && gc->gBalloon) {
          GameObject* b = gc->gBalloon.get();
          b->SetActive(true);
          Balloon* balloon = b->GetComponent<Balloon>();
          // A balloon already carrying the hero is left where it is; moving it to this block would
          // pull it away from him mid-flight.
          if (!balloon || !balloon->isMoveUp) {
            Vec3 p = b->transform()->position();
            // Only x comes from the block; the balloon keeps the height it had in the scene.
            b->transform()->SetPosition({at.x, p.y, p.z});
            if (balloon) balloon->isMoveStart = true;
          }
        }
        break;
      case magnet:
        if (spawner) spawner->InitMagnet(at);
        break;
      case none:
        break;
    }
  }
  if (!spentSprite.empty())
    if (auto* sr = Root()->gameObject()->GetComponent<SpriteRenderer>()) sr->SetSprite(spentSprite);
  type = none;
  if (box) box->SetEnabled(true);
  init = true;
}
