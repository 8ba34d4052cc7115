// Finding components and objects: by type (subclasses too) on the object, in
// children in child order, in parents; by tag, name and path; children by
// index; sibling order; kept-alive objects across scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/testing/EngineReset.h"

using namespace engine;

namespace {
// Empty types that exist for type lookups. Dog and Cat share the base Animal, so asking for Animal
// must match both, while Stone stands apart and supplies the misses.
struct Animal : Behaviour {};
struct Dog : Animal {};
struct Cat : Animal {};
struct Stone : Behaviour {};

void Step(int frames = 1) {
  for (int i = 0; i < frames; ++i) World::Current().Frame(1 / 60.f);
}

// root
//   a (Dog)
//     a1 (Cat)
//   b (Cat, inactive)
//   c (Dog)
class Lookups : public ::testing::Test {
 protected:
  // Builds the tree drawn above afresh for each test. The Cat on b is added before b is switched
  // off and is not kept in a member; tests that need it fetch it from b.
  void SetUp() override {
    engine::testing::ResetEngine();
    root = GameObject::Create("root");
    a = GameObject::Create("a", root->transform());
    dogA = a->AddComponent<Dog>();
    a1 = GameObject::Create("a1", a->transform());
    catA1 = a1->AddComponent<Cat>();
    b = GameObject::Create("b", root->transform());
    b->AddComponent<Cat>();
    b->SetActive(false);
    c = GameObject::Create("c", root->transform());
    dogC = c->AddComponent<Dog>();
  }
  // Plain pointers into the current world. Where a test expects an object to have been removed, it
  // asks a Ref instead of following one of these.
  GameObject *root, *a, *a1, *b, *c;
  Dog *dogA, *dogC;
  Cat* catA1;
};

// A base type finds the Dog, but asking for a sibling type gives null. With a Cat added to the
// same object, the plural form lists both in the order they were added.
TEST_F(Lookups, ByTypeMatchesSubclasses) {
  EXPECT_EQ(a->GetComponent<Animal>(), dogA);
  EXPECT_EQ(a->GetComponent<Cat>(), nullptr);
  auto* cat = a->AddComponent<Cat>();
  EXPECT_EQ(a->GetComponents<Animal>(), (std::vector<Animal*>{dogA, cat}));
  EXPECT_EQ(a->GetComponent<Stone>(), nullptr);
}

TEST_F(Lookups, InChildrenDepthFirstInChildOrder) {
  EXPECT_EQ(root->GetComponentInChildren<Animal>(), dogA);
  EXPECT_EQ(root->GetComponentInChildren<Cat>(), catA1);
  // Depth first: a1 lies below a, so its Cat comes before the Dog on c. The inactive b is skipped.
  EXPECT_EQ(root->GetComponentsInChildren<Animal>(), (std::vector<Animal*>{dogA, catA1, dogC}));
  // The argument true lets inactive objects in, which raises the count from three to four. b takes
  // index 2, its place among the siblings.
  std::vector<Animal*> all = root->GetComponentsInChildren<Animal>(true);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[2], b->GetComponent<Cat>());  // the inactive one, in its place
  EXPECT_EQ(a->GetComponentInChildren<Dog>(), dogA);  // the object itself first
}

// The search begins at the object itself, so asking a1 for an Animal gives its own Cat and not the
// Dog one level up. The Stone is found two levels up once root has one.
TEST_F(Lookups, InParentsFromTheObjectUp) {
  EXPECT_EQ(a1->GetComponentInParent<Dog>(), dogA);
  EXPECT_EQ(a1->GetComponentInParent<Animal>(), catA1);
  EXPECT_EQ(a1->GetComponentInParent<Stone>(), nullptr);
  root->AddComponent<Stone>();
  EXPECT_NE(catA1->GetComponentInParent<Stone>(), nullptr);
}

// The order goes from a, b, c to c, a, b, and after the move to index 99 to c, b, a. The search
// for a Dog changes its answer from dogA to dogC with it. Indices outside 0 to 2 give null.
TEST_F(Lookups, SiblingIndexChangesChildOrder) {
  EXPECT_EQ(c->transform()->GetSiblingIndex(), 2);
  c->transform()->SetAsFirstSibling();
  EXPECT_EQ(root->transform()->GetChild(0), c->transform());
  EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
  EXPECT_EQ(root->GetComponentInChildren<Dog>(), dogC);
  a->transform()->SetSiblingIndex(99);  // clamped to the end
  EXPECT_EQ(root->transform()->GetChild(2), a->transform());
  EXPECT_EQ(root->transform()->GetChild(3), nullptr);
  EXPECT_EQ(root->transform()->GetChild(-1), nullptr);
  EXPECT_EQ(root->transform()->childCount(), 3);
}

// A bare name matches at any depth, as a1 shows, while a name with slashes is walked from a root
// object. Searching from a transform takes paths relative to it, which is why "a/a1" works there
// and fails globally.
TEST_F(Lookups, ByNameAndPath) {
  EXPECT_EQ(GameObject::Find("a1"), a1);
  EXPECT_EQ(GameObject::Find("root/a/a1"), a1);
  EXPECT_EQ(GameObject::Find("root/c"), c);
  EXPECT_EQ(GameObject::Find("b"), nullptr);       // inactive
  EXPECT_EQ(GameObject::Find("root/b"), nullptr);  // inactive
  EXPECT_EQ(GameObject::Find("root/x"), nullptr);
  EXPECT_EQ(GameObject::Find("a/a1"), nullptr);  // paths start at a root
  EXPECT_EQ(root->transform()->Find("a/a1"), a1->transform());
  EXPECT_EQ(root->transform()->Find("b"), b->transform());  // below a transform, inactive ones too
  EXPECT_EQ(a->transform()->Find("a1/none"), nullptr);
}

TEST_F(Lookups, ByTagAndByType) {
  a->tag = "Player";
  c->tag = "Player";
  // b carries the tag too but is inactive, so the lists below hold a and c alone.
  b->tag = "Player";
  EXPECT_EQ(GameObject::FindWithTag("Player"), a);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{a, c}));
  EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
  EXPECT_TRUE(root->CompareTag("Untagged"));
  EXPECT_EQ(FindObjectOfType<Cat>(), catA1);
  // Three active ones, dogA, catA1 and dogC; the Cat on b makes the fourth when inactive ones are
  // asked for.
  EXPECT_EQ(FindObjectsOfType<Animal>().size(), 3u);
  EXPECT_EQ(FindObjectsOfType<Animal>(true).size(), 4u);
}

// Lookups leave marked things out straight away, before the frame that removes them, and a1 is
// hidden along with its parent a. Destroying dogC takes the component and leaves c in place, so
// after the frame root has the two children b and c.
TEST_F(Lookups, DestroyedOnesAreNotFound) {
  Destroy(a);
  EXPECT_EQ(GameObject::Find("a1"), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Dog>(), dogC);
  Destroy(dogC);
  EXPECT_EQ(c->GetComponent<Dog>(), nullptr);
  Step();
  EXPECT_EQ(root->transform()->childCount(), 2);
  EXPECT_EQ(root->transform()->GetChild(0), b->transform());
}

TEST_F(Lookups, KeptAliveObjectsSurviveSceneLoads) {
  SceneManager::Register("LookupScene", [] { GameObject::Create("fresh"); });
  GameObject* kept = GameObject::Create("kept");
  GameObject* keptChild = GameObject::Create("keptChild", kept->transform());
  DontDestroyOnLoad(kept);
  DontDestroyOnLoad(a1);  // a child: kept as a root of its own
  // These outlive the scene change and tell which objects are gone without touching the objects
  // themselves.
  Ref<GameObject> rootRef(root), keptRef(kept), childRef(keptChild), a1Ref(a1);
  // The load is carried out by the Step that follows, not by this call.
  SceneManager::LoadScene("LookupScene");
  Step();
  EXPECT_FALSE(rootRef);
  EXPECT_TRUE(keptRef);
  EXPECT_TRUE(childRef);
  ASSERT_TRUE(a1Ref);
  EXPECT_EQ(a1->transform()->parent(), nullptr);
  EXPECT_NE(GameObject::Find("fresh"), nullptr);
  // The second load replaces the "fresh" object of the first instead of adding another, so the
  // final count is four and not five.
  SceneManager::LoadScene("LookupScene");
  Step();
  EXPECT_TRUE(keptRef);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 4u);  // kept, keptChild, a1, fresh
}

}  // namespace
