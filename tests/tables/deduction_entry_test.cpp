#include "tables/deduction_entry.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

TEST(DeductionEntry, ReadsRoundsAndRejectsOutOfRange) {
  const struct {
    const char* text;
    bool ok;
    int value;
  } cases[] = {
      {"3", true, 3},      {" 12 ", true, 12},   {"", true, 0},        {"abc", true, 0},   {"-", true, 0},
      {"2.5", true, 2},    {"3,5", true, 4},     {"2.6", true, 3},     {"7 Punkte", true, 7},
      {"255", true, 255},  {"255.4", true, 255}, {"-0.4", true, 0},    {"+9", true, 9},
      {"256", false, 0},   {"255.6", false, 0},  {"-1", false, 0},     {"99999999999", false, 0},
  };
  for (const auto& c : cases) {
    uint8_t value = 77;
    EXPECT_EQ(ReadDeductionEntry(c.text, value), c.ok) << '"' << c.text << '"';
    if (c.ok) EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace kelvaro
