/*
 * Turns one held button into repeated hero actions. Move only sets a flag; Update then runs the
 * press actions each frame until Exit clears the flag and runs the release actions once. Bind
 * fills both lists according to type, as soon as a hero exists.
 */
#include "player/TamsoControllMove.h"

#include "core/GameController.h"
#include "core/MapHidden.h"
#include "player/TamsoPlayerController.h"
#include "player/TestControllEditor.h"

TamsoControllMove::TamsoControllMove() { SetExecutionOrder(EXECUTION_ORDER); }

void TamsoControllMove::Start() { Bind(); }

void TamsoControllMove::Bind() {
  // Start, Update and Exit all call this, so a button that woke before the hero binds later;
  // bound_ keeps the actions from being added twice.
  if (bound_) return;
  Instance = TamsoPlayerController::Instance;
  if (!Instance) return;
  bound_ = true;
  switch (type) {
    case left:
    case right: {
      float dir = type == left ? -1.f : 1.f;
      dirX = dir;
      btnActionControll.push_back([this, dir] { RunAction(dir); });
      cancelActionControll.push_back([this] {
        if (TamsoPlayerController* hero = Instance.get()) hero->MovePlayer(0);
      });
      break;
    }
    case down:
      btnActionControll.push_back([this] {
        if (TamsoPlayerController* hero = Instance.get()) hero->Sit_ButtonDown();
      });
      cancelActionControll.push_back([this] {
        if (TamsoPlayerController* hero = Instance.get()) hero->Sit_ButtonUp();
      });
      break;
    default:
      break;
  }
}

void TamsoControllMove::RunAction(float dir) {
  TamsoPlayerController* hero = Instance.get();
  if (!hero) return;
  // A held run is dropped, not queued, while any of these states lasts; it resumes on the first
  // frame after, if the button is still held.
  if (hero->testControll && hero->testControll->checkTestControll) return;
  if (hero->hiddenMap && hero->hiddenMap->checkSitSDowmTrunk) return;
  if (hero->isAutoMove || hero->isFly) return;
  if (GameController* gc = GameController::Instance) gc->checkhitSnail = false;
  hero->MovePlayer(dir);
}

void TamsoControllMove::Update() {
  if (!check) return;
  Bind();
  for (auto& a : btnActionControll)
    if (a) a();
}

void TamsoControllMove::Move() { check = true; }

void TamsoControllMove::Exit() {
  check = false;
  Bind();
  for (auto& a : cancelActionControll)
    if (a) a();
}
