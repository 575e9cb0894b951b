#include "matchday/result_fields.h"

#include <gtest/gtest.h>

#include "league/season.h"

namespace kelvaro {
namespace {

TEST(ResultFields, StoredCodesShowAsFieldTexts) {
  EXPECT_EQ(ResultFieldText(NotPlayed), "");
  EXPECT_EQ(ResultFieldText(Awarded), " X");
  EXPECT_EQ(ResultFieldText(0), "0");
  EXPECT_EQ(ResultFieldText(12), "12");
}

TEST(ResultFields, TypedTextsReadAsTheEntryDoes) {
  struct Case {
    const char* text;
    std::optional<long> value;
    bool inRange;
  };
  const Case cases[] = {
      {"", std::nullopt, true},
      {"x", std::nullopt, true},
      {" X", std::nullopt, true},
      {"2x", std::nullopt, true},
      {"3", 3, true},
      {"  3", 3, true},
      {"3 Tore", 3, true},
      {"abc", 0, true},
      {"   ", 0, true},
      {"2.6", 3, true},
      {"2.5", 2, true},
      {"127", 127, true},
      {"128", 128, false},
      {"255", 255, false},
      {"-1", -1, false},
      {"-0", 0, true},
      {"99999999999999999999", 1000000000000, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadResultField(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(GoalsInRange(ReadResultField(c.text)), c.inRange) << '"' << c.text << '"';
  }
}

TEST(ResultFields, XAgainstZeroIsAnAwardedGame) {
  struct Case {
    uint8_t home, away, storedHome, storedAway;
  };
  const Case cases[] = {
      {NotPlayed, 0, Awarded, 0},   {0, NotPlayed, 0, Awarded},   {NotPlayed, NotPlayed, NotPlayed, NotPlayed},
      {2, NotPlayed, 2, NotPlayed}, {NotPlayed, 1, NotPlayed, 1}, {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    uint8_t home = c.home, away = c.away;
    ApplyAwardedRules(home, away);
    EXPECT_EQ(home, c.storedHome);
    EXPECT_EQ(away, c.storedAway);
  }
}

}  // namespace
}  // namespace kelvaro
