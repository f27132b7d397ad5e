#include "TranscriptWriter.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace tarvel {

namespace {

constexpr std::uint64_t FNV_PRIME = 0x100000001b3ULL;
constexpr int SIGNIFICANT_DIGITS = 15;
constexpr double WHOLE_NUMBER_LIMIT = 1e15;
// Below this the 'g' format would switch to an exponent.
constexpr double FIXED_NOTATION_MIN = 1e-4;
constexpr std::size_t NUMBER_BUFFER = 64;
constexpr std::size_t LINE_RESERVE = 512;
constexpr int MANTISSA_BITS = 53;
constexpr std::size_t HASH_ROUND = 8;

void putEscaped(std::string& out, const QString& text)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += hex[(c >> 4) & 0xF];
                out += hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// Nearly every text of the game is plain ASCII: copied in one tight pass that also looks for
// anything to escape, and written again the slow way in the rare case it finds some.
void putJsonString(std::string& out, const QString& text)
{
    const char16_t* chars = reinterpret_cast<const char16_t*>(text.constData());
    const std::size_t length = static_cast<std::size_t>(text.size());
    const std::size_t start = out.size();
    out.resize(start + length + 2);
    char* to = out.data() + start + 1;
    unsigned special = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned u = chars[i];
        // Below 0x20 the subtraction wraps: one comparison finds control characters and non-ASCII.
        special |= static_cast<unsigned>(u - 0x20 >= 0x60) | static_cast<unsigned>(u == '"') |
                   static_cast<unsigned>(u == '\\');
        to[i] = static_cast<char>(u);
    }
    if (special != 0) {
        out.resize(start);
        putEscaped(out, text);
        return;
    }
    to[-1] = '"';
    to[length] = '"';
}

void putChars(std::string& out, const char* from, const char* to)
{
    out.append(from, static_cast<std::size_t>(to - from));
}

// How many significant digits the exact decimal expansion of a number that is not whole has:
// a binary fraction with k bits after the point has k decimals, the last one a 5.
int exactSignificantDigits(double magnitude)
{
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, MANTISSA_BITS));
    exponent -= MANTISSA_BITS;
    const int zeros = std::countr_zero(mantissa);
    exponent += zeros;
    const int integerDigits = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    return -exponent + integerDigits;
}

// Qt rounds an exact tie at the fifteenth digit away from zero, the standard library to even.
// A tie is a number whose exact expansion has sixteen digits (the last is then a 5); those
// (give or take the one digit that log10 may be off) and numbers that Qt would write with an
// exponent are left to Qt.
void putNumber(std::string& out, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[NUMBER_BUFFER];
    char* const end = buffer + sizeof buffer;
    const double magnitude = std::abs(value);
    if (value == std::floor(value) && magnitude < WHOLE_NUMBER_LIMIT) {
        putChars(out, buffer, std::to_chars(buffer, end, static_cast<long long>(value)).ptr);
        return;
    }
    if (magnitude >= FIXED_NOTATION_MIN && magnitude < WHOLE_NUMBER_LIMIT) {
        const int digits = exactSignificantDigits(magnitude);
        if (digits < SIGNIFICANT_DIGITS || digits > SIGNIFICANT_DIGITS + 2) {
            putChars(out, buffer,
                     std::to_chars(buffer, end, value, std::chars_format::general, SIGNIFICANT_DIGITS).ptr);
            return;
        }
    }
    const QByteArray qt = QByteArray::number(value, 'g', SIGNIFICANT_DIGITS);
    out.append(qt.constData(), static_cast<std::size_t>(qt.size()));
}

void putInteger(std::string& out, long long value)
{
    char buffer[NUMBER_BUFFER];
    putChars(out, buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void putList(std::string& out, const QStringList& texts)
{
    out += '[';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += ',';
        putJsonString(out, texts[i]);
    }
    out += ']';
}

}  // namespace

void TranscriptWriter::appendJsonString(QByteArray& out, const QString& text)
{
    std::string json;
    putJsonString(json, text);
    out.append(json.data(), static_cast<qsizetype>(json.size()));
}

void TranscriptWriter::appendNumber(QByteArray& out, double value)
{
    std::string json;
    putNumber(json, value);
    out.append(json.data(), static_cast<qsizetype>(json.size()));
}

void TranscriptWriter::writeStart(std::uint64_t seed, const QString& difficulty, double speed,
                                  const QStringList& names, const QStringList& clientIds)
{
    line_.assign("{\"type\":\"start\",\"seed\":");
    char buffer[NUMBER_BUFFER];
    putChars(line_, buffer, std::to_chars(buffer, buffer + sizeof buffer, seed).ptr);
    line_ += ",\"difficulty\":";
    putJsonString(line_, difficulty);
    line_ += ",\"speed\":";
    putNumber(line_, speed);
    line_ += ",\"names\":";
    putList(line_, names);
    line_ += ",\"clients\":";
    putList(line_, clientIds);
    line_ += '}';
    finish();
}

void TranscriptWriter::writeMessage(double t, const RoomMessage& message)
{
    line_.assign("{\"type\":\"msg\",\"t\":");
    putTime(t);
    line_ += ",\"name\":";
    putText(message.type);
    for (int n = 1; n <= Payload::FIELD_COUNT; ++n) {
        const PayloadValue& v = message.data.var(n);
        if (v.isAbsent())
            continue;
        line_ += ",\"var";
        line_ += static_cast<char>('0' + n);
        line_ += "\":";
        if (const QString* text = v.storedText())
            putText(*text);
        else
            putNumber(line_, v.number());
    }
    line_ += '}';
    finish();
}

void TranscriptWriter::writeLog(double t, const QString& text, bool publiek)
{
    line_.assign("{\"type\":\"log\",\"t\":");
    putTime(t);
    line_ += ",\"text\":";
    putJsonString(line_, text);
    line_ += publiek ? ",\"publiek\":true}" : ",\"publiek\":false}";
    finish();
}

void TranscriptWriter::writeScore(double t, const std::array<int, 4>& points)
{
    line_.assign("{\"type\":\"score\",\"t\":");
    putTime(t);
    line_ += ",\"points\":[";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0)
            line_ += ',';
        putInteger(line_, points[i]);
    }
    line_ += "]}";
    finish();
}

void TranscriptWriter::putTime(double t)
{
    if (std::bit_cast<std::uint64_t>(t) != std::bit_cast<std::uint64_t>(lastTime_)) {
        lastTime_ = t;
        lastTimeText_.clear();
        putNumber(lastTimeText_, t);
    }
    line_ += lastTimeText_;
}

void TranscriptWriter::putText(const QString& text)
{
    const auto storage = reinterpret_cast<std::uintptr_t>(text.constData());
    EscapedText& slot = escaped_[(storage / alignof(std::max_align_t)) % ESCAPED_TEXTS];
    // An escaped text is never empty: it has its quotes. An empty one is a slot not used yet.
    if (slot.json.empty() || slot.text.constData() != text.constData() || slot.text.size() != text.size()) {
        slot.text = text;
        slot.json.clear();
        putJsonString(slot.json, text);
    }
    line_ += slot.json;
}

void TranscriptWriter::finish()
{
    line_ += '\n';
    // Byte by byte in order, eight to a round so that the loop costs little beside the hash.
    const auto* bytes = reinterpret_cast<const unsigned char*>(line_.data());
    const std::size_t size = line_.size();
    std::uint64_t hash = hash_;
    std::size_t i = 0;
    for (; i + HASH_ROUND <= size; i += HASH_ROUND)
        for (std::size_t k = 0; k < HASH_ROUND; ++k) {
            hash ^= bytes[i + k];
            hash *= FNV_PRIME;
        }
    for (; i < size; ++i) {
        hash ^= bytes[i];
        hash *= FNV_PRIME;
    }
    hash_ = hash;
    ++lines_;
    if (sink_)
        sink_(QByteArray(line_.data(), static_cast<qsizetype>(line_.size())));
    if (line_.capacity() < LINE_RESERVE)
        line_.reserve(LINE_RESERVE);
}

QString TranscriptWriter::hashHex() const
{
    return QStringLiteral("%1").arg(hash_, 16, 16, QLatin1Char('0'));
}

}  // namespace tarvel
