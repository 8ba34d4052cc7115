#pragma once
// The marker on a Christmas level template: the piece the level awards.
#include "engine/core/Behaviour.h"

class LevelIdPeice : public engine::Behaviour {
 public:
  static inline LevelIdPeice* instance = nullptr;
  int id = -1;      // the piece this level awards; -1 for none
  int idItem = -1;  // the gift the piece belongs to
  bool finishPice = false;  // the gift's last piece

  void Start() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
