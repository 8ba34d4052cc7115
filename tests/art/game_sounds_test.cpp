/*
 * Checks the game's sounds as data, without playing them. Each test first registers the clips,
 * since the library lookups rely on that, then holds the effect and music name lists to rules on
 * sample data, length, looping and uniqueness.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "art/GameSounds.h"
#include "engine/audio/ClipLibrary.h"

using engine::ClipData;
using engine::ClipLibrary;

namespace {

TEST(GameSoundsTest, EveryClipRendersAtItsStatedLengthAndIsAudible) {
  RegisterGameSounds();
  std::vector<std::string> all = GameEffectNames();
  all.insert(all.end(), GameMusicNames().begin(), GameMusicNames().end());
  EXPECT_EQ(all.size(), 40u);
  for (const std::string& name : all) {
    const ClipData* clip = ClipLibrary::Get(name);
    ASSERT_NE(clip, nullptr) << name;
    ASSERT_FALSE(clip->samples.empty()) << name;
    // Length is samples over rate: 22050 samples at 44100 per second must state 0.5.
    EXPECT_FLOAT_EQ(clip->lengthSeconds, static_cast<float>(clip->samples.size()) / clip->sampleRate) << name;
    int peak = 0;
    for (int16_t s : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // A 16-bit sample reaches 32768 at most, so the loudest one must pass about 9% of full scale.
    EXPECT_GT(peak, 3000) << name << " is nearly silent";
  }
}

TEST(GameSoundsTest, MusicLoopsAreShortAreaLoops) {
  RegisterGameSounds();
  for (const std::string& name : GameMusicNames()) {
    const ClipData* clip = ClipLibrary::Get(name);
    ASSERT_NE(clip, nullptr) << name;
    // The one music entry that plays once; it must end before the 8 second minimum of the loops.
    if (name == "levelclear") {
      EXPECT_FALSE(clip->loop);
      EXPECT_LT(clip->lengthSeconds, 8.0f);
      continue;
    }
    EXPECT_TRUE(clip->loop) << name;
    EXPECT_GE(clip->lengthSeconds, 8.0f) << name;
    EXPECT_LE(clip->lengthSeconds, 16.0f) << name;
  }
  const ClipData* tick = ClipLibrary::Get("loop_countDown");
  ASSERT_NE(tick, nullptr);
  EXPECT_TRUE(tick->loop);
  for (const std::string& name : GameEffectNames()) {
    // This effect loops, so the one-shot check below would fail on it.
    if (name == "loop_countDown") continue;
    EXPECT_FALSE(ClipLibrary::Get(name)->loop) << name;
    EXPECT_LT(ClipLibrary::Get(name)->lengthSeconds, 3.0f) << name << " is long for an effect";
  }
}

TEST(GameSoundsTest, NamesAreUniqueAndRegisteringTwiceAddsNothing) {
  RegisterGameSounds();
  size_t count = ClipLibrary::Names().size();
  RegisterGameSounds();
  EXPECT_EQ(ClipLibrary::Names().size(), count);
  std::set<std::string> unique(GameEffectNames().begin(), GameEffectNames().end());
  unique.insert(GameMusicNames().begin(), GameMusicNames().end());
  // A name repeated within or across the lists is stored once, leaving the set smaller than the
  // sum.
  EXPECT_EQ(unique.size(), GameEffectNames().size() + GameMusicNames().size());
}

}  // namespace
