#include "TranscriptWriter.h"

#include "Constants.h"
#include "TranscriptText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <vector>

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

// Escapes the text into `json`; false when it does not fit.
bool escapeShort(ShortJson& json, const QString& text)
{
    // A text takes at least a character for each of its own and the quotes.
    constexpr std::size_t LONGEST = ShortJson::ROOM - 2;
    if (static_cast<std::size_t>(text.size()) > LONGEST)
        return false;
    char escaped[LONGEST * JSON_UNIT_MAX + 2];
    const auto length = static_cast<std::size_t>(writeJsonString(escaped, text) - escaped);
    if (length > ShortJson::ROOM)
        return false;
    std::memcpy(json.bytes.data(), escaped, length);
    json.length = length;
    return true;
}

// The names of the room's messages are literals, so they cannot be kept by their storage like
// other texts; they are escaped once here instead, the most frequent first.
struct KnownName {
    const QChar* data;
    qsizetype size;
    ShortJson json;
};

std::vector<KnownName> knownNames()
{
    using V = TableVocabulary;
    std::vector<KnownName> known;
    for (const QString* name :
         {&V::MSG_DEAL_CARD, &V::MSG_NEXT_PLAYER, &V::MSG_NEXT_PLAYER_IN_GAME, &V::MSG_PLAY_CARD,
          &V::MSG_VRAAG_GA_JE_ERVOOR, &V::MSG_ANTWOORD_GA_JE_ERVOOR, &V::MSG_SHOW_DEAL_BUTTON,
          &V::MSG_KAARTEN_VERDEELD, &V::MSG_SET_TROEF, &V::MSG_NEW_GAME, &V::MSG_COMPUTER_DEAL,
          &V::MSG_KAARTEN_TERUG_BIJEEN, &V::MSG_START_TABLE}) {
        KnownName k{name->constData(), name->size(), {}};
        if (escapeShort(k.json, *name))
            known.push_back(k);
    }
    return known;
}

constexpr std::uint64_t SCATTER = 0x9e3779b97f4a7c15ULL;
constexpr int BITS_PER_ADDRESS = 64;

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

char* TranscriptWriter::putShort(char* out, const ShortJson& json)
{
    out = room(out, ShortJson::ROOM);
    std::memcpy(out, json.bytes.data(), ShortJson::ROOM);
    return out + json.length;
}

char* TranscriptWriter::putRecurringText(char* out, const QString& text)
{
    if (!text.data_ptr().isMutable())
        return putText(out, text);
    // Storage lies at regular steps apart: its address is scattered over the slots first.
    const auto storage = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(text.constData()));
    KeptText& kept = kept_[(storage * SCATTER) >> (BITS_PER_ADDRESS - KEPT_TEXT_BITS)];
    const bool same = kept.text.data_ptr().isSharedWith(text.data_ptr()) &&
                      kept.text.constData() == text.constData() && kept.text.size() == text.size();
    if (!same && !keep(kept, text))
        return putText(out, text);
    return putShort(out, kept.json);
}

bool TranscriptWriter::keep(KeptText& kept, const QString& text)
{
    if (!escapeShort(kept.json, text)) {
        kept.text = QString();
        return false;
    }
    kept.text = text;
    return true;
}

char* TranscriptWriter::putName(char* out, const QString& name)
{
    static const std::vector<KnownName> known = knownNames();
    const QChar* const data = name.constData();
    for (const KnownName& k : known)
        if (k.data == data && k.size == name.size())
            return putShort(out, k.json);
    return putRecurringText(out, name);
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
    out = putName(out, message.type);
    for (std::size_t i = 0; i < message.data.vars.size(); ++i) {
        const PayloadValue& v = message.data.vars[i];
        if (v.isAbsent())
            continue;
        out = room(out, FIELD_NAME_LENGTH + NUMBER_TEXT_MAX);
        std::memcpy(out, FIELD_NAMES[i].data(), FIELD_NAME_LENGTH);
        out += FIELD_NAME_LENGTH;
        if (const QString* text = v.storedText())
            out = putRecurringText(out, *text);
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
