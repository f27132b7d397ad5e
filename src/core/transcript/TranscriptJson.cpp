#include "transcript/TranscriptJson.h"

#include <QByteArray>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace tarvel {

namespace {

constexpr char16_t FIRST_PLAIN = 0x20;
constexpr char16_t LAST_PLAIN = 0x7f;
constexpr double WHOLE_NUMBER_LIMIT = 1e15;
constexpr int SIGNIFICANT_DIGITS = 15;
constexpr std::uint64_t SIXTEEN_DIGITS_MIN = 1'000'000'000'000'000;
constexpr std::uint64_t SIXTEEN_DIGITS_END = 10'000'000'000'000'000;
constexpr int MANTISSA_BITS = 53;
// The longest number written is "-1.23456789012345e-308".
constexpr std::size_t NUMBER_ROOM = 32;

// One when the unit is not plain ASCII or needs an escape. Without a branch, so that the loop
// over a text's units runs on several at once.
unsigned isSpecial(char16_t unit)
{
    return static_cast<unsigned>(unit < FIRST_PLAIN) | static_cast<unsigned>(unit > LAST_PLAIN) |
           static_cast<unsigned>(unit == u'"') | static_cast<unsigned>(unit == u'\\');
}

// Whether the number lies exactly halfway between two numbers of fifteen significant digits:
// whether it is a number D of sixteen digits ending in 5 times a power of ten. Written as m / 2^k
// with m odd, it can only be D / 10^k with D = m * 5^k (k > 0), or D * 10^j with D = m / 5^j
// (j = -k >= 0).
bool isFifteenDigitTie(double magnitude)
{
    int exponent = 0;
    auto m = static_cast<std::uint64_t>(std::ldexp(std::frexp(magnitude, &exponent), MANTISSA_BITS));
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    const int k = MANTISSA_BITS - exponent - zeros;
    for (int i = 0; i < k; ++i) {
        if (m >= SIXTEEN_DIGITS_END)
            return false;
        m *= 5;
    }
    for (int i = 0; i < -k; ++i) {
        if (m % 5 != 0)
            return false;
        m /= 5;
    }
    return m >= SIXTEEN_DIGITS_MIN && m < SIXTEEN_DIGITS_END && m % 5 == 0;
}

void appendEscaped(std::string& out, const QByteArray& utf8)
{
    static constexpr char HEX[] = "0123456789abcdef";
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < FIRST_PLAIN) {
                out += "\\u00";
                out += HEX[(c >> 4) & 0xF];
                out += HEX[c & 0xF];
            } else {
                out += c;
            }
        }
    }
}

} // namespace

void appendJsonString(std::string& out, const QString& text)
{
    const auto* const units = reinterpret_cast<const char16_t*>(text.constData());
    const auto length = static_cast<std::size_t>(text.size());
    const std::size_t start = out.size();
    // Nearly every text of the game is plain ASCII, whose units are its bytes: copied as they are
    // checked, and written again the slow way when the check finds something else.
    out.resize(start + length + 2);
    char* const copy = out.data() + start + 1;
    unsigned special = 0;
    for (std::size_t i = 0; i < length; ++i) {
        special |= isSpecial(units[i]);
        copy[i] = static_cast<char>(units[i]);
    }
    out[start] = '"';
    out.back() = '"';
    if (special == 0)
        return;
    out.resize(start + 1);
    appendEscaped(out, text.toUtf8());
    out += '"';
}

void appendJsonNumber(std::string& out, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[NUMBER_ROOM];
    std::to_chars_result written{};
    if (std::abs(value) < WHOLE_NUMBER_LIMIT && value == std::trunc(value)) {
        written = std::to_chars(text, text + NUMBER_ROOM, static_cast<long long>(value));
    } else {
        // Qt rounds a number exactly halfway at the fifteenth digit away from zero, the standard
        // library to the even digit. The next number away from zero rounds as Qt does: the step
        // between two numbers is far less than half a unit of the fifteenth digit.
        if (isFifteenDigitTie(std::abs(value)))
            value = std::nextafter(value, std::copysign(HUGE_VAL, value));
        written =
            std::to_chars(text, text + NUMBER_ROOM, value, std::chars_format::general, SIGNIFICANT_DIGITS);
    }
    out.append(text, written.ptr);
}

} // namespace tarvel
