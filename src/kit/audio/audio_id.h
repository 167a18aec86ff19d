/*
 * Lists the sounds by number and gives each one a printable name. The number finds a sound's
 * record in a bank, while the name serves the lookups by string and the keys under which playing
 * sounds are registered.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace Corvane {

// The numbers are stable: an id of another enumeration reaches a bank by its number.
enum class AudioId {
  None = 0,
  BackgroundMusic = 1,
  CoreBackgroundMusic = 2,
  ClickUIButton = 11,
  LevelStart = 12,
  LevelWin = 13,
  CollectCoins = 14,
  Swap = 21,
  CategoryDone = 22,
  SubCategoryDone = 23,
  Dropdown = 24,
  WordTouch = 25,
  WordDrop = 26,
  LanguageSwitch = 27,
  BookFlip = 31,
  CoinAppearance = 32,
  PlayClick = 33,
  EventPointsStart = 41,
  ProgressBarFill = 42,
  EventReward = 43,
  WordStreakProgressFill = 44,
  WordPassActivated = 46,
  EventPointsEnd = 47,
  GiftViewOpen = 48,
  GiftItemShow = 49,
  CoinTimerTick = 51,
  CoinTimerStart = 52,
  CoinTimerEnd = 53,
  CoinTimerCollect = 54,
  WordRaceBalloonMove = 55,
  WordRaceCongrats = 56,
  PreboostsCoreShow = 61,
  PreboostsCoreLand = 62,
  PreboostsMenuLand = 63,
};
// A new member needs an entry here too, since SoundId takes its name from NameOf. Gaps in the
// numbers, such as 45, do no harm because banks search a map and index no array.
ENUM_NAMES(AudioId, None, BackgroundMusic, CoreBackgroundMusic, ClickUIButton, LevelStart, LevelWin,
           CollectCoins, Swap, CategoryDone, SubCategoryDone, Dropdown, WordTouch, WordDrop, LanguageSwitch,
           BookFlip, CoinAppearance, PlayClick, EventPointsStart, ProgressBarFill, EventReward,
           WordStreakProgressFill, WordPassActivated, EventPointsEnd, GiftViewOpen, GiftItemShow,
           CoinTimerTick, CoinTimerStart, CoinTimerEnd, CoinTimerCollect, WordRaceBalloonMove,
           WordRaceCongrats, PreboostsCoreShow, PreboostsCoreLand, PreboostsMenuLand)

}  // namespace Corvane
