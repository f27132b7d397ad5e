// How the transcript writes a number: a whole number below 1e15 as an integer, any other as Qt
// writes it with fifteen significant digits (format 'g'), and an infinity or NaN as null.
#pragma once

#include <cstddef>

namespace tarvel {

// The room a number needs: its longest text is "-1.23456789012345e-308", and its digits are
// copied in blocks that may reach past the end of the number.
constexpr std::size_t NUMBER_TEXT_MAX = 40;

// Writes the number at `out`, which has room for NUMBER_TEXT_MAX characters; returns its end.
char* writeNumber(char* out, double value);

}  // namespace tarvel
