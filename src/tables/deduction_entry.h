// Reading what the user typed into a field of the point-deduction dialog.
#pragma once

#include <cstdint>
#include <string>

namespace kelvaro {

// The deduction in a field's text (Windows-1252): the number it starts with,
// rounded to a whole number (halves to the even neighbour); a text without
// a number counts 0. False when the rounded number lies outside 0..255.
bool ReadDeductionEntry(const std::string& text, uint8_t& value);

}  // namespace kelvaro
