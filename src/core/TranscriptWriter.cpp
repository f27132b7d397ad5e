#include "TranscriptWriter.h"

#include <cmath>

namespace tarvel {

namespace {
constexpr std::uint64_t FNV_PRIME = 0x100000001b3ULL;
}

void TranscriptWriter::appendJsonString(QByteArray& out, const QString& text)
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

void TranscriptWriter::appendNumber(QByteArray& out, double value)
{
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    if (value == std::floor(value) && std::abs(value) < 1e15)
        out.append(QByteArray::number(static_cast<long long>(value)));
    else
        out.append(QByteArray::number(value, 'g', 15));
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
    QByteArray line("{\"type\":\"msg\",\"t\":");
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
