#pragma once
// What happens when a level is won or lost: the win bookkeeping, the
// level-complete and game-over dialogs, and the step to the next level.
#include "engine/core/Behaviour.h"

class WinLoseController : public engine::Behaviour {
 public:
  static inline WinLoseController* instance = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The win: unlocks the next level on a first clear and logs the level end.
  void SetNextLevel();
  // The level-complete dialog; opens once per win.
  void ShowDialogLevelComplete();
  void ShowDialogLevelCompleteNoel();
  void ShowDialogGameOver();
  void CallNextButton();
  // Reloads the level scene 2 s (game time) later.
  void LoadNextLevelAfterRated();

 private:
  void CompleteSteps(bool noel);
  bool completeShown_ = false;
  // The Christmas piece popup is up; its own button opens the complete panel.
  bool piecePopupShown_ = false;
};
