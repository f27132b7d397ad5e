// How the transcript writes a number: a whole number below 1e15 as an integer, any other as Qt
// writes it with fifteen significant digits (format 'g'), and an infinity or NaN as null.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tarvel {

// The room a number needs: its longest text is "-1.23456789012345e-308", and its digits are
// copied in blocks that may reach past the end of the number.
constexpr std::size_t NUMBER_TEXT_MAX = 40;

// Whole numbers below a thousand are the most by far (a card's place in a hand, a seat, a
// pixel): their digits come from a table, the count of them in the fourth byte.
constexpr std::uint32_t SMALL_WHOLE_END = 1000;
constexpr std::size_t SMALL_WHOLE_BYTES = 4;
extern const std::array<std::array<char, SMALL_WHOLE_BYTES>, SMALL_WHOLE_END> SMALL_WHOLE_TEXTS;

// Writes any number as writeNumber() does.
char* writeOtherNumber(char* out, double value);

// The fifteen significant digits a number that is not whole is written with, and how many of
// them lie before the point (none or fewer than none: that many zeros after it). No digits
// (zero) for a number written otherwise.
struct RoundedDigits {
    std::uint64_t digits = 0;
    int integerDigits = 0;
};

// Writes as writeNumber() does, and gives the digits it was written with when it is a number
// of at least 1e-4 written from its rounded digits.
char* writeNumberKeepingDigits(char* out, double value, RoundedDigits& rounded);
// Writes the number the digits stand for, as it was written from them.
char* writeDigits(char* out, const RoundedDigits& rounded);
// Turns the digits of `from` into those of `to` where that is sure to give the very digits `to`
// is written with: `to` a whole number of quarters more than `from`, with the same count of
// digits before the point. False, and the digits as they were, otherwise.
bool moveDigits(RoundedDigits& rounded, double from, double to);

// Writes the number at `out`, which has room for NUMBER_TEXT_MAX characters; returns its end.
// A small whole number is written inline, where the call to anything else would cost more
// than the writing.
inline char* writeNumber(char* out, double value)
{
    if (value >= 0 && value < SMALL_WHOLE_END) {
        const auto whole = static_cast<std::uint32_t>(value);
        if (static_cast<double>(whole) == value) {
            const auto& text = SMALL_WHOLE_TEXTS[whole];
            std::memcpy(out, text.data(), SMALL_WHOLE_BYTES);
            return out + text[SMALL_WHOLE_BYTES - 1];
        }
    }
    return writeOtherNumber(out, value);
}

} // namespace tarvel
