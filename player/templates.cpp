// The hero's templates: the hero himself ("Prefabs/Player/Tamso") and the
// level's touch controls ("Prefabs/UI/Controls").
#include "player/templates.h"

#include "core/CloundMap.h"
#include "core/Layers.h"
#include "core/MapHidden.h"
#include "frontend/HudParts.h"
#include "frontend/UiFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/HoldButton.h"
#include "player/BtnAction.h"
#include "player/CheckGround.h"
#include "player/FunctionItem.h"
#include "player/HeroFigure.h"
#include "player/PlayerDie.h"
#include "player/TamsoControllMove.h"
#include "player/TamsoControls.h"
#include "player/TamsoPlayerController.h"
#include "player/TamsoAction.h"
#include "player/TestControllEditor.h"
#include "player/UseItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/GameData.h"
#include "player/CoinTest.h"
#include "player/Boomerang.h"
#include "player/Bullet.h"
#include "player/BulletExa.h"
#include "player/ItemMoveUp.h"
#include "player/Magnet.h"
#include "player/Mush.h"
#include "player/PlayerAnim.h"
#include "player/StarCollect.h"
#include "world/templates.h"

using namespace engine;

namespace {

// The hero's physical values. With the world's gravity (0, -9.81) and this
// scale, a full jump (10 units/s for 0.35 s, then a free rise) tops out a
// little over five units up: three blocks clear with room to spare.
constexpr float HERO_GRAVITY_SCALE = 3;
constexpr float HERO_MASS = 1;
// Grip comes from the foot alone; the body box next to it has none.
constexpr float HERO_FOOT_FRICTION = 0.4f;
constexpr float HERO_BODY_FRICTION = 0;  // no sticking to walls in a jump
constexpr Vec3 HERO_SCALE{1, 1, 1};

// The hero's colliders (local units). The round foot carries him: its bottom
// is 0.35 below his position, inside the small ground probe's 0.4.
constexpr Vec2 HEAD_SIZE{0.5f, 0.1f}, HEAD_OFFSET{0, 0.32f};
// Spans -0.2 to 0.3 in height, so it ends 0.15 above the foot's lowest point and the round foot
// touches the floor first.
constexpr Vec2 BODY_SIZE{0.56f, 0.5f}, BODY_OFFSET{0, 0.05f};
constexpr float FOOT_RADIUS = 0.2f;
// The foot's lowest point is -0.15 - 0.2 = -0.35. FEET_Y repeats that value, so a change to the
// radius or this offset must be carried over, or the figure floats or sinks.
constexpr Vec2 FOOT_OFFSET{0, -0.15f};
constexpr float FEET_Y = -0.35f;         // where the figure stands
constexpr Vec2 FOOT_TRIGGER_SIZE{0.3f, 0.1f};
// Reaches from -0.38 to -0.28, that is 0.03 below the foot, so it can touch an enemy's top before
// the foot rests on it.
constexpr float FOOT_TRIGGER_Y = -0.33f;
// Half the small sprite's height of 0.8, which puts the drawing's lower edge on the figure's
// origin.
constexpr float DRAWING_CENTRE = 0.4f;   // the small drawing's centre above the feet

// The layers the ground probe stands on: the ground, platforms and blocks.
constexpr int GROUND_MASK = (1 << Layers::MAP) | (1 << Layers::PLATFORM) | (1 << Layers::BLOCK);

// Builds the colliders and pictures first, then the components that refer to them. The children
// are numbered by creation order, so one created in between would shift the numbers of those after
// it.
void BuildHero(GameObject& root) {
  root.tag = Tags::PLAYER;
  root.layer = Layers::HERO;
  root.transform()->SetLocalScale(HERO_SCALE);

  auto* body = root.AddComponent<RigidBody>();
  body->gravityScale = HERO_GRAVITY_SCALE;
  body->mass = HERO_MASS;
  // Without this the hero would tip over and roll on his round foot.
  body->constraints = RigidbodyConstraints::FreezeRotation;

  auto* head = root.AddComponent<BoxCollider>(HEAD_SIZE);
  head->offset = HEAD_OFFSET;
  // Reports what the head touches without stopping the hero there; the solid parts are the foot
  // and the body box.
  head->isTrigger = true;
  auto* foot = root.AddComponent<CircleCollider>(FOOT_RADIUS);
  foot->offset = FOOT_OFFSET;
  foot->material.friction = HERO_FOOT_FRICTION;
  auto* bodyBox = root.AddComponent<BoxCollider>(BODY_SIZE);  // the last solid box: the body box
  bodyBox->offset = BODY_OFFSET;
  bodyBox->material.friction = HERO_BODY_FRICTION;

  // Child 0: the shield's picture.
  GameObject* shield = GameObject::Create("ShieldImage", root.transform());
  shield->AddComponent<SpriteRenderer>("shield_bubble")->SetSortingLayerName("Effect");
  shield->SetActive(false);

  // Child 1: the figure, standing on the feet so it grows upward.
  GameObject* figure = GameObject::Create("Figure", root.transform());
  // The origin of the figure lies at the soles, so scaling it leaves the feet on the ground.
  figure->transform()->SetLocalPosition({0, FEET_Y, 0});
  GameObject* drawing = GameObject::Create("Body", figure->transform());
  drawing->transform()->SetLocalPosition({0, DRAWING_CENTRE, 0});
  auto* sprite = drawing->AddComponent<SpriteRenderer>("tamso_small_idle");
  sprite->SetSortingLayerName("Player");
  auto* anim = figure->AddComponent<Animator>(HeroAnimatorController());
  anim->renderer = sprite;
  // Has to match the start of the names that RegisterHero gives the sprites. The renderer begins
  // with the idle picture of the same set.
  anim->spritePrefix = "tamso_small_";
  auto* look = figure->AddComponent<HeroFigure>();
  look->anim = anim;
  look->sprite = drawing->transform();

  // Child 2: the swim bubbles.
  GameObject* bubbles = GameObject::Create("Bubbles", root.transform());
  bubbles->SetActive(false);

  auto* hero = root.AddComponent<TamsoPlayerController>();
  // The same mask goes to the hopping bullets, so hero and bullets agree on what counts as ground.
  hero->lmPlatform = GROUND_MASK;
  hero->tamso = figure;
  hero->meshBodyPlayer = sprite;
  hero->ShieldImage = shield;
  hero->ps_ = bubbles;
  hero->circle2D = foot;
  // The body box's own material, and the grip it gets on a tilting platform.
  hero->pmCurmaterial = bodyBox->material;
  hero->pmStayMotor = PhysicsMaterial{1, 0};

  auto* items = root.AddComponent<FunctionItem>();
  items->player = hero;
  items->box = head;
  items->boxCollison = bodyBox;
  // The two components point at each other: the hero reaches his items here, and UseItem goes
  // through this field to apply the mushroom or flower.
  hero->item = items;

  auto* die = root.AddComponent<PlayerDie>();
  // All three colliders are passed on, so the death component can reach the head, body and foot
  // without searching.
  die->boxHeadPlayer = head;
  die->boxBody = bodyBox;
  die->boxFoot = foot;
  hero->playerDie = die;

  // Child 3: the foot trigger that stomps tile-map enemies, narrower than the
  // body so a side touch never reaches it.
  GameObject* foot3 = GameObject::Create("CheckGround", root.transform());
  foot3->layer = Layers::HERO;
  foot3->transform()->SetLocalPosition({0, FOOT_TRIGGER_Y, 0});
  // A trigger, so the part that hangs below the foot does not lift the hero off the ground.
  foot3->AddComponent<BoxCollider>(FOOT_TRIGGER_SIZE)->isTrigger = true;
  foot3->AddComponent<CheckGround>();
  hero->footTrigger = foot3;

  hero->gCoin = Resources::LoadTemplate(COIN_TEMPLATE);
  hero->brokenBlock = Resources::LoadTemplate(BROKEN_BLOCK_TEMPLATE);
  hero->gMush = Resources::LoadTemplate(MUSH_TEMPLATE);
  hero->gBomb = Resources::LoadTemplate(FLOWER_TEMPLATE);
  hero->gStar = Resources::LoadTemplate(SHIELD_STAR_TEMPLATE);
  hero->gDiamond = Resources::LoadTemplate(DIAMOND_TEMPLATE);

  // The position in objectToPool equals the skin number, so the templates must be pushed in
  // ascending order from 0.
  for (int skin = 0; skin < BULLET_SKINS; ++skin)
    hero->objectToPool.push_back(Resources::LoadTemplate(BULLET_TEMPLATE + std::to_string(skin)));
  GameObject* muzzle = GameObject::Create("ShootPos", root.transform());
  // As a child of the root it mirrors with him: when Flip makes the x scale negative, the muzzle
  // moves from 0.35 on one side to 0.35 on the other.
  muzzle->transform()->SetLocalPosition({0.35f, 0.1f, 0});
  hero->ShootPos = muzzle->transform();

  // Belongs on the root, beside the controller and the rigid body, because it finds both with
  // GetComponent on its own object.
  root.AddComponent<TestControllEditor>();
  root.AddComponent<TamsoAction>();
  root.AddComponent<PlayerAnim>()->handPlayer = figure->transform();
  root.AddComponent<MapHidden>();
  root.AddComponent<CloundMap>();
}

// --- the touch controls --------------------------------------------------------

constexpr Vec2 BUTTON_SIZE{120, 120};

// Describes one touch button. The position counts from the anchor, where {0, 0} is the lower left
// corner and {1, 0} the lower right, so buttons on the right have a negative x.
struct ControlButton {
  const char* name;
  const char* art;
  Vec2 anchor;
  Vec2 position;
};

// A round control with its pressed image on top (hidden until held).
GameObject* AddControl(GameObject& layer, const ControlButton& c, Ref<GameObject>& pressedOut) {
  // The art key gives both picture names: "left" becomes "ui_control_left" and, for the overlay,
  // "ui_control_left_pressed".
  Image* img = ui::AddImage(layer, c.name, ui::Place::At(c.anchor, c.position, BUTTON_SIZE),
                            std::string("ui_control_") + c.art);
  GameObject* button = img->gameObject();
  button->tag = Tags::BUTTON_CONTROL;
  Image* pressed = ui::AddImage(*button, "Pressed", ui::Place::Fill(), std::string("ui_control_") + c.art + "_pressed");
  // The overlay covers the whole button; as a raycast target it would take the touch away from the
  // button beneath.
  pressed->raycastTarget = false;
  pressed->gameObject()->SetActive(false);
  // Handed out so the controls component can switch the overlay without looking it up by name.
  pressedOut = pressed->gameObject();
  return button;
}

// Creates the five movement and action buttons and the three item buttons. The former report
// presses and releases to the one TamsoControls on the root; the latter act through their own
// UseItem.
void BuildControls(GameObject& root) {
  ui::MakeCanvas(root, 15);
  auto* controls = root.AddComponent<TamsoControls>();
  GameObject* layer = ui::Node(root, "Controls", ui::Place::Fill());

  // Left and right side by side with down below between them; jump in the
  // right corner with shoot beside it.
  const ControlButton left{"ButtonLeft", "left", {0, 0}, {90, 170}};
  // 160 from the left button, so with a width of 120 a gap of 40 remains. Down sits at x 170,
  // midway between 90 and 250.
  const ControlButton right{"ButtonRight", "right", {0, 0}, {250, 170}};
  const ControlButton down{"ButtonDown", "down", {0, 0}, {170, 70}};
  const ControlButton jump{"ButtonJump", "jump", {1, 0}, {-90, 110}};
  // 150 from jump, which leaves 30 between the two.
  const ControlButton shoot{"ButtonShoot", "shoot", {1, 0}, {-240, 80}};

  // Wires one direction button: it stores the component and the overlay in the controls, then
  // forwards the touches. The references are used during the call; the listeners keep copies, as
  // they run long after this function has returned.
  auto hold = [&](const ControlButton& c, TamsoControllMove::TypeControll type, Ref<TamsoControllMove>& out,
                  Ref<GameObject>& pressed) {
    GameObject* b = AddControl(*layer, c, pressed);
    auto* move = b->AddComponent<TamsoControllMove>();
    move->type = type;
    out = move;
    auto* hb = b->AddComponent<HoldButton>();
    // Whatever is neither left nor right counts as down, so a new direction needs its own case
    // here.
    TamsoControls::Button which = type == TamsoControllMove::left    ? TamsoControls::Button::Left
                                  : type == TamsoControllMove::right ? TamsoControls::Button::Right
                                                                     : TamsoControls::Button::Down;
    // The listeners test this Ref, so a touch after the controls are gone does nothing.
    Ref<TamsoControls> owner(controls);
    hb->onDown.AddListener([owner, which] { if (owner) owner->Press(which); });
    hb->onUp.AddListener([owner, which] { if (owner) owner->Release(which); });
  };
  hold(left, TamsoControllMove::left, controls->left, controls->imgLeft);
  hold(right, TamsoControllMove::right, controls->right, controls->imgRight);
  hold(down, TamsoControllMove::down, controls->down, controls->imgDown);

  auto action = [&](const ControlButton& c, bool isJump, Ref<BtnAction>& out, Ref<GameObject>& pressed,
                    TamsoControls::Button which) {
    GameObject* b = AddControl(*layer, c, pressed);
    auto* act = b->AddComponent<BtnAction>();
    act->isJump = isJump;
    // A button is one or the other, so a single argument settles both flags.
    act->isShoot = !isJump;
    out = act;
    auto* hb = b->AddComponent<HoldButton>();
    Ref<TamsoControls> owner(controls);
    hb->onDown.AddListener([owner, which] { if (owner) owner->Press(which); });
    hb->onUp.AddListener([owner, which] { if (owner) owner->Release(which); });
  };
  action(jump, true, controls->jump, controls->imgJump, TamsoControls::Button::Jump);
  action(shoot, false, controls->shoot, controls->imgShoot, TamsoControls::Button::Shoot);

  // The item buttons under the pause button: mushroom, fire flower, shield.
  struct ItemButton {
    const char* name;
    const char* art;
    int id;
    const char* item;
    Vec2 position;
  };
  // Placed from the upper right corner leftwards in steps of 110, which leaves 20 between pictures
  // 90 wide.
  const ItemButton items[] = {{"BtnUseMush", "mushroom", UseItem::MUSH, "power", {-80, -150}},
                              {"BtnUseBomb", "fire_flower", UseItem::BOMB, "bomb", {-190, -150}},
                              {"BtnUseShield", "star", UseItem::SHIELD, "shield", {-300, -150}}};
  for (const ItemButton& it : items) {
    const Vec2 size{90, 90};
    // The item's picture greyed, filled in colour as far as the button is stocked.
    Image* back = ui::AddImage(*layer, it.name, ui::Place::At({1, 1}, it.position, size), it.art,
                               Color{0.35f, 0.35f, 0.35f, 0.8f});
    GameObject* b = back->gameObject();
    // UseItem::OnEnable reads id and draws into the text and images. Run on a half-built button,
    // it would use the default id and find nothing to draw into.
    b->SetActive(false);  // woken with its parts wired
    Image* fill = ui::AddImage(*b, "Fill", ui::Place::Fill(), it.art);
    // Shows the colour picture in part over the grey one: UseItem sets 0.5 after one of two videos
    // and 1 when stocked.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Vertical;
    // The Button sits on the grey picture behind, so the fill and the badge must let touches
    // through.
    fill->raycastTarget = false;
    Image* ads = ui::AddImage(*b, "Ads", ui::Place::At({1, 1}, {-10, -10}, {36, 36}), "ui_button");
    ads->raycastTarget = false;
    // Off at first; UseItem::Badge turns it on when the stock is empty.
    ads->gameObject()->SetActive(false);
    Text* count = ui::AddText(*b, "Count", ui::Place::At({0.5f, 0}, {0, 12}, {80, 30}), "0", 24);
    auto* use = b->AddComponent<UseItem>();
    use->id = it.id;
    use->item = it.item;
    use->totalWatch = 2;
    use->imgFill = fill;
    use->btnAds = ads->gameObject();
    use->txtCount = count;
    Ref<UseItem> u(use);
    auto* button = b->AddComponent<Button>();
    // Both captures are copies, because the loop variable refers to a local array that no longer
    // exists when the click comes.
    button->onClick.AddListener([u, id = it.id] {
      if (!u) return;
      if (id == UseItem::MUSH) u->UseMush();
      else if (id == UseItem::BOMB) u->UseBomb();
      else u->UseShield();
    });
    if (it.id == UseItem::SHIELD) {
      // The HUD times this pulse when it shows the bought shield.
      b->AddComponent<Animator>(ShieldButtonAnimator());
      b->AddComponent<AnimatorPulse>();
    }
    // Activated last, with everything wired. The shield appears only if one was bought; UseShield
    // clears that flag and hides the button again.
    b->SetActive(it.id != UseItem::SHIELD || GameData::buyShield);
  }
}


// --- pickups ---------------------------------------------------------------------

SpriteRenderer* ItemSprite(GameObject& g, const char* name) {
  auto* sr = g.AddComponent<SpriteRenderer>(name);
  sr->SetSortingLayerName("Effect");
  return sr;
}

// Sets the layer as well as the collider, so an object passed here needs no separate layer
// assignment.
BoxCollider* ItemTrigger(GameObject& g, Vec2 size) {
  g.layer = Layers::ITEM;
  auto* box = g.AddComponent<BoxCollider>(size);
  box->isTrigger = true;
  return box;
}

void BuildCoin(GameObject& root) {
  root.tag = Tags::COIN;
  ItemSprite(root, "coin");
  // The same size as the coin's drawing, so the touch area matches what the player sees.
  ItemTrigger(root, {0.6f, 0.8f});
  root.AddComponent<CoinTest>();
  GameObject* sparkle = GameObject::Create("sparkle", root.transform());
  // Reuses the shield star's picture, at half scale and partly transparent: 0.9 * 0.5 = 0.45 units
  // wide.
  ItemSprite(*sparkle, "star")->color.a = 0.6f;
  sparkle->transform()->SetLocalScale({0.5f, 0.5f, 1});
  sparkle->SetActive(false);
}

void BuildLevelStar(GameObject& root) {
  ItemSprite(root, "level_star");
  ItemTrigger(root, {0.9f, 0.9f});
  // The picture is on the root itself, so the component is given its own object.
  root.AddComponent<StarCollect>()->starImg = &root;
}

// An item that rises out of its block and bobs: the root is what moves, the
// child is what the hero touches.
GameObject* RisingItem(GameObject& root, const char* childName, const char* sprite, Vec2 size) {
  root.layer = Layers::ITEM;
  root.AddComponent<RigidBody>()->bodyType = BodyType::Kinematic;  // a moving trigger
  GameObject* c = GameObject::Create(childName, root.transform());
  ItemSprite(*c, sprite);
  ItemTrigger(*c, size);
  c->AddComponent<ItemMoveUp>();
  // The child is returned so that callers can tag it: the hero's contact is with the child's
  // collider and not with the root.
  return c;
}

void BuildFlower(GameObject& root) { RisingItem(root, "BombAnimation", "fire_flower", {0.8f, 0.8f}); }

void BuildShieldStar(GameObject& root) { RisingItem(root, "ShieldStar", "star", {0.8f, 0.8f})->tag = Tags::STAR; }

void BuildDiamond(GameObject& root) {
  GameObject* c = RisingItem(root, "diamond", "diamond", {0.6f, 0.6f});
  c->tag = Tags::DIAMOND;
  c->GetComponent<BoxCollider>()->SetEnabled(false);  // armed 0.5 s after it appears
}

void BuildMagnet(GameObject& root) {
  // The component stays on the root while the tag goes to the child, which is the part that gets
  // touched.
  root.AddComponent<Magnet>();
  RisingItem(root, "magnet", "magnet", {0.7f, 0.7f})->tag = Tags::MAGNET;
}

// Unlike the other items it does not use RisingItem: the picture and the body share the root,
// because the mushroom also walks.
void BuildMush(GameObject& root) {
  root.layer = Layers::ITEM;
  ItemSprite(root, "mushroom");
  auto* body = root.AddComponent<RigidBody>();
  body->bodyType = BodyType::Kinematic;
  // A round body would otherwise roll, and its picture with it.
  body->constraints = RigidbodyConstraints::FreezeRotation;
  auto* circle = root.AddComponent<CircleCollider>(0.4f);
  circle->isTrigger = true;
  circle->material.friction = 0;
  // A touch of the hero is a trigger contact, whether it rises or walks.
  GameObject* pickup = GameObject::Create("pickup", root.transform());
  pickup->layer = Layers::ITEM;
  pickup->AddComponent<CircleCollider>(0.45f)->isTrigger = true;
  // A marker at the lower edge of the 0.4 circle, level with the ground the mushroom walks on.
  GameObject::Create("mushground", root.transform())->transform()->SetLocalPosition({0, -0.4f, 0});
  auto* mush = root.AddComponent<Mush>();
  // The same three layers as GROUND_MASK; a new kind of ground has to be added in both places.
  mush->layerMap = (1 << Layers::MAP) | (1 << Layers::PLATFORM) | (1 << Layers::BLOCK);
}

// --- bullets, by skin: 0, 3 and 4 hop along the ground, 1 flies straight in
// pairs, 2 is the boomerang ----------------------------------------------------

// Each skin flies with its own sprite, "bullet_skin_<n>".
void BulletBody(GameObject& root, bool gravity, int skin) {
  root.tag = Tags::BULLET;
  root.layer = Layers::BULLET;
  auto* rb = root.AddComponent<RigidBody>();
  // Dynamic bullets fall at twice the world's gravity. Kinematic ones ignore it, so their own
  // component has to move them.
  rb->bodyType = gravity ? BodyType::Dynamic : BodyType::Kinematic;
  rb->gravityScale = gravity ? 2 : 0;
  rb->constraints = RigidbodyConstraints::FreezeRotation;
  // The temporary string lives until the end of this statement, so the pointer is valid throughout
  // the call.
  ItemSprite(root, ("bullet_skin_" + std::to_string(skin)).c_str());
}

void BuildHoppingBullet(GameObject& root, int skin) {
  BulletBody(root, true, skin);
  // Solid and not a trigger, so the bullet lands on the ground; without friction the contact does
  // not brake it.
  auto* c = root.AddComponent<CircleCollider>(0.18f);
  c->material.friction = 0;
  auto* b = root.AddComponent<BulletBomb>();
  b->lmMap = GROUND_MASK;
}

void BuildStraightBullet(GameObject& root) {
  BulletBody(root, false, 1);
  // A trigger, so it registers hits without being pushed off its line.
  root.AddComponent<CircleCollider>(0.18f)->isTrigger = true;
  auto* b = root.AddComponent<BulletExa>();
  b->id = 1;
  b->Sprite = root.transform();
}

void BuildBoomerang(GameObject& root) {
  BulletBody(root, false, 2);
  root.AddComponent<CircleCollider>(0.22f)->isTrigger = true;
  auto* b = root.AddComponent<Boomerang>();
  // Uses the constant from Bullet, so code that compares ids with it recognises the boomerang.
  b->id = Bullet::BOOMERANG_ID;
  b->speed = 8;
  b->boomerang = root.transform();
}

// The lambda is called on the spot during static initialization; the bool exists just to give that
// call a place at namespace scope.
const bool registered = [] {
  // Skins 0, 3 and 4 share one builder, and the lambda supplies the number that picks the sprite.
  // A further skin needs a line here, a sprite "bullet_skin_<n>" and a higher BULLET_SKINS, since
  // BuildHero loads every number below it.
  Resources::RegisterTemplate(BULLET_TEMPLATE + std::string("0"), [](GameObject& g) { BuildHoppingBullet(g, 0); });
  Resources::RegisterTemplate(BULLET_TEMPLATE + std::string("1"), BuildStraightBullet);
  Resources::RegisterTemplate(BULLET_TEMPLATE + std::string("2"), BuildBoomerang);
  Resources::RegisterTemplate(BULLET_TEMPLATE + std::string("3"), [](GameObject& g) { BuildHoppingBullet(g, 3); });
  Resources::RegisterTemplate(BULLET_TEMPLATE + std::string("4"), [](GameObject& g) { BuildHoppingBullet(g, 4); });
  Resources::RegisterTemplate(COIN_TEMPLATE, BuildCoin);
  Resources::RegisterTemplate(LEVEL_STAR_TEMPLATE, BuildLevelStar);
  Resources::RegisterTemplate(MUSH_TEMPLATE, BuildMush);
  Resources::RegisterTemplate(FLOWER_TEMPLATE, BuildFlower);
  Resources::RegisterTemplate(SHIELD_STAR_TEMPLATE, BuildShieldStar);
  Resources::RegisterTemplate(DIAMOND_TEMPLATE, BuildDiamond);
  Resources::RegisterTemplate(MAGNET_TEMPLATE, BuildMagnet);
  // BuildHero loads the coin, item and bullet templates by name when it runs, not here, so its
  // place in this list does not matter.
  Resources::RegisterTemplate(HERO_TEMPLATE, BuildHero);
  Resources::RegisterTemplate(CONTROLS_TEMPLATE, BuildControls);
  return true;
}();

}  // namespace
