#include <gmock/gmock.h>

#include "engine/render/syllables.h"
#include "support/engine_test.h"
#include "syllable_table/syllable_table.h"

namespace Lexora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SyllableTableTest : public EngineTest {};

// The tables the build made break every text of the data as the patterns do, without them: a table left
// behind by the data, or made by other rules than the game's, fails here.
TEST_F(SyllableTableTest, BreaksEveryTextOfTheDataAsThePatternsDo) {
  for (const std::string language : {"en", "de", "es", "ru"}) {
    Syllables tables;
    Syllables patterns(Syllables::Source::PatternsOnly);
    const std::vector<std::string> texts = SyllableTable::TextsIn(language);
    EXPECT_GT(texts.size(), 1000u) << language;
    size_t broken = 0;
    for (const std::string& text : texts) {
      const std::string marked = patterns.Mark(text, language);
      ASSERT_EQ(tables.Mark(text, language), marked) << language;
      broken += marked != text;
    }
    EXPECT_GT(broken, 100u) << language;
    EXPECT_THAT(tables.Languages(), IsEmpty()) << language;
    EXPECT_THAT(tables.Tables(), ElementsAre(language));
  }
}

TEST_F(SyllableTableTest, AWordTheDataLacksStillBreaksByThePatterns) {
  Syllables syllables;
  EXPECT_EQ(syllables.Mark("Mannschaftssport!", "de"), "Mann\u00adschafts\u00adsport!");
  EXPECT_THAT(syllables.Languages(), IsEmpty());
  // Made up as a player's name could be.
  EXPECT_THAT(syllables.Mark("Wolkenkratzerfenster", "de"), HasSubstr("\u00ad"));
  EXPECT_THAT(syllables.Languages(), ElementsAre("de"));
}

}  // namespace
}  // namespace Lexora
