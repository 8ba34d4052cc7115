// An enter callback that ends its own contact (a stomp, a pickup, a one-hit
// hazard): each party's last word of that pair is its exit, or nothing at all
// for a party that never heard the enter; never an enter after an exit.
#include <functional>
#include <ostream>
#include <utility>

#include "tests/engine/physics/physics_test_world.h"

namespace physics_test {
namespace {

enum class Ending { DisableCollider, Deactivate, Destroy, LayerOff };

struct EndingCase {
  const char* name;
  Ending ending;
  bool trigger;      // a box falling into a trigger floor, or onto a solid one
  bool actorFirst;   // the acting party is the pair's first (its callbacks run first)
};

// Records its contact callbacks into a list the test owns (a destroyed
// party's components are gone by the time it reads them) and, when told, ends
// the contact on its first enter by acting on the other party.
struct Recorder : Behaviour {
  std::vector<std::string>* out = nullptr;
  std::function<void(GameObject* other)> act;
  void Add(const char* what, GameObject* other, bool enter) {
    out->push_back(std::string(what) + ":" + other->name);
    if (enter && act) std::exchange(act, nullptr)(other);
  }
  void OnCollisionEnter(const Collision& c) override { Add("CollisionEnter", c.gameObject, true); }
  void OnCollisionStay(const Collision& c) override { Add("CollisionStay", c.gameObject, false); }
  void OnCollisionExit(const Collision& c) override { Add("CollisionExit", c.gameObject, false); }
  void OnTriggerEnter(Collider* c) override { Add("TriggerEnter", c->gameObject(), true); }
  void OnTriggerStay(Collider* c) override { Add("TriggerStay", c->gameObject(), false); }
  void OnTriggerExit(Collider* c) override { Add("TriggerExit", c->gameObject(), false); }
};

class ContactEndingInEnter : public PhysicsTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(ContactEndingInEnter, EachPartysLastWordIsTheTruth) {
  const EndingCase& ec = GetParam();
  // Creation order decides which party's callbacks run first.
  GameObject* floor = nullptr;
  GameObject* box = nullptr;
  auto makeFloor = [&] {
    floor = Make("floor", {0, -0.5f});
    Box(floor, {40, 1}, ec.trigger);
  };
  auto makeBox = [&] {
    box = Make("box", {0, 0.6f});
    box->layer = 9;
    Body(box, BodyType::Dynamic);
    Box(box);
  };
  if (ec.actorFirst) {
    makeFloor();
    makeBox();
  } else {
    makeBox();
    makeFloor();
  }
  std::vector<std::string> actorHeard, targetHeard;
  auto* actor = floor->AddComponent<Recorder>();
  actor->out = &actorHeard;
  box->AddComponent<Recorder>()->out = &targetHeard;
  actor->act = [ending = ec.ending](GameObject* other) {
    switch (ending) {
      case Ending::DisableCollider: other->GetComponent<Collider>()->SetEnabled(false); break;
      case Ending::Deactivate: other->SetActive(false); break;
      case Ending::Destroy: Destroy(other); break;
      case Ending::LayerOff: Physics::SetLayerCollision(0, 9, false); break;
    }
  };
  Steps(30);

  const std::string kind = ec.trigger ? "Trigger" : "Collision";
  const std::vector<std::string> enterExit{kind + "Enter:box", kind + "Exit:box"};
  EXPECT_EQ(actorHeard, enterExit);
  std::vector<std::string> heard;
  if (!ec.actorFirst) {
    // The box heard the enter before the floor acted; it hears the exit
    // unless its own object was the one taken out of play.
    heard.push_back(kind + "Enter:floor");
    if (ec.ending == Ending::DisableCollider || ec.ending == Ending::LayerOff) heard.push_back(kind + "Exit:floor");
  }
  EXPECT_EQ(targetHeard, heard);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

std::string Describe(const EndingCase& c) {
  return std::string(c.name) + (c.trigger ? "_Trigger" : "_Solid") + (c.actorFirst ? "_FirstActs" : "_SecondActs");
}
void PrintTo(const EndingCase& c, std::ostream* os) { *os << Describe(c); }

std::vector<EndingCase> Cases() {
  const std::pair<const char*, Ending> endings[] = {{"DisableCollider", Ending::DisableCollider},
                                                    {"Deactivate", Ending::Deactivate},
                                                    {"Destroy", Ending::Destroy},
                                                    {"LayerOff", Ending::LayerOff}};
  std::vector<EndingCase> out;
  for (auto [name, ending] : endings)
    for (bool trigger : {true, false})
      for (bool actorFirst : {true, false}) out.push_back({name, ending, trigger, actorFirst});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Endings, ContactEndingInEnter, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return Describe(info.param); });

}  // namespace
}  // namespace physics_test
