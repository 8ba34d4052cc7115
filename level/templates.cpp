// What level files can name: marker kinds, group components and the fields
// that custom properties set. Level files build through LevelBuilder.
#include <string>

#include "world/CheckPoint.h"
#include "art/GameArt.h"
#include "core/Layers.h"
#include "level/LevelBuilder.h"
#include "level/LevelObjectRegistry.h"
#include "level/LevelReport.h"
#include "level/LevelStart.h"
#include "world/LimitPosX.h"
#include "level/LoadBonusBlocks.h"
#include "level/LoadRevivalPos.h"
#include "level/LoadTiledEnemy.h"
#include "level/MapObject.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "world/BonusBlock.h"
#include "world/DestroyableBlock.h"
#include "world/DestroyableBlockParent.h"
#include "world/ThreeChain.h"
#include "world/templates.h"
#include "player/templates.h"

using namespace engine;
using Kind = LevelObjectRegistry::FieldKind;
using Result = LevelObjectRegistry::FieldResult;

namespace {

// The offset is local, so the piece follows its marker; the default puts it on the parent's
// origin.
GameObject* Child(GameObject& parent, const std::string& name, Vec3 local = {}) {
  GameObject* g = GameObject::Create(name, parent.transform());
  g->transform()->SetLocalPosition(local);
  return g;
}

// The order settles overlaps within one sorting layer: the flag's 1 draws over the pole's 0, and
// the castle's -1 lies behind both.
SpriteRenderer* Sprite(GameObject& g, const std::string& sprite, const char* sortingLayer, int order = 0) {
  auto* sr = g.AddComponent<SpriteRenderer>(sprite);
  sr->SetSortingLayerName(sortingLayer);
  sr->sortingOrder = order;
  return sr;
}

// Size of a rectangle object in units, or the fallback for a point.
Vec2 SizeOr(const LevelObjectContext& ctx, Vec2 fallback) {
  // Both sides must be positive. A rectangle with one zero side takes the whole fallback, never a
  // mix of the two sizes.
  Vec2 s = ctx.object.WorldSize(ctx.map);
  return (s.x > 0 && s.y > 0) ? s : fallback;
}

void BuildBlock(GameObject& marker, const LevelObjectContext& ctx) {
  // The group decides what the marker becomes, so the marker must already hang under it, and the
  // group's objType must be set before its blocks are built.
  GameObject* group = marker.transform()->parent()->gameObject();
  auto* blocks = group->GetComponent<LoadBonusBlocks>();
  if (!blocks) {
    ctx.report.Error(ctx.where, "a block marker belongs in a LoadBonusBlocks group");
    return;
  }
  const std::string suffix = TileThemeSuffix(ctx.theme);
  if (blocks->objType == LoadBonusBlocks::DESTROYABLE) {
    BuildBrick(marker, suffix);
    // Gives the mapObjType and mapObjHealth properties a component to land in; question blocks
    // take their content from the "bonus" property instead.
    marker.AddComponent<MapObject>();
    return;
  }
  // Every objType other than DESTROYABLE ends up here; HIDDEN differs only in the last argument.
  BuildQuestionBlock(marker, suffix, blocks->objType == LoadBonusBlocks::HIDDEN);
}

// The flag pole: its foot stands on the marker. Segments up the pole are
// named by the bonus they pay; the top pays most.
void BuildFinish(GameObject& g, const LevelObjectContext&) {
  g.tag = Tags::FINISH;
  Sprite(*Child(g, "pole"), "flag_pole", "Default");
  Sprite(*Child(g, "flag", {0.15f, 7.4f, 0}), "flag", "Default", 1);
  const char* scores[] = {"100", "400", "800", "2000", "5000"};
  for (int i = 0; i < 5; ++i) {
    // The centres step by 1.5, the same as the box height, so neighbouring segments meet without a
    // gap or overlap: "100" sits at 0.8, "400" at 2.3 and "5000" at 6.8. Change the step and the
    // height together.
    GameObject* seg = Child(g, scores[i], {0, 0.8f + i * 1.5f, 0});
    seg->tag = Tags::BONUS;
    seg->layer = Layers::BONUS;
    seg->AddComponent<BoxCollider>(Vec2(0.3f, 1.5f));
  }
  Child(g, "posGroundFinish")->tag = Tags::POS_GROUND_FINISH;
}

// The castle: its foot stands on the marker; the door is the level's end.
void BuildCastle(GameObject& g, const LevelObjectContext&) {
  Sprite(g, "castle", "Default", -1);
  // Raised by half the box's height of 2, so the trigger reaches from the castle's foot to 2 units
  // above it.
  GameObject* door = Child(g, "castle_finish", {0, 1, 0});
  door->layer = Layers::TRIGGER;
  auto* box = door->AddComponent<BoxCollider>(Vec2(1, 2));
  box->isTrigger = true;
}

// The value is always true; what matters is its initialiser, which performs the registrations
// during static initialisation. The names below are the spellings level files must use, so
// renaming one breaks the levels that contain it.
const bool registered = [] {
  LevelBuilder::RegisterProvider();

  LevelObjectRegistry::RegisterGroup("LoadTiledEnemy", [](GameObject& g) { g.AddComponent<LoadTiledEnemy>(); });
  LevelObjectRegistry::RegisterGroup("LoadBonusBlocks", [](GameObject& g) { g.AddComponent<LoadBonusBlocks>(); });
  LevelObjectRegistry::RegisterGroup("LoadRevivalPos", [](GameObject& g) { g.AddComponent<LoadRevivalPos>(); });

  // A misplaced marker is reported but still gets its MapObject. It stays a plain marker, since it
  // is LoadTiledEnemy on the parent that turns its children into enemies.
  LevelObjectRegistry::RegisterType("enemy", [](GameObject& g, const LevelObjectContext& ctx) {
    if (!g.transform()->parent()->gameObject()->GetComponent<LoadTiledEnemy>())
      ctx.report.Error(ctx.where, "an enemy marker belongs in a LoadTiledEnemy group");
    g.AddComponent<MapObject>();
  });
  LevelObjectRegistry::RegisterType("limit", [](GameObject& g, const LevelObjectContext&) {
    g.AddComponent<LimitPosX>();
  });
  LevelObjectRegistry::RegisterType("start", [](GameObject& g, const LevelObjectContext&) {
    g.AddComponent<LevelStart>();
  });
  // Adds no component: LoadRevivalPos reads the positions of its children, so only the marker's
  // place and parent count.
  LevelObjectRegistry::RegisterType("revive", [](GameObject& g, const LevelObjectContext& ctx) {
    if (!g.transform()->parent()->gameObject()->GetComponent<LoadRevivalPos>())
      ctx.report.Error(ctx.where, "a revive marker belongs in a LoadRevivalPos group");
  });
  LevelObjectRegistry::RegisterType("checkpoint", [](GameObject& g, const LevelObjectContext& ctx) {
    g.layer = Layers::TRIGGER;
    // A checkpoint drawn as a point gets a trigger 1 wide and 3 high; a drawn rectangle sets its
    // own size.
    auto* box = g.AddComponent<BoxCollider>(SizeOr(ctx, Vec2(1, 3)));
    box->isTrigger = true;
    g.AddComponent<CheckPoint>();
  });
  LevelObjectRegistry::RegisterType("block", BuildBlock);
  LevelObjectRegistry::RegisterAlias("coin", COIN_TEMPLATE);
  LevelObjectRegistry::RegisterAlias("levelStar", LEVEL_STAR_TEMPLATE);
  LevelObjectRegistry::RegisterType("finish", BuildFinish);
  LevelObjectRegistry::RegisterType("castle", BuildCastle);

  // Both stay plain text here. For enemies the check that mapObjHealth is a whole number comes
  // later, in LoadTiledEnemy::ResolveName.
  LevelObjectRegistry::Fields<MapObject>("MapObject")
      .Text("mapObjType", &MapObject::mapObjType)
      .Text("mapObjHealth", &MapObject::mapObjHealth);
  LevelObjectRegistry::Fields<LimitPosX>("LimitPosX").Bool("isMax", &LimitPosX::isMax);
  LevelObjectRegistry::Fields<LoadBonusBlocks>("LoadBonusBlocks")
      .Custom("objType", Kind::Int, [](LoadBonusBlocks& c, const TiledProperty& p) {
        auto v = LevelObjectRegistry::IntValue(p);
        // The range test comes before the cast, so a missing or out-of-range number is refused and
        // objType keeps its earlier value.
        if (!v || *v < LoadBonusBlocks::BONUS || *v > LoadBonusBlocks::DESTROYABLE) return false;
        c.objType = static_cast<LoadBonusBlocks::OBJECT_TYPE>(*v);
        return true;
      });
  LevelObjectRegistry::Fields<ThreeChain>("ThreeChain").Float("speed", &ThreeChain::speed);
  // A question block's bonus by name ("mush", "coin", "star", "diamond", "baloon", "magnet").
  LevelObjectRegistry::RegisterField("bonus", Kind::Text, [](GameObject& g, const TiledProperty& p) {
    // The argument true lets the search find a block on an inactive child as well. NotHere means
    // there is no block to set, while BadValue means a block was found but the name matches no
    // bonus.
    BonusBlock* b = g.GetComponentInChildren<BonusBlock>(true);
    if (!b) return Result::NotHere;
    const std::string v = p.ToText();
    // Walks the enum by number, so none must stay the first and magnet the last of an unbroken
    // run; a bonus added after magnet would not be found by name. The comparison is exact,
    // including case.
    for (int t = BonusBlock::none; t <= BonusBlock::magnet; ++t)
      if (v == BonusBlock::Name(BonusBlock::bonusType(t))) {
        b->type = BonusBlock::bonusType(t);
        return Result::Set;
      }
    return Result::BadValue;
  });
  LevelObjectRegistry::RegisterField("tag", Kind::Text, [](GameObject& g, const TiledProperty& p) {
    // An unknown tag is refused before the assignment, so the object keeps the one it had.
    if (!Tags::IsKnown(p.ToText())) return Result::BadValue;
    g.tag = p.ToText();
    return Result::Set;
  });
  LevelObjectRegistry::RegisterField("layer", Kind::Text, [](GameObject& g, const TiledProperty& p) {
    // A negative result marks an unknown name; layer 0 is a valid answer and passes.
    int n = Layers::NameToLayer(p.ToText());
    if (n < 0) return Result::BadValue;
    g.layer = n;
    return Result::Set;
  });
  return true;
}();

}  // namespace
