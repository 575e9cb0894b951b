#include "tables/deduction_entry.h"

#include <cmath>

namespace kelvaro {

bool ReadDeductionEntry(const std::string& text, uint8_t& value) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // The leading digits, with "." or "," before a fraction; what follows is ignored.
  double number = 0;
  bool digits = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    if (number < 1e6) number = number * 10 + (text[i] - '0');
    digits = true;
    ++i;
  }
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    double scale = 0.1;
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10) {
      number += (text[i] - '0') * scale;
      digits = true;
    }
  }
  if (!digits) {
    value = 0;
    return true;
  }
  const double rounded = std::nearbyint(negative ? -number : number);  // default mode: halves to even
  if (rounded < 0 || rounded > 255) return false;
  value = static_cast<uint8_t>(rounded);
  return true;
}

}  // namespace kelvaro
