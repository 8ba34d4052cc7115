/*
 * Times the held magnet and clears the shared hasMagnet flag when it runs out or is destroyed.
 */
#include "player/Magnet.h"

#include "core/GameData.h"
#include "engine/core/GameObject.h"

using namespace engine;

void Magnet::Start() { instance = this; }

void Magnet::OnDestroy() {
  GameData::hasMagnet = false;
  if (instance == this) instance = nullptr;
}

void Magnet::CountTimeMagnet() {
  instance = this;
  time = DURATION;
  // A running countdown just gets its time refilled; a second routine would take off two units a
  // second.
  if (counting_) return;
  counting_ = true;
  StartRoutine(CountDown());
}

Routine Magnet::CountDown() {
  for (;;) {
    co_await WaitForSeconds(1);
    time -= 1;
    // From 20, time reaches 0 after 20 waits and -1 after 21, so the 21st is the earliest end, and
    // a coin being pulled delays it.
    if (time < 0 && !startMagnet) {
      counting_ = false;
      // A magnet that has since been replaced must not switch off its successor.
      if (instance == this) GameData::hasMagnet = false;
      // The held magnet hangs under the hero's hand: its parent is the item.
      gameObject()->SetActive(false);
      co_return;
    }
  }
}
