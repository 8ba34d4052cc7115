// Level building: enemy markers into enemies (names, boss numbers, the fire
// shooter, chains), bad markers skipped alone, block groups, a missing level.
#include <gtest/gtest.h>

#include <string>

#include "core/GameData.h"
#include "core/Layers.h"
#include "level/LevelStart.h"
#include "level/LoadBonusBlocks.h"
#include "level/LoadLevelObject.h"
#include "level/LoadTiledEnemy.h"
#include "core/MapLevel.h"
#include "level/MapObject.h"
#include "level/MapObjectActive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "world/BonusBlock.h"
#include "world/DestroyableBlock.h"
#include "world/DestroyableBlockParent.h"
#include "world/ThreeChain.h"

using namespace engine;

namespace {

// A template that leaves its own path on the object it builds, so a test can
// see which template an enemy came from.
class BuiltFrom : public Behaviour {
 public:
  // Written by the template's build function right after the component is added, and read back by
  // FromPath. It stays empty if nobody sets it.
  std::string path;
};

// Registers a template whose build function runs only later, when a marker asks for it, so path
// and withChain are captured by value. The chain speed 40 differs from the 60 and -60 the chain
// test expects elsewhere, so a chain that was replaced or altered would show.
void RegisterEnemy(const std::string& name, bool withChain = false) {
  std::string path = std::string(LoadTiledEnemy::ENEMY_PREFIX) + name;
  Resources::RegisterTemplate(path, [path, withChain](GameObject& root) {
    root.AddComponent<BuiltFrom>()->path = path;
    if (withChain) root.AddComponent<ThreeChain>()->speed = 40;
  });
}

// Runs once during static initialisation, before the first test. "boss-1" is there because -5 % 4
// is -1 in C++. There is no "boss3" and no "goomba": ABadMarkerIsSkippedAloneAndTheGroupGoesOn
// relies on both being unknown, so registering either would break it.
const bool templatesRegistered = [] {
  for (const char* n : {"turtle", "skeleton", "boss0", "boss1", "boss2", "boss-1", "shoot_fire", "chain3"})
    RegisterEnemy(n);
  RegisterEnemy("chain3_fixed", true);
  return true;
}();

// The log counters and GameData are static and outlive a test, so the fixture resets what its
// tests count or switch, while the scene itself comes fresh with each fixture object.
class LevelBuildingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    (void)templatesRegistered;
    // Tests compare the error count with exact numbers such as 0 and 3, so errors left by an
    // earlier test must not be in it.
    Log::ResetCounters();
    GameData::shootFireHasRespawn = false;
  }
  // The fire shooter test ends with this flag set to true, which would otherwise reach tests
  // outside this fixture.
  void TearDown() override { GameData::shootFireHasRespawn = false; }

  // Makes the parent without a loader on it. Each test adds the loader itself, because some call
  // BuildMarker by hand and one needs all markers in place before the loader starts.
  GameObject* Group() {
    GameObject* g = GameObject::Create("enemies");
    return g;
  }
  // The marker is made a child of the group, which is how a loader that starts by itself finds it.
  // The health text is passed on untouched, so a test can hand in a boss number, nothing, or
  // nonsense.
  GameObject* Marker(GameObject* group, const std::string& type, const std::string& health, Vec3 at = {5, -2.5f, 0}) {
    GameObject* m = GameObject::Create("marker", group->transform());
    m->transform()->SetPosition(at);
    auto* data = m->AddComponent<MapObject>();
    data->mapObjType = type;
    data->mapObjHealth = health;
    return m;
  }

  // GoogleTest builds a new fixture for each test, so this exists before SetUp runs and goes away
  // after TearDown.
  engine::testing::TestWorld world;
};

// Gives an empty string for a null object or one without BuiltFrom, so a wrong build fails the
// comparison in the test instead of crashing it.
std::string FromPath(GameObject* made) {
  auto* b = made ? made->GetComponent<BuiltFrom>() : nullptr;
  return b ? b->path : std::string();
}

}  // namespace

// Calls BuildMarker directly and steps no frame, so the loader's own start does not build the same
// markers as well.
TEST_F(LevelBuildingTest, MarkerNamesPickTheirTemplate) {
  struct Case {
    const char* type;
    const char* health;
    const char* templateName;  // under Prefabs/Enemies/
  } cases[] = {
      {" turtle ", "", "turtle"},    // trimmed without a boss number
      {"skeleton", "6", "boss2"},    // 6 mod 4
      {"skeleton", "", "skeleton"},  // no boss number: the skeleton itself
      {"skeleton", "-5", "boss-1"},  // the remainder keeps the sign
      {"skeleton", "8", "boss0"},
      {"turtle", "3", "turtle"},     // a boss number only matters for skeletons
  };
  GameObject* group = Group();
  auto* loader = group->AddComponent<LoadTiledEnemy>();
  for (const Case& c : cases) {
    // The quotes make the blanks in " turtle " and an empty boss number visible in a failure
    // message.
    SCOPED_TRACE(std::string("'") + c.type + "' + '" + c.health + "'");
    GameObject* marker = Marker(group, c.type, c.health, {7, -2.5f, 0.25f});
    GameObject* made = loader->BuildMarker(*marker);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(FromPath(made), std::string(LoadTiledEnemy::ENEMY_PREFIX) + c.templateName);
    EXPECT_EQ(made->name, c.type);  // named after the marker, blanks and all
    // The marker sits under the group but the enemy has no parent, so putting the marker away does
    // not take the enemy with it.
    EXPECT_EQ(made->transform()->parent(), nullptr);
    Vec3 at = made->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 7);
    EXPECT_FLOAT_EQ(at.y, -2.5f);
    EXPECT_FLOAT_EQ(at.z, 0.25f);
    auto* active = made->GetComponent<MapObjectActive>();
    ASSERT_NE(active, nullptr);
    EXPECT_TRUE(active->isEnemy);
    EXPECT_TRUE(active->isActive);
    EXPECT_FALSE(marker->activeSelf());
  }
  // Checked once after the loop: the count began at zero in SetUp, so an error from any of the six
  // markers fails here.
  EXPECT_EQ(Log::ErrorCount(), 0) << Log::LastError();
}

// With the flag off the shooter stands at its marker, x 40. With it on, only x changes: hero x 20
// - 6.5 = 13.5, while y and z still come from the marker.
TEST_F(LevelBuildingTest, FireShooterMetBeforeComesBackBehindTheHero) {
  GameObject* hero = GameObject::Create("hero");
  // The loader is handed no hero, so one has to stand tagged in the scene before the second marker
  // is built.
  hero->tag = Tags::PLAYER;
  hero->transform()->SetPosition({20, -2, 0});
  GameObject* group = Group();
  auto* loader = group->AddComponent<LoadTiledEnemy>();
  for (bool respawn : {false, true}) {
    GameData::shootFireHasRespawn = respawn;
    GameObject* made = loader->BuildMarker(*Marker(group, "shoot_fire", "", {40, -1, 0.5f}));
    ASSERT_NE(made, nullptr);
    Vec3 at = made->transform()->position();
    EXPECT_FLOAT_EQ(at.x, respawn ? 13.5f : 40) << respawn;
    EXPECT_FLOAT_EQ(at.y, -1);
    EXPECT_FLOAT_EQ(at.z, 0.5f);
  }
}

// The plain chain3 template has no chain, so the loader must add one and choose its speed.
// chain3_fixed brings its own at 40, which has to survive without a second one beside it.
TEST_F(LevelBuildingTest, ChainMarkersGetAChainTurningByTheirBossNumber) {
  struct Case {
    const char* type;
    const char* health;
    float speed;  // of the one chain on the enemy
  } cases[] = {
      {"chain3", "", 60},
      {"chain3", "1", -60},       // a boss number turns it the other way
      {"chain3_fixed", "", 40},   // the template's own chain stays as it is
      {"chain3_fixed", "1", 40},
  };
  GameObject* group = Group();
  auto* loader = group->AddComponent<LoadTiledEnemy>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " '" + c.health + "'");
    GameObject* made = loader->BuildMarker(*Marker(group, c.type, c.health));
    ASSERT_NE(made, nullptr);
    // Fetches all chains rather than the first, so a surplus one is noticed. The size check also
    // guards the chains[0] below.
    auto chains = made->GetComponents<ThreeChain>();
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_FLOAT_EQ(chains[0]->speed, c.speed);
  }
}

TEST_F(LevelBuildingTest, ABadMarkerIsSkippedAloneAndTheGroupGoesOn) {
  struct Case {
    const char* type;
    const char* health;
    bool built;
  } cases[] = {
      {"turtle", "", true},
      {"goomba", "", false},     // no such template
      {"skeleton", "x2", false}, // boss number is not a whole number
      {"skeleton", "3", false},  // boss3 has no template
      {"turtle", "", true},      // the markers after the bad ones still build
  };
  GameObject* group = Group();
  std::vector<GameObject*> markers;
  for (const Case& c : cases) markers.push_back(Marker(group, c.type, c.health));
  // Added after the markers, since the group builds from the children it has when it starts.
  group->AddComponent<LoadTiledEnemy>();
  world.StepFrame();  // the group builds when it starts

  int built = 0;
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_FALSE(markers[i]->activeSelf()) << i;  // every marker is put away
    // Comes to 2 here, the first and the last turtle, so the last one proves that the loop inside
    // the loader ran on past three failures.
    built += cases[i].built ? 1 : 0;
  }
  // Each registered enemy template adds BuiltFrom and nothing else does, so this counts exactly
  // the enemies built in this world.
  auto enemies = FindObjectsOfType<BuiltFrom>();
  EXPECT_EQ(static_cast<int>(enemies.size()), built);
  // One error for each bad marker. "3" is a valid number, but 3 % 4 = 3 asks for boss3, so it
  // fails at the template and not at the number.
  EXPECT_EQ(Log::ErrorCount(), 3);
}

// For this kind of group the marker's type text holds the sprite index and its health text the
// bonus. The start state, sprite "start" and index 1, matches no successful case, so an untouched
// block can be told from a changed one.
TEST_F(LevelBuildingTest, DestroyableBlocksTakeTheirSpriteByIndex) {
  struct Case {
    const char* index;
    const char* bonus;
    const char* sprite;  // shown afterwards
    int indexAfter;
    bool reported;
  } cases[] = {
      {"2", "", "c", 2, false},
      {"0", "coin", "a", 0, false},
      {"3", "", "start", 1, true},    // outside the list: the sprite stays
      {"-1", "", "start", 1, true},
      {"two", "", "start", 1, true},  // not a number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // The error count is checked per case, so it has to start at zero each round.
    Log::ResetCounters();
    GameObject* group = GameObject::Create("bricks");
    auto* blocks = group->AddComponent<LoadBonusBlocks>();
    blocks->objType = LoadBonusBlocks::DESTROYABLE;
    GameObject* marker = GameObject::Create("brick", group->transform());
    auto* parent = marker->AddComponent<DestroyableBlockParent>();
    parent->mySpr = {"a", "b", "c"};
    parent->index_ = 1;
    auto* sr = marker->AddComponent<SpriteRenderer>("start");
    auto* data = marker->AddComponent<MapObject>();
    data->mapObjType = c.index;
    data->mapObjHealth = c.bonus;
    // The block is a child of the marker and must exist before SetUpBlock, which writes its bonus
    // and hit count.
    auto* block = GameObject::Create("block", marker->transform())->AddComponent<DestroyableBlock>();

    EXPECT_EQ(blocks->SetUpBlock(*marker), !c.reported);
    EXPECT_EQ(sr->sprite(), c.sprite);
    EXPECT_EQ(parent->index_, c.indexAfter);
    EXPECT_EQ(Log::ErrorCount(), c.reported ? 1 : 0);
    // The three reported cases have no bonus either, so they pass here too: a bad index still
    // leaves a block that can be destroyed.
    if (std::string(c.bonus).empty()) {
      EXPECT_TRUE(block->isCanDestroy);
    } else {
      EXPECT_FALSE(block->isCanDestroy);
      EXPECT_EQ(block->bonusType, c.bonus);
      // Any count from 3 to 5 passes, both ends included, so the test does not depend on which one
      // was chosen.
      EXPECT_GE(block->totalHit, 3);
      EXPECT_LE(block->totalHit, 5);
    }
  }
}

TEST_F(LevelBuildingTest, HiddenBlocksAreTriggersAndBonusBlocksSolid) {
  for (auto kind : {LoadBonusBlocks::BONUS, LoadBonusBlocks::HIDDEN}) {
    GameObject* group = GameObject::Create("blocks");
    GameObject* marker = GameObject::Create("block", group->transform());
    GameObject* blockObj = GameObject::Create("BonusBlock", marker->transform());
    auto* box = blockObj->AddComponent<BoxCollider>(Vec2(1, 1));
    auto* block = blockObj->AddComponent<BonusBlock>();
    block->isHiddenBlock = kind == LoadBonusBlocks::BONUS;  // the opposite, to see it change
    // The kind is set after the component is added but before the frame is stepped, because the
    // group sets up its blocks when it starts.
    group->AddComponent<LoadBonusBlocks>()->objType = kind;
    world.StepFrame();
    bool hidden = kind == LoadBonusBlocks::HIDDEN;
    EXPECT_EQ(block->isHiddenBlock, hidden);
    // A trigger reports contact without blocking, which is why only the hidden kind has it.
    EXPECT_EQ(box->isTrigger, hidden);
  }
}

TEST_F(LevelBuildingTest, AMissingLevelIsReportedOnceByPath) {
  struct Case {
    int level;
    bool noel;
    const char* path;
  } cases[] = {{999, false, "LevelObject/Level999"}, {0, false, "LevelObject/Level0"}, {77, true, "NoelLevel/Level77"}};
  for (const Case& c : cases) {
    Log::ResetCounters();
    // The loader works as soon as it is added, with no frame stepped, so the level number and the
    // folder choice must be set before AddComponent.
    GameData::level = c.level;
    GameData::isNoel = c.noel;
    GameObject* holder = GameObject::Create("LoadLevel");
    auto* loader = holder->AddComponent<LoadLevelObject>();
    EXPECT_FALSE(loader->loaded) << c.path;
    EXPECT_EQ(Log::ErrorCount(), 1) << c.path;
    EXPECT_NE(Log::LastError().find(c.path), std::string::npos) << Log::LastError();
  }
  // SetUp does not reset these two, so the test puts them back itself.
  GameData::isNoel = false;
  GameData::level = 0;
}

TEST_F(LevelBuildingTest, TheFirstLevelLoadsUnderItsParentWithTheHeroOnItsStart) {
  GameObject* hero = GameObject::Create("hero");
  hero->tag = Tags::PLAYER;
  GameObject* posMap = GameObject::Create("posMap");
  GameData::level = 1;
  GameData::isNoel = false;
  // Starts from a value other than MAP_SPRING, so the check below shows that loading the level
  // wrote it.
  GameData::typeMap = 0;
  GameObject* holder = GameObject::Create("LoadLevel", nullptr);
  // An active holder would load the level inside AddComponent, before posMap could be set.
  // Switched off first, it loads only at SetActive(true), when the parent is known and the hero
  // already stands in the scene.
  holder->SetActive(false);
  auto* loader = holder->AddComponent<LoadLevelObject>();
  loader->posMap = posMap->transform();
  holder->SetActive(true);
  ASSERT_TRUE(loader->loaded) << Log::LastError();
  // Exactly one child means the level was built once; the check also guards GetChild(0).
  ASSERT_EQ(posMap->transform()->childCount(), 1);
  GameObject* root = posMap->transform()->GetChild(0)->gameObject();
  EXPECT_NE(root->GetComponent<MapLevel>(), nullptr);
  EXPECT_EQ(GameData::typeMap, MapLevel::MAP_SPRING);
  EXPECT_EQ(GameData::typeUnderMap, MapLevel::HIDDEN_MAP);  // its hidden room beyond the castle
  std::optional<Vec3> start = LevelStart::Position();
  ASSERT_TRUE(start);
  // Compared with the start marker instead of fixed numbers, so moving the start in the level file
  // does not break the test.
  EXPECT_FLOAT_EQ(hero->transform()->position().x, start->x);
  EXPECT_FLOAT_EQ(hero->transform()->position().y, start->y);
  GameData::level = 0;
}
