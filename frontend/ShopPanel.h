#pragma once
// The shop's screen as the scenes build it: one panel over the whole canvas
// with its three pages (bullet skins, the free gift, the items), the coin,
// power and bomb totals and the close button "BtnCloseShop"; and the
// all-bullets offer popup. The scene decides where the panel sits and who
// opens it.
#include <string>

#include "engine/core/GameObject.h"

class AllBulletsPack;
class PanelShopControl;
class SkinShop;

namespace shop {

struct ShopParts {
  engine::GameObject* panel = nullptr;
  PanelShopControl* control = nullptr;
  SkinShop* allBulletsCard = nullptr;
};

// The shop, hidden, under `parent` (a canvas or a layer that fills it).
ShopParts BuildShopPanel(engine::GameObject& parent, const std::string& name = "ShopPanel");

// The all-bullets offer, hidden, counting its videos on `card`.
AllBulletsPack* BuildAllBulletsPack(engine::GameObject& parent, SkinShop* card);

// The skin cards on sale: name, coin price and videos needed, by skin index.
struct SkinOffer {
  const char* name;
  const char* label;
  int coins;
  int videos;
};
const SkinOffer& SkinOfferAt(int skin);
inline constexpr int SKIN_CARDS = 6;  // skins 0 to 4 and the all-bullets card

}  // namespace shop
