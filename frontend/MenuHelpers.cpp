/*
 * Runs a set of independent menu widgets from the engine's start, enable, update, disable and
 * destroy callbacks. The timed ones wait inside routines and look their target up again through a
 * Ref after each wait. The pager shares one offset between dragging and gliding: a drag writes it
 * directly, a release only picks the page index, and Update then moves the offset toward that page
 * and lays the row out again.
 */
#include "frontend/MenuHelpers.h"

#include <algorithm>
#include <cmath>

#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "events/christmas/DataLevelNoel.h"
#include "frontend/UIMainMenuController.h"

using namespace engine;

// ---------------------------------------------------------------- Notify

void Notify::Start() {
  SceneSingleton::Set(this, instance, "Notify");
  if (GameObject* g = objNotiDaily.get()) g->SetActive(!GameData::GetIsDailyRewardReceiveNow());
  // The bound is inclusive: a count of 5 still shows the badge, 6 hides it.
  if (GameObject* g = objNotiFreeGift.get()) g->SetActive(GameData::GetFreeGiftReceiveOut() <= FREE_GIFT_BADGE_VIDEOS);
}

void Notify::Update() {
  // A badge only ever goes during the scene.
  if (GameObject* g = objNotiDaily.get(); g && g->activeSelf() && GameData::GetIsDailyRewardReceiveNow())
    g->SetActive(false);
  if (GameObject* g = objNotiFreeGift.get();
      g && g->activeSelf() && GameData::GetFreeGiftReceiveOut() > FREE_GIFT_BADGE_VIDEOS)
    g->SetActive(false);
}

void Notify::OnDestroy() { SceneSingleton::Clear(this, instance); }

// ---------------------------------------------------------------- ComingSoon

void ComingSoon::ShowComingsoon() {
  Log::Error("unlocked level " + std::to_string(GameData::GetLevelUnlock()));
  UIMainMenuController* host = UIMainMenuController::instance;
  if (!host || GameData::GetLevelUnlock() <= DataLevelNoel::levelUpdate) return;
  GameObject* panel = host->panelComingSoon.get();
  if (!panel) return;
  panel->SetActive(true);
  StartRoutine(HideLater(panel));
}

Routine ComingSoon::HideLater(GameObject* panel) {
  // Held as a Ref across the wait, so a panel destroyed within the 3 s reads as null.
  Ref<GameObject> p(panel);
  co_await WaitForSeconds{3};
  if (GameObject* g = p.get()) g->SetActive(false);
}

// ---------------------------------------------------------------- processing dots

void AnimTextProcessing::OnEnable() {
  count = 0;
  if (Text* t = txtProcess.get()) t->text = strProcess + " ";
  StartRoutine(Dots());
}

Routine AnimTextProcessing::Dots() {
  for (;;) {
    co_await WaitForSeconds{0.5f};
    Text* t = txtProcess.get();
    if (!t) co_return;
    // The text steps through 0 to 4 dots and back to 0, five states of 0.5 s, so one round takes
    // 2.5 s.
    if (count >= 4) {
      count = 0;
      t->text = strProcess + " ";
    } else {
      ++count;
      t->text += strDot;
    }
  }
}

// ---------------------------------------------------------------- ClearContent

void ClearContent::OnDisable() {
  for (Transform* child : transform()->children()) Destroy(child->gameObject());
}

// ---------------------------------------------------------------- swipe pager

void ScrollViewScript::Start() { Layout(); }

void ScrollViewScript::Layout() {
  for (size_t i = 0; i < pages.size(); ++i) {
    Transform* t = pages[i].get();
    if (!t) continue;
    // With a width of 1280 and an offset of -1280, page 1 lands at x 0 and page 0 at -1280.
    if (auto* rl = t->gameObject()->GetComponent<RectLayout>())
      rl->anchoredPosition = {float(i) * pageWidth + offset_, rl->anchoredPosition.y};
  }
  for (size_t i = 0; i < indicators.size(); ++i)
    if (GameObject* g = indicators[i].get())
      if (auto* text = g->GetComponent<Text>()) text->color.a = int(i) == current ? 1.0f : 0.4f;
}

void ScrollViewScript::BeginDrag(float x) {
  dragging_ = true;
  dragStart_ = x;
  // Taken from the live offset, so a drag begun in mid-glide continues from there without a jump.
  dragOffset_ = offset_;
}

void ScrollViewScript::Drag(float x) {
  if (dragging_) offset_ = dragOffset_ + (x - dragStart_);
  Layout();
}

void ScrollViewScript::EndDrag(float x) {
  if (!dragging_) return;
  dragging_ = false;
  const float moved = x - dragStart_;
  const int last = std::max(0, int(pages.size()) - 1);
  // One page per release, however long the drag; with a threshold of 100, -101 moves on and -100
  // stays.
  if (moved < -minDistanceToScroll) current = std::min(current + 1, last);
  else if (moved > minDistanceToScroll) current = std::max(current - 1, 0);
}

void ScrollViewScript::Update() {
  if (dragging_) return;
  const float target = -float(current) * pageWidth;
  offset_ += (target - offset_) * 0.1f;
  // A tenth of the remaining way never quite arrives, so the last 0.01 is snapped.
  if (std::fabs(target - offset_) < 0.01f) offset_ = target;
  Layout();
}
