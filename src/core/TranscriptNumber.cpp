#include "TranscriptNumber.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <bit>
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

constexpr int DECIMAL = 10;
constexpr std::uint32_t HUNDRED = 100;
constexpr std::uint32_t TEN_THOUSAND = 10'000;
constexpr std::uint64_t HUNDRED_MILLION = 100'000'000;
// Digits are copied in blocks of this size; the room for a number allows for what lands past
// its end, which the next text overwrites.
constexpr std::size_t DIGIT_BLOCK = 16;

constexpr auto digitPairs()
{
    std::array<char, 2 * HUNDRED> pairs{};
    for (std::uint32_t i = 0; i < HUNDRED; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / DECIMAL);
        pairs[2 * i + 1] = static_cast<char>('0' + i % DECIMAL);
    }
    return pairs;
}
constexpr auto DIGIT_PAIRS = digitPairs();

void putTwoDigits(char* out, std::uint32_t value)
{
    std::memcpy(out, DIGIT_PAIRS.data() + 2 * value, 2);
}

void putFourDigits(char* out, std::uint32_t value)
{
    putTwoDigits(out, value / HUNDRED);
    putTwoDigits(out + 2, value % HUNDRED);
}

// All fifteen digits, zeros in front included, four at a time in 32-bit steps.
void putFifteenDigits(char* out, std::uint64_t value)
{
    const auto high = static_cast<std::uint32_t>(value / HUNDRED_MILLION);
    const auto low = static_cast<std::uint32_t>(value % HUNDRED_MILLION);
    const std::uint32_t top = high / TEN_THOUSAND;
    out[0] = static_cast<char>('0' + top / HUNDRED);
    putTwoDigits(out + 1, top % HUNDRED);
    putFourDigits(out + 3, high % TEN_THOUSAND);
    putFourDigits(out + 7, low / TEN_THOUSAND);
    putFourDigits(out + 11, low % TEN_THOUSAND);
}

// Writes the fifteen digits of `digits` as a number with `integerDigits` digits before the
// point (none or fewer than none: that many zeros after it), without the zeros at the end.
char* putFixed(char* out, std::uint64_t digits, int integerDigits)
{
    char text[2 * DIGIT_BLOCK] = {};
    putFifteenDigits(text, digits);
    int length = SIGNIFICANT_DIGITS;
    while (text[length - 1] == '0')
        --length;
    if (integerDigits <= 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = integerDigits; i < 0; ++i)
            *out++ = '0';
        std::memcpy(out, text, DIGIT_BLOCK);
        return out + length;
    }
    // The digits before the point are all there even when the last of them are zeros.
    std::memcpy(out, text, DIGIT_BLOCK);
    if (length <= integerDigits)
        return out + integerDigits;
    out[integerDigits] = '.';
    std::memcpy(out + integerDigits + 1, text + integerDigits, DIGIT_BLOCK);
    return out + length + 1;
}

constexpr auto smallWholes()
{
    std::array<std::array<char, SMALL_WHOLE_BYTES>, SMALL_WHOLE_END> table{};
    for (std::uint32_t i = 0; i < SMALL_WHOLE_END; ++i) {
        const int count = i < DECIMAL ? 1 : i < HUNDRED ? 2 : 3;
        std::uint32_t rest = i;
        for (int at = count - 1; at >= 0; --at, rest /= DECIMAL)
            table[i][static_cast<std::size_t>(at)] = static_cast<char>('0' + rest % DECIMAL);
        table[i][SMALL_WHOLE_BYTES - 1] = static_cast<char>(count);
    }
    return table;
}

} // namespace

constexpr std::array<std::array<char, SMALL_WHOLE_BYTES>, SMALL_WHOLE_END> SMALL_WHOLE_TEXTS = smallWholes();

namespace {

// The digits of a whole number below 1e15, counted first so that they go straight to their
// place.
char* putMagnitude(char* out, std::uint64_t magnitude)
{
    if (magnitude < SMALL_WHOLE_END) {
        const auto& small = SMALL_WHOLE_TEXTS[magnitude];
        std::memcpy(out, small.data(), SMALL_WHOLE_BYTES);
        return out + small[SMALL_WHOLE_BYTES - 1];
    }
    int count = 1;
    for (std::uint64_t power = DECIMAL; magnitude >= power; power *= DECIMAL)
        ++count;
    char* const end = out + count;
    for (char* p = end; p != out; magnitude /= DECIMAL)
        *--p = static_cast<char>('0' + magnitude % DECIMAL);
    return end;
}

char* putWhole(char* out, long long value)
{
    auto magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
        *out++ = '-';
        magnitude = 0 - magnitude;
    }
    return putMagnitude(out, magnitude);
}

// A number with one decimal (where a card lies on the table, often a tenth off a whole
// pixel). When the number is the nearest one to a tenth of a whole number below 1e15, the
// difference is below half a unit of its fifteenth digit: those are its digits. False for
// any other number.
bool putTenths(char*& out, double value)
{
    constexpr double TEN = DECIMAL;
    const double tenfold = value * TEN;
    if (!(std::abs(tenfold) < WHOLE_NUMBER_LIMIT))
        return false;
    const auto tenths = static_cast<long long>(tenfold);
    if (static_cast<double>(tenths) != tenfold || static_cast<double>(tenths) / TEN != value)
        return false;
    auto magnitude = static_cast<std::uint64_t>(tenths);
    if (tenths < 0) {
        *out++ = '-';
        magnitude = 0 - magnitude;
    }
    // The number is not whole, so its last digit is not a zero.
    out = putMagnitude(out, magnitude / DECIMAL);
    *out++ = '.';
    *out++ = static_cast<char>('0' + magnitude % DECIMAL);
    return true;
}

constexpr std::uint64_t FIFTEEN_DIGITS_MIN = 100'000'000'000'000ULL;
constexpr std::uint64_t FIFTEEN_DIGITS_END = 1'000'000'000'000'000ULL;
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

// The scale from fifteen digits with `integerDigits` of them before the point to the number.
constexpr std::uint64_t unitsPerOne(int integerDigits)
{
    return POWER_OF_TEN[static_cast<std::size_t>(SIGNIFICANT_DIGITS - integerDigits)];
}

#if defined(__SIZEOF_INT128__)

__extension__ typedef unsigned __int128 Wide;
constexpr int WIDE_BITS = 128;

constexpr int MANTISSA_BITS = 52;
constexpr int EXPONENT_BIAS = 1023;
constexpr std::uint64_t EXPONENT_MASK = 0x7ff;
// log10(2) as 1233 / 4096: close enough to guess the number of digits, which is then checked.
constexpr int LOG10_2_NUMERATOR = 1233;
constexpr int LOG10_2_SHIFT = 12;

// A number that is not whole, between 1e-4 and 1e15, is mantissa / 2^shift exactly. Scaled by
// a power of ten to fifteen digits before the point, it is rounded on the exact remainder,
// the way the standard library rounds. Qt rounds an exact tie away from zero instead, so ties
// (and roundings up to 1e15, which take an exponent) are left to Qt: false. Kept apart so
// that whole numbers, the most of them, do not pay for its registers.
[[gnu::noinline]] bool roundToFifteenDigits(double magnitude, RoundedDigits& rounded)
{
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int binaryExponent = static_cast<int>((bits >> MANTISSA_BITS) & EXPONENT_MASK) - EXPONENT_BIAS;
    const std::uint64_t hiddenBit = std::uint64_t{1} << MANTISSA_BITS;
    const std::uint64_t mantissa = (bits & (hiddenBit - 1)) | hiddenBit;
    const int shift = MANTISSA_BITS - binaryExponent;
    int integerDigits = std::clamp(((binaryExponent * LOG10_2_NUMERATOR) >> LOG10_2_SHIFT) + 1,
                                   MIN_INTEGER_DIGITS, SIGNIFICANT_DIGITS);
    Wide scaled = Wide{mantissa} * unitsPerOne(integerDigits);
    // The guess is the count of digits or one short of it.
    if ((scaled >> shift) >= FIFTEEN_DIGITS_END && integerDigits < SIGNIFICANT_DIGITS)
        scaled = Wide{mantissa} * unitsPerOne(++integerDigits);
    const Wide truncated = scaled >> shift;
    if (truncated < FIFTEEN_DIGITS_MIN || truncated >= FIFTEEN_DIGITS_END)
        return false;
    auto digits = static_cast<std::uint64_t>(truncated);
    // What lies below the last digit, moved to the top: exactly a half is the top bit alone.
    const Wide below = scaled << (WIDE_BITS - shift);
    const Wide half = Wide{1} << (WIDE_BITS - 1);
    if (below == half)
        return false;
    if (below > half && ++digits == FIFTEEN_DIGITS_END) {
        if (integerDigits == SIGNIFICANT_DIGITS)
            return false;
        digits = FIFTEEN_DIGITS_MIN;
        ++integerDigits;
    }
    rounded = {digits, integerDigits};
    return true;
}

#else

bool roundToFifteenDigits(double, RoundedDigits&)
{
    return false;
}

#endif

} // namespace

char* writeOtherNumber(char* out, double value)
{
    RoundedDigits unused;
    return writeNumberKeepingDigits(out, value, unused);
}

char* writeNumberKeepingDigits(char* out, double value, RoundedDigits& rounded)
{
    rounded = {};
    const double magnitude = std::abs(value);
    if (magnitude < WHOLE_NUMBER_LIMIT) {
        const auto whole = static_cast<long long>(value);
        if (static_cast<double>(whole) == value)
            return putWhole(out, whole);
        if (putTenths(out, value))
            return out;
        RoundedDigits digits;
        if (magnitude >= FIXED_NOTATION_MIN && roundToFifteenDigits(magnitude, digits)) {
            if (value < 0)
                *out++ = '-';
            else
                rounded = digits;
            return writeDigits(out, digits);
        }
    } else if (!std::isfinite(value)) {
        std::memcpy(out, "null", 4);
        return out + 4;
    }
    return putQt(out, value);
}

char* writeDigits(char* out, const RoundedDigits& rounded)
{
    return putFixed(out, rounded.digits, rounded.integerDigits);
}

// A quarter is 25 units of the second place after the point.
constexpr int QUARTERS_PER_ONE = 4;
constexpr int QUARTER_PLACES = 2;
constexpr std::uint64_t UNITS_PER_QUARTER = 25;
constexpr double NUMBERS_EXACT_END = 9007199254740992.0; // 2^53

bool moveDigits(RoundedDigits& rounded, double from, double to)
{
    // Between numbers at most twice apart the difference is exact: `to` is `from` and so many
    // quarters exactly, or the digits are made anew.
    if (rounded.digits == 0 || !(to > from && to <= 2 * from))
        return false;
    const double quarters = (to - from) * QUARTERS_PER_ONE;
    if (!(quarters < NUMBERS_EXACT_END))
        return false;
    const auto wholeQuarters = static_cast<std::uint64_t>(quarters);
    if (static_cast<double>(wholeQuarters) != quarters ||
        rounded.integerDigits > SIGNIFICANT_DIGITS - QUARTER_PLACES)
        return false;
    // A whole number of units of the last digit: what lies below that digit stays the same, and
    // rounds the same way. Digits that reach one place more or that come near one place fewer
    // may take a place more or fewer: those are made anew.
    const std::uint64_t unitsPerQuarter =
        unitsPerOne(rounded.integerDigits + QUARTER_PLACES) * UNITS_PER_QUARTER;
    if (wholeQuarters >= FIFTEEN_DIGITS_END / unitsPerQuarter)
        return false;
    const std::uint64_t moved = rounded.digits + wholeQuarters * unitsPerQuarter;
    if (moved <= FIFTEEN_DIGITS_MIN || moved >= FIFTEEN_DIGITS_END - 1)
        return false;
    rounded.digits = moved;
    return true;
}

} // namespace tarvel
