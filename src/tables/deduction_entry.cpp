#include "tables/deduction_entry.h"

#include "league/text_format.h"

namespace kelvaro {

bool ReadDeductionEntry(const std::string& text, uint8_t& value) {
  const long number = ReadWholeNumber(text);
  if (number < 0 || number > 255) return false;
  value = static_cast<uint8_t>(number);
  return true;
}

}  // namespace kelvaro
