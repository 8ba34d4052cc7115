#pragma once
// The game's singletons reached through a static field (`Instance`,
// `instance`, ...). One helper for all of them: the field is set on wake and
// cleared on destroy; a second live copy in the scene is reported.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace SceneSingleton {

// On wake (or wherever the class takes the field over): the newest copy is
// the one the game reaches; another live copy means the scene holds two.
template <class T>
void Set(T* self, T*& instance, const char* name) {
  if (instance != nullptr && instance != self)
    engine::Log::Error(std::string("a second ") + name + " woke while one is live; the new one takes over");
  instance = self;
}

// On destroy: only the copy in the field clears it.
template <class T>
void Clear(T* self, T*& instance) {
  if (instance == self) instance = nullptr;
}

// Run-wide singletons (the audio players, the loading screen): the first copy
// survives every scene load; a copy that a later scene brings removes its own
// object, as the game intends, so this is not reported.
template <class T>
void KeepFirst(T* self, T*& instance) {
  if (instance == nullptr) {
    engine::DontDestroyOnLoad(self->gameObject());
    instance = self;
  } else if (instance != self) {
    engine::Destroy(self->gameObject());
  }
}

}  // namespace SceneSingleton
