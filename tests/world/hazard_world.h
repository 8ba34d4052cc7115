#pragma once
// The hero's small level with a main camera over him and the event log caught,
// for the hazards' tests: hazards come from their templates, placed relative
// to the standing hero.
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "player/EventLog.h"
#include "tests/player/event_lines.h"
#include "tests/player/hero_test_world.h"
#include "world/templates_hazards.h"

namespace hazardtest {

struct HazardWorld : herotest::HeroWorld {
  std::vector<std::string> lines;

  explicit HazardWorld(bool big = false, bool fire = false) : HeroWorld(big, fire) {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    cam->transform()->SetPosition({pos().x, 0, -10});
    EventLog::SetSink([this](const std::string& l) { lines.push_back(WithoutFrame(l)); });
    EnableEventLog(true);
  }
  ~HazardWorld() override {
    EnableEventLog(false);
    EventLog::SetSink({});
  }

  // A hazard of a kind, `offset` from the hero's standing place.
  engine::GameObject* Place(const std::string& kind, engine::Vec3 offset) {
    auto t = engine::Resources::LoadTemplate(std::string(HAZARD_PREFIX) + kind);
    EXPECT_NE(t, nullptr) << kind;
    return t ? engine::Instantiate(t, pos() + offset) : nullptr;
  }

  // The death lines logged so far.
  std::vector<std::string> Deaths() const {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      if (l.rfind("event hero_die", 0) == 0) out.push_back(l);
    return out;
  }
};

}  // namespace hazardtest
