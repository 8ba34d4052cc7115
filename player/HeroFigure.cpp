/*
 * Builds the hero's shared animator controller and keeps his drawings matched to his power. The
 * controller is a priority list of any-state transitions driven by parameters that other code
 * sets. Separately, Refresh reads the power flags from GameData each late update, then picks the
 * sprite prefix and a scale that cancels the taller drawings.
 */
#include "player/HeroFigure.h"

#include "core/GameData.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"

using namespace engine;

namespace {

// The big and fire drawings are this much taller than the small one.
constexpr float BIG_DRAWING = 1.08f / 0.8f;

AnimatorCondition If(const char* p) { return {AnimatorConditionMode::If, p, 0}; }
AnimatorCondition IfNot(const char* p) { return {AnimatorConditionMode::IfNot, p, 0}; }

}  // namespace

std::shared_ptr<const AnimatorController> HeroAnimatorController() {
  // Built on the first call and then shared; it is const because every caller gets the same
  // object.
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("speed", AnimatorParameterType::Float);
    for (const char* b : {"hasSitdown", "hasjump", "hasSwim", "withball", "hasjumpwball", "eatMush", "die", "shoot"})
      c->AddParameter(b, AnimatorParameterType::Bool);

    c->AddState("idle", {{"idle"}, 1, true});
    c->AddState("run", {{"run1", "run2", "run3"}, 0.3f, true});
    c->AddState("jump", {{"jump"}, 1, true});
    c->AddState("sit", {{"sit"}, 1, true});
    c->AddState("swim", {{"swim1", "swim2"}, 0.5f, true});
    c->AddState("eatMush", {{"idle", "jump", "idle"}, 0.6f, false, {{0.6f, "ResumeGame"}}});
    c->AddState("dieNormal", {{"die"}, 1, false});
    c->defaultState = "idle";

    // One rule for every state: its own flag set, every stronger one clear.
    std::vector<AnimatorCondition> clear;
    // The copy of clear holds the flags ruled out so far, so the order of the add calls is the
    // priority. With both "die" and "hasjump" set, the jump rule fails on its IfNot("die") and
    // only dieNormal matches.
    auto add = [&](const char* to, std::vector<AnimatorCondition> own) {
      std::vector<AnimatorCondition> conds = clear;
      conds.insert(conds.end(), own.begin(), own.end());
      c->AddAnyStateTransition(to, conds);
    };
    add("dieNormal", {If("die")});
    clear.push_back(IfNot("die"));
    add("eatMush", {If("eatMush")});
    clear.push_back(IfNot("eatMush"));
    add("swim", {If("hasSwim")});
    clear.push_back(IfNot("hasSwim"));
    add("sit", {If("hasSitdown")});
    clear.push_back(IfNot("hasSitdown"));
    add("jump", {If("hasjump")});
    // A second transition gives an "or": conditions within one transition must all hold, so either
    // jump flag needs its own.
    add("jump", {If("hasjumpwball")});
    clear.push_back(IfNot("hasjump"));
    clear.push_back(IfNot("hasjumpwball"));
    add("run", {{AnimatorConditionMode::Greater, "speed", 0.5f}});
    add("idle", {{AnimatorConditionMode::Less, "speed", 0.5f}});
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

void HeroFigure::LateUpdate() { Refresh(); }

void HeroFigure::Refresh() {
  const bool fire = GameData::playerCanShoot;
  // Fire counts as big even when the mushroom flag is clear.
  const bool big = GameData::playerHasMush || fire;
  if (Animator* a = anim.get()) a->spritePrefix = fire ? "tamso_fire_" : big ? "tamso_big_" : "tamso_small_";
  if (Transform* s = sprite.get()) {
    // 0.8 / 1.08 is about 0.74, which shrinks the taller drawing to the small one's height; growth
    // then comes from the parent figure's scale.
    float k = big ? 1.0f / BIG_DRAWING : 1.0f;
    if (s->localScale().x != k) s->SetLocalScale({k, k, 1});
  }
}
