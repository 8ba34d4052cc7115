#pragma once
// Editor data: the six gifts' pieces and the levels that award them. It
// documents the campaign's layout; nothing reads it while the game runs
// (the levels' own markers, LevelIdPeice, decide what a win awards).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/SpriteLibrary.h"
#include "events/christmas/ConstantNoel.h"

class PiecesGift : public engine::Behaviour {
 public:
  enum TypeGift {
    Candy = ConstantNoel::TYPE_CANDY,
    Hose = ConstantNoel::TYPE_HOSE,
    Bell = ConstantNoel::TYPE_BELL,
    Star = ConstantNoel::TYPE_STAR,
    Pine = ConstantNoel::TYPE_PINE,
  };
  struct OncePieceGift {
    int index = 0;
    const engine::Sprite* img = nullptr;
    int levelRecive = 0;  // the level that awards the piece
  };
  struct GiftPieceNoel {
    int id = 0;
    TypeGift type = Candy;
    std::vector<OncePieceGift> lstPiece;
  };
  std::vector<GiftPieceNoel> lstGift;
};

// A map view's marker: the piece it shows.
class PeiceId : public engine::Behaviour {
 public:
  int id = -1;
};
