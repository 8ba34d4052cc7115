/*
 * Builds the shop panel and the separate all-bullets offer from code and connects their buttons.
 * BuildShopPanel makes the frame, totals and tabs, then has one helper fill each of three pages
 * that share the same area. Purchases go from a button to PanelShopControl or to the control on
 * the card itself, while UIShopController switches the pages. The card returned as allBulletsCard
 * can be passed on to BuildAllBulletsPack. Both panels are switched off before any component is
 * added and come back hidden, so the caller decides when they open.
 */
#include "frontend/ShopPanel.h"

#include <string>

#include "engine/core/Object.h"
#include "frontend/AllBulletsPack.h"
#include "frontend/PanelShopControl.h"
#include "frontend/ShowPriceShop.h"
#include "frontend/SkinShop.h"
#include "frontend/UIMainMenuController.h"
#include "frontend/UiFactory.h"

using namespace engine;

namespace shop {

namespace {

const Color INK = Color::FromBytes(60, 50, 80);
const Color CARD = Color::FromBytes(255, 226, 178, 200);

// The position in this table is the skin id: BuildSkinPage uses it for the card, its button names
// and its bullet picture, and SkinOfferAt looks offers up by it. Each entry gives the card name,
// the label, the price in coins and the number of videos. Reordering entries would therefore
// change which skin is sold on which card.
const SkinOffer OFFERS[SKIN_CARDS] = {
    {"SkinFireball", "Fireball", 0, 1},      {"SkinTwinBolt", "Twin bolt", 1000, 3},
    {"SkinBoomerang", "Boomerang", 2000, 5}, {"SkinIceBall", "Ice ball", 1500, 4},
    {"SkinPlasma", "Plasma", 1500, 4},       {"SkinAllBullets", "All bullets", 4000, 15},
};

// The function receives the live target by reference, so a small lambda can add arguments such as
// an item name or a card. The target is looked up at each click, and nothing runs once it is gone.
template <class T, class F>
void OnClick(Button* b, T* target, F fn) {
  Ref<T> ref(target);
  b->onClick.AddListener([ref, fn] {
    if (T* t = ref.get()) fn(*t);
  });
}

// A green video button: a play mark on the left, its text on the right.
Text* VideoButton(GameObject& parent, const std::string& name, const ui::Place& place, Button** out) {
  Button* b = ui::AddButton(parent, name, place, "", "ui_button_video");
  ui::AddImage(*b->gameObject(), "Play", ui::Place::At({0, 0.5f}, {28, 2}, {30, 30}), "ui_icon_video")->raycastTarget =
      false;
  // The text leaves 60 units of the width for the play mark and is shifted 16 to the right. Its
  // size follows the height: a button of 200 by 54 gets a text box 140 wide and a font size of 54
  // * 0.45 = 24.3.
  Text* t = ui::AddText(*b->gameObject(), "TxtWatch", ui::Place::Centre({16, 0}, {place.size.x - 60, place.size.y}), "",
                        place.size.y * 0.45f);
  // The text is the return value because callers fill it in later; the button comes out through
  // the pointer for those who need to bind it.
  if (out) *out = b;
  return t;
}

// One line of the item page. The two button names and the item name become object names, while id,
// type and videos are passed on to the card's ShowPriceShop.
struct ItemColumn {
  const char* buy;    // the coin button
  const char* watch;  // the video button
  const char* label;
  const char* art;
  const char* item;  // BuyItem's name
  int id;
  ShowPriceShop::TypeItem type;
  int videos;
};

void BuildItemPage(GameObject& page, PanelShopControl* control) {
  const ItemColumn columns[] = {
      {"BtnBuyMush", "BtnWatchMush", "Mushroom", "mushroom", "Mush", 5, ShowPriceShop::mush, 1},
      {"BtnBuyFlower", "BtnWatchFlower", "Fire flower", "fire_flower", "Flower", 6, ShowPriceShop::bomb, 3},
      {"BtnBuyShield", "BtnWatchShield", "Shield", "star", "Shield", 8, ShowPriceShop::shield, 2},
      {"BtnBuyShowHidden", "BtnWatchShowHidden", "Secret blocks", "shop_show_hidden", "ShowHidden", 7,
       ShowPriceShop::showhidden, 2},
  };
  for (int i = 0; i < 4; ++i) {
    const ItemColumn& c = columns[i];
    // Cards are 270 apart around the centre: x is -405, -135, 135 and 405. With a width of 250,
    // that leaves a gap of 20 between neighbours.
    GameObject* card =
        ui::Node(page, std::string("Card") + c.item, ui::Place::Centre({-405.0f + 270.0f * i, 0}, {250, 360}));
    card->AddComponent<Image>("")->color = CARD;
    ui::AddText(*card, "Name", ui::Place::Centre({0, 145}, {240, 40}), c.label, 28, INK);
    ui::AddImage(*card, "Icon", ui::Place::Centre({0, 80}, {80, 80}), c.art)->raycastTarget = false;
    ui::AddImage(*card, "CoinIcon", ui::Place::Centre({-55, 10}, {26, 34}), "coin")->raycastTarget = false;
    Text* price =
        ui::AddText(*card, "TxtPrice", ui::Place::Centre({20, 10}, {120, 40}), "", 30, INK, TextAnchor::MiddleLeft);
    Button* buy = ui::AddButton(*card, c.buy, ui::Place::Centre({0, -55}, {200, 54}), "Buy");
    buy->gameObject()->tag = "buy";
    const std::string name = c.item;
    // Buying with coins goes to the shop's control, which is told the item by name. The video
    // button further down goes to the card's own control instead.
    OnClick(buy, control, [name](PanelShopControl& s) { s.BuyItem(name); });

    Button* video = nullptr;
    Text* watch = VideoButton(*card, c.watch, ui::Place::Centre({0, -125}, {200, 54}), &video);
    // This cover has the same place and size as the video button, so showing it hides the button
    // behind a "No video" note.
    Image* fail = ui::AddImage(*card, "WatchFail", ui::Place::Centre({0, -125}, {200, 54}), "",
                               Color::FromBytes(90, 90, 100, 220));
    ui::AddText(*fail->gameObject(), "Text", ui::Place::Fill(), "No video", 24);
    fail->gameObject()->SetActive(false);

    // The price and video texts start empty; the card's control gets references to them together
    // with the id, type and video count.
    auto* cardControl = card->AddComponent<ShowPriceShop>();
    cardControl->id = c.id;
    cardControl->type = c.type;
    cardControl->totalWatch = c.videos;
    cardControl->txtCoins = price;
    cardControl->txtWatch = watch;
    cardControl->watchFail = fail->gameObject();
    cardControl->shopController = control;
    OnClick(video, cardControl, [](ShowPriceShop& s) { s.BuyItemWatchAds(); });
    // The shield's two buttons are also given to the shop's control, which has fields for this
    // item alone. A card of another type leaves those fields untouched.
    if (c.type == ShowPriceShop::shield) {
      control->btnBuyCoinsShield = buy;
      control->btnWatchAdsShield = video;
    }
  }
}

// Returns the card that sells all skins together, or null if no card has that id.
SkinShop* BuildSkinPage(GameObject& page, PanelShopControl* control) {
  SkinShop* allBullets = nullptr;
  for (int i = 0; i < SKIN_CARDS; ++i) {
    const SkinOffer& o = OFFERS[i];
    // Six cards stand 176 apart, from x = -440 for skin 0 to -440 + 176 * 5 = 440 for skin 5.
    GameObject* card = ui::Node(page, o.name, ui::Place::Centre({-440.0f + 176.0f * i, 0}, {160, 320}));
    card->AddComponent<Image>("")->color = CARD;
    ui::AddText(*card, "Name", ui::Place::Centre({0, 130}, {156, 40}), o.label, 24, INK);
    if (i == SkinShop::ALL_BULLETS_ID) {
      // The bundle card shows four small pictures in a square: odd k on the left and even k on the
      // right, with 1 and 2 in the upper row and 3 and 4 in the lower.
      for (int k = 1; k <= 4; ++k)
        ui::AddImage(*card, "Icon" + std::to_string(k),
                     ui::Place::Centre({(k % 2 ? -22.0f : 22.0f), (k <= 2 ? 82.0f : 42.0f)}, {36, 36}),
                     "bullet_skin_" + std::to_string(k))
            ->raycastTarget = false;
    } else {
      ui::AddImage(*card, "Icon", ui::Place::Centre({0, 62}, {70, 70}), "bullet_skin_" + std::to_string(i))
          ->raycastTarget = false;
    }

    auto* skin = card->AddComponent<SkinShop>();
    skin->id = i;
    skin->coins = o.coins;
    skin->totalWatch = o.videos;
    // Set here once; the code below reads this flag to decide whether the card gets a use button.
    skin->allBullets = i == SkinShop::ALL_BULLETS_ID;

    Button* coins =
        ui::AddButton(*card, "BtnSkinCoins" + std::to_string(i), ui::Place::Centre({0, -15}, {150, 50}), "");
    coins->gameObject()->tag = "buy";
    ui::AddImage(*coins->gameObject(), "CoinIcon", ui::Place::At({0, 0.5f}, {24, 2}, {22, 30}), "coin")->raycastTarget =
        false;
    skin->txtCoins = ui::AddText(*coins->gameObject(), "TxtCoins", ui::Place::Centre({14, 0}, {100, 50}), "", 24);
    skin->btnCoins = coins->gameObject();
    Button* video = nullptr;
    skin->txtWatch =
        VideoButton(*card, "BtnSkinVideo" + std::to_string(i), ui::Place::Centre({0, -80}, {150, 50}), &video);
    skin->btnReward = video->gameObject();

    // The listeners belong to the shop's control but act on this card, so the card is captured as
    // its own Ref and looked up when the click comes.
    Ref<SkinShop> s(skin);
    OnClick(coins, control, [s](PanelShopControl& p) { p.BuySkinCoins(s.get()); });
    OnClick(video, control, [s](PanelShopControl& p) { p.BuySkinReward(s.get()); });

    // Only a single skin can be put on, so the bundle card gets neither a use button nor an "In
    // use" sign.
    if (!skin->allBullets) {
      Button* use =
          ui::AddButton(*card, "BtnUseSkin" + std::to_string(i), ui::Place::Centre({0, -40}, {150, 50}), "Use");
      // The sign lies exactly over the use button, so the two are meant to be shown in turn.
      Image* using_ = ui::AddImage(*card, "SkinInUse" + std::to_string(i), ui::Place::Centre({0, -40}, {150, 50}), "",
                                   Color::FromBytes(70, 160, 80, 230));
      ui::AddText(*using_->gameObject(), "Text", ui::Place::Fill(), "In use", 24);
      skin->btnUse = use->gameObject();
      skin->btnUsing = using_->gameObject();
      // Both lists grow by one in the same pass, so an index means the same skin in each. Adding
      // to only one of them would break that pairing.
      control->buttonsUseSkin.emplace_back(use->gameObject());
      control->btnUsingSkin.emplace_back(using_->gameObject());
      OnClick(use, control, [s](PanelShopControl& p) { p.SetSkin(s.get()); });
    } else {
      ui::AddText(*card, "TxtAllBullets", ui::Place::Centre({0, -135}, {156, 36}), "Skins 1 to 4", 20, INK);
      allBullets = skin;
    }
  }
  return allBullets;
}

void BuildGiftPage(GameObject& page, PanelShopControl* control) {
  ui::AddText(page, "Title", ui::Place::Centre({0, 130}, {600, 60}), "Free gift", 44, INK);
  // The control gets both time texts and the gift button; the strings here are only what stands
  // there before the first update.
  control->txtTime = ui::AddText(page, "TxtTime", ui::Place::Centre({0, 60}, {600, 44}), "Next free gift in", 30, INK);
  control->txtCountDown = ui::AddText(page, "TxtCountDown", ui::Place::Centre({0, -5}, {400, 80}), "00:00:00", 60, INK);
  Button* gift = ui::AddButton(page, "BtnGift", ui::Place::Centre({0, -110}, {300, 70}), "Open free gift");
  gift->onClick.AddListener([] {
    // The main menu is looked up at the moment of the click. Where there is none, the button does
    // nothing.
    if (UIMainMenuController* host = UIMainMenuController::instance) host->ShowFreeGift();
  });
  control->btnGift = gift->gameObject();
}

}  // namespace

// An id outside the table gives the first offer instead of reading past the array, so
// SkinOfferAt(-1) returns the Fireball entry. Callers cannot tell this from a real request for
// skin 0.
const SkinOffer& SkinOfferAt(int skin) { return OFFERS[skin < 0 || skin >= SKIN_CARDS ? 0 : skin]; }

ShopParts BuildShopPanel(GameObject& parent, const std::string& name) {
  ShopParts parts;
  GameObject* panel = ui::Node(parent, name, ui::Place::Fill());
  // Everything below wakes when the shop is first shown, with its fields set.
  panel->SetActive(false);
  parts.panel = panel;
  panel->AddComponent<Image>("")->color = Color(0, 0, 0, 0.6f);
  ui::AddImage(*panel, "Frame", ui::Place::Centre({0, 0}, {1180, 680}), "ui_panel");
  auto* control = panel->AddComponent<PanelShopControl>();
  parts.control = control;
  control->gPanelShop = panel;

  ui::AddText(*panel, "Title", ui::Place::Centre({0, 272}, {400, 56}), "SHOP", 46, INK);
  Button* close = ui::AddButton(*panel, "BtnCloseShop", ui::Place::Centre({490, 272}, {130, 52}), "Close");
  OnClick(close, control, [](PanelShopControl& s) { s.ClosePanelShop(); });

  // The totals: coins, power items, bombs.
  const struct {
    const char* art;
    const char* text;
    Ref<Text> PanelShopControl::*field;
  } totals[] = {{"coin", "TxtCoinDisplay", &PanelShopControl::txtCoinDisplay},
                {"mushroom", "TxtPower", &PanelShopControl::txtPower},
                {"fire_flower", "TxtBomb", &PanelShopControl::txtBomb}};
  // Groups are centred on x = -300, 0 and 300, with the icon 60 to the left and the number 30 to
  // the right. The pointer to member chooses the control's field for each number.
  for (int i = 0; i < 3; ++i) {
    const float x = -300.0f + 300.0f * i;
    ui::AddImage(*panel, std::string("Icon") + totals[i].text, ui::Place::Centre({x - 60, 212}, {40, 40}),
                 totals[i].art)
        ->raycastTarget = false;
    control->*totals[i].field = ui::AddText(*panel, totals[i].text, ui::Place::Centre({x + 30, 212}, {130, 44}), "0",
                                            32, INK, TextAnchor::MiddleLeft);
  }

  // The tabs, each with its highlight bar under it.
  auto* tabs = panel->AddComponent<UIShopController>();
  // Each entry ties a button to the method that shows its page and to the field that holds its
  // highlight bar. The method names differ from the labels: "Skins" calls ShowPanelBundle and
  // "Free gift" calls ShowPanelGold.
  const struct {
    const char* button;
    const char* label;
    void (UIShopController::*show)();
    Ref<GameObject> UIShopController::*mark;
  } tabRow[] = {{"BtnTabBundle", "Skins", &UIShopController::ShowPanelBundle, &UIShopController::btnHotBundleActive},
                {"BtnTabGold", "Free gift", &UIShopController::ShowPanelGold, &UIShopController::btnGoldActive},
                {"BtnTabItem", "Items", &UIShopController::ShowPanelItem, &UIShopController::btnItemActive}};
  for (int i = 0; i < 3; ++i) {
    const float x = -280.0f + 280.0f * i;
    Button* tab = ui::AddButton(*panel, tabRow[i].button, ui::Place::Centre({x, 150}, {240, 54}), tabRow[i].label);
    // Copied into a local so that the listener keeps the method pointer itself; tabRow is gone
    // when the function returns.
    auto show = tabRow[i].show;
    OnClick(tab, tabs, [show](UIShopController& t) { (t.*show)(); });
    Image* bar = ui::AddImage(*panel, std::string(tabRow[i].button) + "Active", ui::Place::Centre({x, 117}, {200, 8}),
                              "", Color::FromBytes(230, 90, 40));
    bar->raycastTarget = false;
    tabs->*tabRow[i].mark = bar->gameObject();
  }

  const ui::Place page = ui::Place::Centre({0, -95}, {1120, 390});
  GameObject* bundle = ui::Node(*panel, "PageSkins", page);
  GameObject* gold = ui::Node(*panel, "PageGift", page);
  GameObject* items = ui::Node(*panel, "PageItems", page);
  // The pages lie on top of each other, so the tabs need all three objects to show one and hide
  // the others.
  tabs->panelHotBundle = bundle;
  tabs->panelGold = gold;
  tabs->panelItem = items;
  parts.allBulletsCard = BuildSkinPage(*bundle, control);
  BuildGiftPage(*gold, control);
  BuildItemPage(*items, control);
  // Opens on the items page. It must come after the bars and pages are stored in tabs, since it
  // works on those fields.
  tabs->ShowPanelItem();

  Text* result =
      ui::AddText(*panel, "TxtResult", ui::Place::Centre({0, -293}, {600, 26}), "", 24, Color::FromBytes(200, 40, 40));
  // Starts empty and hidden; the control holds the text and can bring it up when there is a result
  // to tell.
  result->gameObject()->SetActive(false);
  control->txtResult = result;
  GameObject* notice = ui::Node(*panel, "NotLoadVideo", ui::Place::Centre({0, 0}, {640, 100}));
  notice->AddComponent<Image>("")->color = Color::FromBytes(30, 30, 40, 230);
  ui::AddText(*notice, "Text", ui::Place::Fill(), "Video is not available\nPlease try again!", 30);
  notice->SetActive(false);
  // The control gets the whole notice, so background and text appear and vanish together.
  control->notLoadVideo = notice;
  return parts;
}

// The card is kept as the pack's link to the shop; the pack itself builds no price or offer data
// here.
AllBulletsPack* BuildAllBulletsPack(GameObject& parent, SkinShop* card) {
  GameObject* panel = ui::Node(parent, "PanelAllBullets", ui::Place::Fill());
  panel->SetActive(false);
  panel->AddComponent<Image>("")->color = Color(0, 0, 0, 0.6f);
  ui::AddImage(*panel, "Frame", ui::Place::Centre({0, 0}, {640, 440}), "ui_panel");
  ui::AddText(*panel, "Title", ui::Place::Centre({0, 160}, {560, 60}), "All bullets", 44, INK);
  // Pictures of skins 1 to 4 stand 110 apart: x is -165, -55, 55 and 165.
  for (int k = 1; k <= 4; ++k)
    ui::AddImage(*panel, "Icon" + std::to_string(k), ui::Place::Centre({-165.0f + 110.0f * (k - 1), 80}, {64, 64}),
                 "bullet_skin_" + std::to_string(k))
        ->raycastTarget = false;
  ui::AddText(*panel, "Note", ui::Place::Centre({0, 15}, {560, 40}), "Every bullet skin for a few videos", 26, INK);
  auto* pack = panel->AddComponent<AllBulletsPack>();
  pack->skinShop = card;
  pack->txtCurrentVideoProgress =
      ui::AddText(*panel, "TxtProgress", ui::Place::Centre({0, -35}, {300, 44}), "0/1", 34, INK);
  Button* video = nullptr;
  // VideoButton leaves its text empty, so the caption is set on the returned text, and the button
  // arrives through the pointer. It must be filled before it is stored and bound below.
  VideoButton(*panel, "BtnWatchAllBullets", ui::Place::Centre({0, -105}, {260, 64}), &video)->SetText("Watch");
  pack->btnBuyRewardedVideo = video;
  OnClick(video, pack, [](AllBulletsPack& p) { p.WatchRewardedVideo(); });
  // This text shares its centre with the video button and starts hidden, so it can take the
  // button's place once the skins are owned.
  Text* done = ui::AddText(*panel, "TxtResult", ui::Place::Centre({0, -105}, {500, 50}), "All bullets are yours!", 32,
                           Color::FromBytes(40, 140, 60));
  done->gameObject()->SetActive(false);
  pack->txtResult = done;
  Text* none = ui::AddText(*panel, "TxtVideoNotAvailable", ui::Place::Centre({0, -170}, {560, 40}),
                           "Video is not available", 26, Color::FromBytes(200, 40, 40));
  none->gameObject()->SetActive(false);
  pack->txtVideoNotAvailable = none;
  Button* close = ui::AddButton(*panel, "BtnCloseAllBullets", ui::Place::Centre({250, 170}, {110, 54}), "Close");
  Ref<GameObject> self(panel);
  // With a main menu present, the popup is closed through it so that the menu knows about it;
  // elsewhere the panel simply switches itself off. If the panel is already gone, neither happens.
  close->onClick.AddListener([self] {
    GameObject* p = self.get();
    if (!p) return;
    if (UIMainMenuController* host = UIMainMenuController::instance) host->ClosePopup(p);
    else p->SetActive(false);
  });
  return pack;
}

}  // namespace shop
