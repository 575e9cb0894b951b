// The four entry fields of one game in the result entry: the text a stored
// result code is shown as, how a typed text is read back, and the rules that
// turn "X against 0" into a game awarded without goals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kelvaro {

// The field text of a stored code: the number, "" for NotPlayed, " X" for Awarded.
std::string ResultFieldText(uint8_t code);

// A typed field: empty or holding an "X" in either case means not played
// (nullopt); otherwise the value of the leading number (leading blanks
// skipped, trailing characters ignored, no number at all gives 0), rounded.
// The value may lie outside the goals range; see GoalsInRange.
std::optional<long> ReadResultField(const std::string& text);

constexpr long MaxGoals = 127;  // 128 and 255 are the codes Awarded and NotPlayed
bool GoalsInRange(const std::optional<long>& value);

// The stored code of a field that passed GoalsInRange.
uint8_t ResultCode(const std::optional<long>& value);

// A game entered as "X" (or empty) against "0" was awarded to the "X" side:
// it gets Awarded, the other side keeps 0. The home side is looked at first.
void ApplyAwardedRules(uint8_t& home, uint8_t& away);

}  // namespace kelvaro
