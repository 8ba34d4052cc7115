#pragma once
// The Christmas gifts' shared claim panel, for the Christmas map to build.
namespace engine {
class GameObject;
}
class ExchangeGift;

namespace noel {

// "PanelGiftNoel": the gift picture (Santa for the last gift), the coin,
// power-item and bomb lines, "BtnClaimNoelGift", the video claim
// "BtnClaimNoelGiftx2" with its cover, the explanation and
// "BtnClosePanelGiftNoel". Starts hidden.
engine::GameObject* BuildGiftClaimPanel(engine::GameObject& canvas);

// The gift table with the shipped rewards, opening the panel, on owner.
ExchangeGift* AddExchangeGift(engine::GameObject& owner, engine::GameObject* panel);

}  // namespace noel
