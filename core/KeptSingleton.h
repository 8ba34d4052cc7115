#pragma once
// Run-wide singletons (the audio players): the first instance survives every
// scene load; a copy that a later scene brings removes its own object.
#include "engine/core/GameObject.h"

template <class T>
void KeepFirstInstance(T* self, T*& instance) {
  if (instance == nullptr) {
    engine::DontDestroyOnLoad(self->gameObject());
    instance = self;
  } else if (instance != self) {
    engine::Destroy(self->gameObject());
  }
}
