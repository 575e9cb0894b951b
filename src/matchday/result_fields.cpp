#include "matchday/result_fields.h"

#include <algorithm>
#include <cmath>

#include "league/season.h"
#include "league/text_format.h"

namespace kelvaro {

std::string ResultFieldText(uint8_t code) {
  if (code == NotPlayed) return "";
  if (code == Awarded) return " X";
  return str(code);
}

std::optional<long> ReadResultField(const std::string& text) {
  if (text.empty() || text.find_first_of("xX") != std::string::npos) return std::nullopt;
  size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  // Digits with an optional decimal part; a long run of digits saturates
  // rather than overflowing, so it still reads as "too many goals".
  double value = 0;
  bool digits = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = std::min(value * 10 + (text[i] - '0'), 1e12);
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10) {
      value += (text[i] - '0') * scale;
      digits = true;
    }
  }
  if (!digits) return 0;
  // Halves round to the even neighbour.
  const long rounded = static_cast<long>(std::nearbyint(value));
  return negative ? -rounded : rounded;
}

bool GoalsInRange(const std::optional<long>& value) { return !value || (*value >= 0 && *value <= MaxGoals); }

uint8_t ResultCode(const std::optional<long>& value) { return value ? static_cast<uint8_t>(*value) : NotPlayed; }

void ApplyAwardedRules(uint8_t& home, uint8_t& away) {
  if (home == NotPlayed && away == 0) home = Awarded;
  if (home == 0 && away == NotPlayed) away = Awarded;
}

}  // namespace kelvaro
