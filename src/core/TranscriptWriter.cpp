#include "TranscriptWriter.h"

#include "TranscriptText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

namespace tarvel {

namespace {

constexpr std::size_t LINE_FIRST_ROOM = 512;
// A line's opening, its time and the name that follows: `{"type":"score","t":` and a number.
constexpr std::size_t LINE_HEAD_ROOM = 64;
// The longest of `,"publiek":false}`, `]}` and `}`, with the newline.
constexpr std::size_t LINE_TAIL_ROOM = 24;
// `,"points":[` and four whole numbers of at most eleven characters and their commas.
constexpr std::size_t POINTS_ROOM = 64;

template <std::size_t N>
char* putLiteral(char* out, const char (&text)[N])
{
    std::memcpy(out, text, N - 1);
    return out + (N - 1);
}

// The field names `,"var1":` to `,"var8":`, all of a length.
constexpr std::size_t FIELD_NAME_LENGTH = 8;
constexpr auto fieldNames()
{
    std::array<std::array<char, FIELD_NAME_LENGTH>, Payload::FIELD_COUNT> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = {',', '"', 'v', 'a', 'r', static_cast<char>('1' + i), '"', ':'};
    return names;
}
constexpr auto FIELD_NAMES = fieldNames();

}  // namespace

void TranscriptWriter::appendJsonString(QByteArray& out, const QString& text)
{
    std::string json(jsonStringRoom(text), '\0');
    const char* end = writeJsonString(json.data(), text);
    out.append(json.data(), end - json.data());
}

void TranscriptWriter::appendNumber(QByteArray& out, double value)
{
    char json[NUMBER_TEXT_MAX];
    const char* end = writeNumber(json, value);
    out.append(json, end - json);
}

char* TranscriptWriter::grow(char* end, std::size_t more)
{
    const auto used = static_cast<std::size_t>(end - line_.data());
    line_.resize(std::max({line_.size() * 2, used + more, LINE_FIRST_ROOM}));
    return line_.data() + used;
}

char* TranscriptWriter::putText(char* out, const QString& text)
{
    return writeJsonString(room(out, jsonStringRoom(text)), text);
}

char* TranscriptWriter::putList(char* out, const QStringList& texts)
{
    out = room(out, 1);
    *out++ = '[';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            out = room(out, 1);
            *out++ = ',';
        }
        out = putText(out, texts[i]);
    }
    out = room(out, 1);
    *out++ = ']';
    return out;
}

char* TranscriptWriter::putTime(char* out, double t)
{
    if (std::bit_cast<std::uint64_t>(t) != std::bit_cast<std::uint64_t>(lastTime_)) {
        lastTime_ = t;
        lastTimeLength_ = static_cast<std::size_t>(writeNumber(lastTimeText_.data(), t) - lastTimeText_.data());
    }
    std::memcpy(out, lastTimeText_.data(), lastTimeLength_);
    return out + lastTimeLength_;
}

void TranscriptWriter::writeStart(std::uint64_t seed, const QString& difficulty, double speed,
                                  const QStringList& names, const QStringList& clientIds)
{
    char* out = room(line_.data(), LINE_HEAD_ROOM);
    out = putLiteral(out, "{\"type\":\"start\",\"seed\":");
    out = std::to_chars(out, out + NUMBER_TEXT_MAX, seed).ptr;
    out = putLiteral(out, ",\"difficulty\":");
    out = putText(out, difficulty);
    out = room(out, LINE_HEAD_ROOM);
    out = putLiteral(out, ",\"speed\":");
    out = writeNumber(out, speed);
    out = putLiteral(out, ",\"names\":");
    out = putList(out, names);
    out = room(out, LINE_HEAD_ROOM);
    out = putLiteral(out, ",\"clients\":");
    out = putList(out, clientIds);
    out = room(out, LINE_TAIL_ROOM);
    *out++ = '}';
    finish(out);
}

void TranscriptWriter::writeMessage(double t, const RoomMessage& message)
{
    char* out = room(line_.data(), LINE_HEAD_ROOM);
    out = putLiteral(out, "{\"type\":\"msg\",\"t\":");
    out = putTime(out, t);
    out = putLiteral(out, ",\"name\":");
    out = putText(out, message.type);
    for (std::size_t i = 0; i < message.data.vars.size(); ++i) {
        const PayloadValue& v = message.data.vars[i];
        if (v.isAbsent())
            continue;
        out = room(out, FIELD_NAME_LENGTH + NUMBER_TEXT_MAX);
        std::memcpy(out, FIELD_NAMES[i].data(), FIELD_NAME_LENGTH);
        out += FIELD_NAME_LENGTH;
        if (const QString* text = v.storedText())
            out = putText(out, *text);
        else
            out = writeNumber(out, v.number());
    }
    out = room(out, LINE_TAIL_ROOM);
    *out++ = '}';
    finish(out);
}

void TranscriptWriter::writeLog(double t, const QString& text, bool publiek)
{
    char* out = room(line_.data(), LINE_HEAD_ROOM);
    out = putLiteral(out, "{\"type\":\"log\",\"t\":");
    out = putTime(out, t);
    out = putLiteral(out, ",\"text\":");
    out = putText(out, text);
    out = room(out, LINE_TAIL_ROOM);
    out = publiek ? putLiteral(out, ",\"publiek\":true}") : putLiteral(out, ",\"publiek\":false}");
    finish(out);
}

void TranscriptWriter::writeScore(double t, const std::array<int, 4>& points)
{
    char* out = room(line_.data(), LINE_HEAD_ROOM + POINTS_ROOM + LINE_TAIL_ROOM);
    out = putLiteral(out, "{\"type\":\"score\",\"t\":");
    out = putTime(out, t);
    out = putLiteral(out, ",\"points\":[");
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0)
            *out++ = ',';
        out = std::to_chars(out, out + NUMBER_TEXT_MAX, points[i]).ptr;
    }
    out = putLiteral(out, "]}");
    finish(out);
}

void TranscriptWriter::finish(char* end)
{
    // Every line was given room for its tail, newline included.
    *end++ = '\n';
    const auto size = static_cast<std::size_t>(end - line_.data());
    hash_.add(line_.data(), size);
    ++lines_;
    if (sink_)
        sink_(QByteArray(line_.data(), static_cast<qsizetype>(size)));
}

QString TranscriptWriter::hashHex() const
{
    return QStringLiteral("%1").arg(hash(), 16, 16, QLatin1Char('0'));
}

}  // namespace tarvel
