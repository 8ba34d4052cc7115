#pragma once
// The game events carried by the event bus. The numbers are fixed; values
// without a sender or listener stay reserved as numbered (13 has no name).
#include <cstdint>

enum class EventID : int32_t {
  None = 0,
  MoveInHiddenMap = 1,
  ExitHiddenMap = 2,
  DiePlayer = 3,
  DieBossSpider = 4,
  MeetPlayer = 5,
  HurtBoss = 6,
  WinPlayer = 7,
  ShowScore = 8,
  MeetPlayerMove = 9,
  ClaimDailyReward = 10,    // argument: the day count (int)
  ClaimDailyRewardx2 = 11,  // argument: the day count (int)
  FreeGift = 12,
  YetiDie = 14,
  FinishPiece = 15,
  RecivedItem = 16,
  JumpFallTrapIce = 17,
  FinishSpinReward = 18,
  VideoAvailable = 19,
  DoQuest = 20,
  RemoteConfigReady = 21,
  BuyAllSkins = 22,
};
