/*
 * Counts which parents receive OnTransformChildrenChanged when a child is reordered, moved or
 * switched on and off. Each case applies one change to a fresh Family and compares the counters
 * straight away, without running a frame, so the notices must arrive during the change itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using engine::testing::TestWorld;

namespace {

struct ChildWatcher : Behaviour {
  // Has to be set right after AddComponent, because the callback dereferences it unchecked.
  int* calls = nullptr;
  void OnTransformChildrenChanged() override { ++*calls; }
};

// Member order matters: the world must exist before the objects are created in it, and parent
// before the children that take its transform.
struct Family {
  TestWorld world;
  GameObject* parent = GameObject::Create("parent");
  GameObject* other = GameObject::Create("other");
  GameObject* a = GameObject::Create("a", parent->transform());
  GameObject* b = GameObject::Create("b", parent->transform());
  int parentCalls = 0, otherCalls = 0, childCalls = 0;
  Family() {
    // The watchers are attached after a and b have joined parent, so building the family leaves
    // the counters at 0.
    parent->AddComponent<ChildWatcher>()->calls = &parentCalls;
    other->AddComponent<ChildWatcher>()->calls = &otherCalls;
    a->AddComponent<ChildWatcher>()->calls = &childCalls;
  }
};

struct ChangeCase {
  const char* name;
  std::function<void(Family&)> change;
  int parentCalls, otherCalls;
};
// GoogleTest finds this by argument lookup and prints the case name on failure instead of raw
// bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class ChildrenChanged : public ::testing::TestWithParam<ChangeCase> {};

}  // namespace

TEST_P(ChildrenChanged, TheParentsHearOfIt) {
  const ChangeCase& c = GetParam();
  Family f;
  c.change(f);
  EXPECT_EQ(f.parentCalls, c.parentCalls);
  EXPECT_EQ(f.otherCalls, c.otherCalls);
  EXPECT_EQ(f.childCalls, 0);  // a child is not told of its own move
}

// The two numbers are the expected calls for parent, then other. Reparent tells both the old and
// the new parent, while an object adopted from the top level has only one parent to tell. Requests
// that change nothing count 0.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChildrenChanged,
    ::testing::Values(
        ChangeCase{"SetSiblingIndex", [](Family& f) { f.b->transform()->SetSiblingIndex(0); }, 1, 0},
        ChangeCase{"SetAsLastSibling", [](Family& f) { f.a->transform()->SetAsLastSibling(); }, 1, 0},
        ChangeCase{"Reparent", [](Family& f) { f.a->transform()->SetParent(f.other->transform()); }, 1, 1},
        ChangeCase{"Adopt", [](Family& f) { GameObject::Create("c")->transform()->SetParent(f.parent->transform()); },
                   1, 0},
        ChangeCase{"DeactivateThenActivate",
                   [](Family& f) {
                     // Each switch is a change of its own for the parent, hence 2 calls.
                     f.a->SetActive(false);
                     f.a->SetActive(true);
                   },
                   2, 0},
        ChangeCase{"ActivateWhatIsActive", [](Family& f) { f.b->SetActive(true); }, 0, 0},
        ChangeCase{"SameParentAgain", [](Family& f) { f.a->transform()->SetParent(f.parent->transform()); }, 0, 0}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });
