/*
 * Gives each sound test a fresh engine, settings store and pair of sound players, then lets it
 * step time by hand. SetUp builds the players from their templates, and a test adds a SoundManager
 * when it needs the scene's source. Nothing advances between calls: clips move on and components
 * start when Frames() or Seconds() runs.
 */
#pragma once
// A headless world with the two kept-alive sound players built from their
// templates, a scene object with SoundManager, and a fresh settings store.
#include <gtest/gtest.h>

#include "core/BGSounds.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/SoundBase.h"
#include "core/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/EngineReset.h"

class SoundTestWorld : public ::testing::Test {
 protected:
  static constexpr float DT = 1.0f / 60.0f;

  void SetUp() override {
    engine::testing::ResetEngine();
    engine::Audio::Init(false);
    engine::Prefs::Install(nullptr);
    // A chosen level, because PlaySoundEffect is silent at level 0.
    GameData::level = 1;
    GameData::volumeMusic = 0.5f;
    GameData::volumeSound = 0.5f;
    GameData::inSecretMap = false;
    GameData::typeUnderMap = 0;
    GameData::typeMap = 0;
    GameData::isNoel = false;
    // The players must be gone from the test before, or the new copies would see an existing
    // Instance and remove themselves. A failed assertion here also keeps the test body from
    // running.
    ASSERT_EQ(SoundBase::Instance, nullptr);
    ASSERT_EQ(BGSounds::Instance, nullptr);
    engine::Instantiate(engine::Resources::LoadTemplate("Prefabs/Sound/SoundBase"));
    engine::Instantiate(engine::Resources::LoadTemplate("Prefabs/Sound/BGSounds"));
    Frames(1);
    ASSERT_NE(SoundBase::Instance, nullptr);
    ASSERT_NE(BGSounds::Instance, nullptr);
    sb = SoundBase::Instance;
    bg = BGSounds::Instance;
  }
  void TearDown() override {
    // The objects go before the audio system, so no source outlives what it plays through.
    engine::testing::ResetEngine();
    engine::Audio::Shutdown();
    GameData::level = 0;
    engine::Prefs::Install(nullptr);
  }

  // The scene's sound component with its own source, optionally with the menu
  // music source and the four buttons; started before it returns.
  SoundManager* MakeSoundManager(bool withMenuSource, bool withButtons) {
    auto* go = engine::GameObject::Create("SoundManager");
    // Added ahead of SoundManager so that the source is already on the object when that component
    // arrives.
    go->AddComponent<engine::AudioSource>();
    auto* sm = go->AddComponent<SoundManager>();
    if (withMenuSource) {
      menuSource = engine::GameObject::Create("MenuMusic")->AddComponent<engine::AudioSource>();
      sm->audioSource = menuSource;
    }
    if (withButtons) {
      sm->btnOnSound = engine::GameObject::Create("btnOnSound");
      sm->btnOffSound = engine::GameObject::Create("btnOffSound");
      sm->btnOnEffect = engine::GameObject::Create("btnOnEffect");
      sm->btnOffEffect = engine::GameObject::Create("btnOffEffect");
    }
    // Runs the manager's start once the source and buttons are wired; wiring them after this frame
    // would be too late.
    Frames(1);
    return sm;
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::World::Current().Frame(DT);
  }
  // The cast rounds down and the extra frame makes up for it: 0.31 s is 18.6 frames, so 19 run,
  // and a clip of length s has ended.
  static void Seconds(float s) { Frames(static_cast<int>(s / DT) + 1); }

  engine::AudioSource& effects() const { return *sb->audioSource; }
  engine::AudioSource& music() const { return *bg->audioSource; }

  SoundBase* sb = nullptr;
  BGSounds* bg = nullptr;
  // Stays null until a manager is made with a menu source, and then points to the latest one.
  engine::AudioSource* menuSource = nullptr;
};
