#include "TranscriptNumber.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tarvel {

namespace {

constexpr int SIGNIFICANT_DIGITS = 15;
constexpr double WHOLE_NUMBER_LIMIT = 1e15;
// Below this the 'g' format switches to an exponent.
constexpr double FIXED_NOTATION_MIN = 1e-4;

char* putQt(char* out, double value)
{
    const QByteArray qt = QByteArray::number(value, 'g', SIGNIFICANT_DIGITS);
    std::memcpy(out, qt.constData(), static_cast<std::size_t>(qt.size()));
    return out + qt.size();
}

// Writes the fifteen digits of `digits` as a number with `integerDigits` digits before the
// point (none or fewer than none: that many zeros after it), without the zeros at the end.
char* putFixed(char* out, std::uint64_t digits, int integerDigits)
{
    char text[SIGNIFICANT_DIGITS];
    std::to_chars(text, text + SIGNIFICANT_DIGITS, digits);
    int length = SIGNIFICANT_DIGITS;
    while (text[length - 1] == '0')
        --length;
    if (integerDigits <= 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = integerDigits; i < 0; ++i)
            *out++ = '0';
        std::memcpy(out, text, static_cast<std::size_t>(length));
        return out + length;
    }
    if (length <= integerDigits) {
        std::memcpy(out, text, static_cast<std::size_t>(length));
        std::memset(out + length, '0', static_cast<std::size_t>(integerDigits - length));
        return out + integerDigits;
    }
    std::memcpy(out, text, static_cast<std::size_t>(integerDigits));
    out += integerDigits;
    *out++ = '.';
    std::memcpy(out, text + integerDigits, static_cast<std::size_t>(length - integerDigits));
    return out + (length - integerDigits);
}

#if defined(__SIZEOF_INT128__)

__extension__ typedef unsigned __int128 Wide;

constexpr int MANTISSA_BITS = 52;
constexpr int EXPONENT_BIAS = 1023;
constexpr std::uint64_t EXPONENT_MASK = 0x7ff;
constexpr std::uint64_t FIFTEEN_DIGITS_MIN = 100'000'000'000'000ULL;
constexpr std::uint64_t FIFTEEN_DIGITS_END = 1'000'000'000'000'000ULL;
// log10(2) as 1233 / 4096: close enough to guess the number of digits, which is then checked.
constexpr int LOG10_2_NUMERATOR = 1233;
constexpr int LOG10_2_SHIFT = 12;
// 1e-4 has its first digit three places after the point; a power of ten for each place up to
// fifteen digits before it.
constexpr int MIN_INTEGER_DIGITS = -3;
constexpr int POWERS_OF_TEN = SIGNIFICANT_DIGITS - MIN_INTEGER_DIGITS + 1;

constexpr auto powersOfTen()
{
    std::array<std::uint64_t, POWERS_OF_TEN> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}
constexpr auto POWER_OF_TEN = powersOfTen();

// A number that is not whole, between 1e-4 and 1e15, is mantissa / 2^shift exactly. Scaled by
// a power of ten to fifteen digits before the point, it is rounded on the exact remainder,
// the way the standard library rounds. Qt rounds an exact tie away from zero instead, so ties
// (and roundings up to 1e15, which take an exponent) are left to Qt: false.
bool putRounded(char*& out, double magnitude)
{
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int binaryExponent = static_cast<int>((bits >> MANTISSA_BITS) & EXPONENT_MASK) - EXPONENT_BIAS;
    const std::uint64_t hiddenBit = std::uint64_t{1} << MANTISSA_BITS;
    const std::uint64_t mantissa = (bits & (hiddenBit - 1)) | hiddenBit;
    const int shift = MANTISSA_BITS - binaryExponent;
    int integerDigits = std::clamp(((binaryExponent * LOG10_2_NUMERATOR) >> LOG10_2_SHIFT) + 1,
                                   MIN_INTEGER_DIGITS, SIGNIFICANT_DIGITS);
    const auto scaledTo = [mantissa](int digitsBeforePoint) {
        return Wide{mantissa} * POWER_OF_TEN[static_cast<std::size_t>(SIGNIFICANT_DIGITS - digitsBeforePoint)];
    };
    Wide scaled = scaledTo(integerDigits);
    // The guess may be one digit short or, near a power of ten, one digit long.
    if ((scaled >> shift) >= FIFTEEN_DIGITS_END && integerDigits < SIGNIFICANT_DIGITS)
        scaled = scaledTo(++integerDigits);
    else if ((scaled >> shift) < FIFTEEN_DIGITS_MIN && integerDigits > MIN_INTEGER_DIGITS)
        scaled = scaledTo(--integerDigits);
    const Wide truncated = scaled >> shift;
    if (truncated < FIFTEEN_DIGITS_MIN || truncated >= FIFTEEN_DIGITS_END)
        return false;
    auto digits = static_cast<std::uint64_t>(truncated);
    const Wide remainder = scaled & ((Wide{1} << shift) - 1);
    const Wide half = Wide{1} << (shift - 1);
    if (remainder == half)
        return false;
    if (remainder > half && ++digits == FIFTEEN_DIGITS_END) {
        if (integerDigits == SIGNIFICANT_DIGITS)
            return false;
        digits = FIFTEEN_DIGITS_MIN;
        ++integerDigits;
    }
    out = putFixed(out, digits, integerDigits);
    return true;
}

#else

bool putRounded(char*&, double)
{
    return false;
}

#endif

}  // namespace

char* writeNumber(char* out, double value)
{
    const double magnitude = std::abs(value);
    if (magnitude < WHOLE_NUMBER_LIMIT) {
        const auto whole = static_cast<long long>(value);
        if (static_cast<double>(whole) == value)
            return std::to_chars(out, out + NUMBER_TEXT_MAX, whole).ptr;
        if (magnitude >= FIXED_NOTATION_MIN) {
            char* const start = out;
            if (value < 0)
                *out++ = '-';
            if (putRounded(out, magnitude))
                return out;
            out = start;
        }
    } else if (!std::isfinite(value)) {
        std::memcpy(out, "null", 4);
        return out + 4;
    }
    return putQt(out, value);
}

}  // namespace tarvel
