/*
 * Plays the ending scene: ShowPrincess places the hero and the scenery, drops the princess in, and
 * Speak types her line before asking for the level-complete dialog. Start must have chosen the
 * line and the level's object beforehand, by matching the current level with the castle list.
 * GameData::canShowPrincess is true from ShowPrincess until the line is finished or this component
 * is disabled. Each delayed step checks that the object still exists before using it.
 */
#include "world/Princess.h"

#include "core/GameController.h"
#include "core/GameData.h"
#include "core/MapLevel.h"
#include "core/SceneSingleton.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "player/TamsoPlayerController.h"

using namespace engine;

namespace {
constexpr float HERO_X = 133;
constexpr float DROP_TIME = 2.5f;
constexpr float TYPE_TIME = 3.5f;
constexpr float DIALOG_DELAY = 3;
}  // namespace

void Princess::Start() {
  SceneSingleton::Set(this, instance, "Princess");
  for (int i = 0; i < 5; ++i) {
    // The slot in CASTLE_LEVELS is the index into both lists: level 50 is slot 2. Each list is
    // checked on its own, so a short one is skipped.
    if (GameData::level != CASTLE_LEVELS[i]) continue;
    if (i < int(objPricess.size()) && objPricess[i]) objPricess[i]->SetActive(true);
    if (i < int(content.size())) str = content[i];
  }
}

void Princess::OnDisable() { GameData::canShowPrincess = false; }

void Princess::OnDestroy() {
  SceneSingleton::Clear(this, instance);
}

void Princess::ShowPrincess() {
  float groundY = endPos ? endPos->position().y : transform()->position().y;
  if (TamsoPlayerController* hero = TamsoPlayerController::Instance) {
    Transform* t = hero->transform();
    Vec3 p = t->position();
    t->SetPosition({HERO_X, groundY + 0.2f, p.z});
    Vec3 s = t->localScale();
    // A positive x scale undoes a mirrored hero, whichever way he was facing.
    t->SetLocalScale({s.x < 0 ? -s.x : s.x, s.y, 1});
    if (t->childCount() > 1)
      if (auto* r = t->GetChild(1)->gameObject()->GetComponent<SpriteRenderer>()) r->SetEnabled(true);
  }
  if (parent) {
    // The scenery is moved onto the level's first child before it is shown, so it does not appear
    // in its old place.
    if (MapLevel* level = FindObjectOfType<MapLevel>(); level && level->transform()->childCount() > 0)
      parent->transform()->SetPosition(level->transform()->GetChild(0)->position());
    parent->SetActive(true);
  }
  GameData::canShowPrincess = true;
  if (princess)
    Tween::MoveY(princess->transform(), groundY, DROP_TIME)
        ->SetEase(Ease::OutBack)
        .SetTarget(this)
        .OnComplete([ref = Ref<Princess>(this)] {
          // Speak is handed to Invoke with no delay, not called inside the tween's callback, and
          // the reference is tested again when it runs.
          if (ref) ref->Invoke([ref] { if (ref) ref->Speak(); }, 0);
        });
  else
    Speak();
}

void Princess::Speak() {
  // The reference is passed as a parameter because a coroutine keeps its parameters, while a
  // lambda's captures would be gone after the first suspension.
  StartRoutine([](Ref<Princess> self) -> Routine {
    // Counts real time, so it also passes while the game's time is stopped.
    co_await WaitForSecondsRealtime{0.1f};
    if (!self) co_return;
    if (self->canvasText) self->canvasText->SetActive(true);
    // Shared by both endings: after the typing, or at once when there is no text field.
    auto done = [self] {
      if (!self) return;
      GameData::canShowPrincess = false;
      self->Invoke([] { if (GameController::Instance) GameController::Instance->ShowDialogLevelComplete(); },
                   DIALOG_DELAY);
    };
    if (self->txtContent) Tween::Type(self->txtContent.get(), self->str, TYPE_TIME)->SetTarget(self.get()).OnComplete(done);
    else done();
  }(Ref<Princess>(this)));
}
