#include "TranscriptWriter.h"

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
constexpr qsizetype LINE_RESERVE = 256;

// Digits from the first one that is not 0, the point not counted.
int significantDigits(const char* from, const char* to)
{
    int digits = 0;
    bool started = false;
    for (const char* c = from; c != to; ++c) {
        if (*c < '0' || *c > '9')
            continue;
        started = started || *c != '0';
        if (started)
            ++digits;
    }
    return digits;
}
}  // namespace

void TranscriptWriter::appendJsonString(QByteArray& out, const QString& text)
{
    // Nearly every text of the game is plain ASCII: copy it in one go.
    const QChar* chars = text.constData();
    const qsizetype length = text.size();
    bool plain = true;
    for (qsizetype i = 0; i < length && plain; ++i) {
        const char16_t u = chars[i].unicode();
        plain = u >= 0x20 && u < 0x80 && u != u'"' && u != u'\\';
    }
    if (plain) {
        const qsizetype start = out.size();
        out.resize(start + length + 2);
        char* to = out.data() + start;
        *to++ = '"';
        for (qsizetype i = 0; i < length; ++i)
            *to++ = static_cast<char>(chars[i].unicode());
        *to = '"';
        return;
    }
    appendEscaped(out, text);
}

void TranscriptWriter::appendEscaped(QByteArray& out, const QString& text)
{
    out.append('"');
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out.append("\\u00");
                out.append(hex[(c >> 4) & 0xF]);
                out.append(hex[c & 0xF]);
            } else {
                out.append(c);
            }
        }
    }
    out.append('"');
}

// Qt rounds an exact tie at the fifteenth digit away from zero, the standard library to even.
// A tie can only be a number whose shortest form has sixteen digits ending in 5; those, and
// numbers that Qt would write with an exponent, are left to Qt.
void TranscriptWriter::appendNumber(QByteArray& out, double value)
{
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    char buffer[NUMBER_BUFFER];
    char* const end = buffer + sizeof buffer;
    const double magnitude = std::abs(value);
    if (value == std::floor(value) && magnitude < WHOLE_NUMBER_LIMIT) {
        const auto written = std::to_chars(buffer, end, static_cast<long long>(value));
        out.append(buffer, written.ptr - buffer);
        return;
    }
    if (magnitude >= FIXED_NOTATION_MIN && magnitude < WHOLE_NUMBER_LIMIT) {
        const auto shortest = std::to_chars(buffer, end, value, std::chars_format::fixed);
        const int digits = significantDigits(buffer, shortest.ptr);
        if (digits <= SIGNIFICANT_DIGITS) {
            out.append(buffer, shortest.ptr - buffer);
            return;
        }
        if (digits > SIGNIFICANT_DIGITS + 1 || *(shortest.ptr - 1) != '5') {
            const auto rounded =
                std::to_chars(buffer, end, value, std::chars_format::general, SIGNIFICANT_DIGITS);
            out.append(buffer, rounded.ptr - buffer);
            return;
        }
    }
    out.append(QByteArray::number(value, 'g', SIGNIFICANT_DIGITS));
}

void TranscriptWriter::writeStart(std::uint64_t seed, const QString& difficulty, double speed,
                                  const QStringList& names, const QStringList& clientIds)
{
    QByteArray line("{\"type\":\"start\",\"seed\":");
    line.append(QByteArray::number(static_cast<qulonglong>(seed)));
    line.append(",\"difficulty\":");
    appendJsonString(line, difficulty);
    line.append(",\"speed\":");
    appendNumber(line, speed);
    line.append(",\"names\":[");
    for (int i = 0; i < names.size(); ++i) {
        if (i > 0)
            line.append(',');
        appendJsonString(line, names[i]);
    }
    line.append("],\"clients\":[");
    for (int i = 0; i < clientIds.size(); ++i) {
        if (i > 0)
            line.append(',');
        appendJsonString(line, clientIds[i]);
    }
    line.append("]}");
    finish(line);
}

void TranscriptWriter::writeMessage(double t, const RoomMessage& message)
{
    QByteArray line;
    line.reserve(LINE_RESERVE);
    line.append("{\"type\":\"msg\",\"t\":");
    appendNumber(line, t);
    line.append(",\"name\":");
    appendJsonString(line, message.type);
    for (int n = 1; n <= Payload::FIELD_COUNT; ++n) {
        const PayloadValue& v = message.data.var(n);
        if (v.isAbsent())
            continue;
        line.append(",\"var");
        line.append(static_cast<char>('0' + n));
        line.append("\":");
        if (v.isNumber())
            appendNumber(line, v.number());
        else
            appendJsonString(line, v.text());
    }
    line.append('}');
    finish(line);
}

void TranscriptWriter::writeLog(double t, const QString& text, bool publiek)
{
    QByteArray line("{\"type\":\"log\",\"t\":");
    appendNumber(line, t);
    line.append(",\"text\":");
    appendJsonString(line, text);
    line.append(publiek ? ",\"publiek\":true}" : ",\"publiek\":false}");
    finish(line);
}

void TranscriptWriter::writeScore(double t, const std::array<int, 4>& points)
{
    QByteArray line("{\"type\":\"score\",\"t\":");
    appendNumber(line, t);
    line.append(",\"points\":[");
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0)
            line.append(',');
        line.append(QByteArray::number(points[i]));
    }
    line.append("]}");
    finish(line);
}

void TranscriptWriter::finish(QByteArray& line)
{
    line.append('\n');
    for (const char c : line) {
        hash_ ^= static_cast<unsigned char>(c);
        hash_ *= FNV_PRIME;
    }
    ++lines_;
    if (sink_)
        sink_(line);
}

QString TranscriptWriter::hashHex() const
{
    return QStringLiteral("%1").arg(hash_, 16, 16, QLatin1Char('0'));
}

}  // namespace tarvel
