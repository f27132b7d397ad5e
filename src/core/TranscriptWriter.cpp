#include "TranscriptWriter.h"

#include "Constants.h"
#include "TranscriptText.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace tarvel {

namespace {

// The hash takes whole words, in runs of many lines at once: the lines stay where they were
// written until they reach this many bytes.
constexpr std::size_t HASH_RUN = 2048;
constexpr std::size_t LINE_FIRST_ROOM = 2 * HASH_RUN;
// A line's opening, its time and the name that follows: `{"type":"score","t":` and a number.
constexpr std::size_t LINE_HEAD_ROOM = 64;
constexpr std::size_t WORD_BYTES = 8;
// The longest of `,"publiek":false}`, `]}` and `}`, with the newline, and a word after it: the
// bytes of the last word begun are moved to the front as a whole word.
constexpr std::size_t LINE_TAIL_ROOM = 32;
// `,"points":[` and four whole numbers of at most eleven characters and their commas.
constexpr std::size_t POINTS_ROOM = 64;

template <std::size_t N> char* putLiteral(char* out, const char (&text)[N])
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

// A message's line with every field a number or a kept text, each copied in a block of its
// whole room: it is made sure of once, before the line is begun.
constexpr std::size_t FIELD_ROOM = FIELD_NAME_LENGTH + std::max(NUMBER_TEXT_MAX, ShortJson::ROOM);
constexpr std::size_t MESSAGE_ROOM =
    LINE_HEAD_ROOM + ShortJson::ROOM + Payload::FIELD_COUNT * FIELD_ROOM + LINE_TAIL_ROOM;
static_assert(HASH_RUN + MESSAGE_ROOM <= LINE_FIRST_ROOM);
// A time's text, as long as the longest number's, is copied as a whole block.
constexpr std::size_t LONGEST_NUMBER_TEXT = sizeof("-1.23456789012345e-308") - 1;
static_assert(TranscriptMoment::TEXT_ROOM <= NUMBER_TEXT_MAX &&
              TranscriptMoment::TEXT_ROOM > LONGEST_NUMBER_TEXT);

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

constexpr std::uint64_t SCATTER = 0x9e3779b97f4a7c15ULL;
constexpr int BITS_PER_ADDRESS = 64;

// Storage lies at regular steps apart: its address is scattered over the slots first.
template <int SLOT_BITS> std::size_t slotOf(const QChar* characters)
{
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(characters));
    return static_cast<std::size_t>((address * SCATTER) >> (BITS_PER_ADDRESS - SLOT_BITS));
}

// The names of the room's messages are literals, so they cannot be kept by their storage like
// other texts; they are escaped once here instead and found by the address of their characters,
// which lasts as long as the game.
class KnownNames {
public:
    KnownNames()
    {
        using V = TableVocabulary;
        for (const QString* name :
             {&V::MSG_DEAL_CARD, &V::MSG_NEXT_PLAYER, &V::MSG_NEXT_PLAYER_IN_GAME, &V::MSG_PLAY_CARD,
              &V::MSG_VRAAG_GA_JE_ERVOOR, &V::MSG_ANTWOORD_GA_JE_ERVOOR, &V::MSG_SHOW_DEAL_BUTTON,
              &V::MSG_KAARTEN_VERDEELD, &V::MSG_SET_TROEF, &V::MSG_NEW_GAME, &V::MSG_COMPUTER_DEAL,
              &V::MSG_KAARTEN_TERUG_BIJEEN, &V::MSG_START_TABLE}) {
            ShortJson json;
            if (escapeShort(json, *name))
                add(*name, json);
        }
    }

    // Null for a name that is not one of them.
    const ShortJson* find(const QString& name) const
    {
        const QChar* const characters = name.constData();
        for (std::size_t slot = slotOf<SLOT_BITS>(characters);; slot = (slot + 1) % SLOTS) {
            const Name& known = names_[slot];
            if (known.characters == characters && known.size == name.size())
                return &known.json;
            if (known.characters == nullptr)
                return nullptr;
        }
    }

private:
    void add(const QString& name, const ShortJson& json)
    {
        std::size_t slot = slotOf<SLOT_BITS>(name.constData());
        while (names_[slot].characters != nullptr)
            slot = (slot + 1) % SLOTS;
        names_[slot] = {name.constData(), name.size(), json};
    }

    // Far more slots than names, so that a look-up nearly always ends at the first one.
    static constexpr int SLOT_BITS = 6;
    static constexpr std::size_t SLOTS = std::size_t{1} << SLOT_BITS;
    struct Name {
        const QChar* characters = nullptr;
        qsizetype size = -1;
        ShortJson json;
    };
    std::array<Name, SLOTS> names_{};
};

} // namespace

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
    return writeJsonString(room(out, jsonStringRoom(text) + MESSAGE_ROOM), text);
}

// Only for the fields of a message, whose room was made sure of before its line was begun.
inline char* TranscriptWriter::putShort(char* out, const ShortJson& json)
{
    std::memcpy(out, json.bytes.data(), ShortJson::ROOM);
    return out + json.length;
}

// A slot keeps the text that came again in front, and the one that came last behind it: texts
// made for one question or one answer pass through the back, and do not push out the card
// names and the players' identifiers, which come again and again.
inline char* TranscriptWriter::putRecurringText(char* out, const QString& text)
{
    KeptPair& slot = kept_[slotOf<KEPT_SLOT_BITS>(text.constData())];
    if (slot[0].holds(text))
        return putShort(out, slot[0].json);
    if (slot[1].holds(text)) {
        std::swap(slot[0], slot[1]);
        return putShort(out, slot[0].json);
    }
    return putNewText(out, slot[1], text);
}

char* TranscriptWriter::putNewText(char* out, KeptText& kept, const QString& text)
{
    out = room(out, jsonStringRoom(text) + MESSAGE_ROOM);
    char* const end = writeJsonString(out, text);
    const auto length = static_cast<std::size_t>(end - out);
    // A text held by nothing but the message is made for it and goes with it: kept, it would
    // only push out a text that comes again.
    const bool heldElsewhere = text.data_ptr().isMutable() && text.data_ptr().isShared();
    if (heldElsewhere && length <= ShortJson::ROOM) {
        // The line has room for a whole block after the text, so the copy may reach past it.
        std::memcpy(kept.json.bytes.data(), out, ShortJson::ROOM);
        kept.json.length = length;
        kept.text = text;
    }
    return end;
}

inline char* TranscriptWriter::putName(char* out, const QString& name)
{
    static const KnownNames known;
    if (const ShortJson* json = known.find(name))
        return putShort(out, *json);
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

inline char* TranscriptWriter::putTime(char* out, double t)
{
    moment_.moveTo(t);
    std::memcpy(out, moment_.text(), TranscriptMoment::TEXT_ROOM);
    return out + moment_.length();
}

inline void TranscriptWriter::finish(char* end)
{
    // Every line was given room for its tail, newline and a word after it included.
    *end++ = '\n';
    ++lines_;
    if (sink_)
        sink_(QByteArray(lineStart(), static_cast<qsizetype>(end - lineStart())));
    unhashed_ = static_cast<std::size_t>(end - line_.data());
    if (unhashed_ >= HASH_RUN)
        hashLines();
}

void TranscriptWriter::hashLines()
{
    char* const begin = line_.data();
    const std::size_t words = unhashed_ / WORD_BYTES;
    hash_.addWords(begin, words);
    std::memmove(begin, begin + words * WORD_BYTES, WORD_BYTES);
    unhashed_ %= WORD_BYTES;
}

void TranscriptWriter::writeStart(std::uint64_t seed, const QString& difficulty, double speed,
                                  const QStringList& names, const QStringList& clientIds)
{
    char* out = room(lineStart(), LINE_HEAD_ROOM);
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
    char* out = room(lineStart(), MESSAGE_ROOM);
    out = putLiteral(out, "{\"type\":\"msg\",\"t\":");
    out = putTime(out, t);
    out = putLiteral(out, ",\"name\":");
    out = putName(out, message.type);
    // Unrolled: most fields are absent, and the loop's own steps cost as much as looking.
#pragma GCC unroll 8
    for (std::size_t i = 0; i < message.data.vars.size(); ++i) {
        const PayloadValue& v = message.data.vars[i];
        if (v.isAbsent())
            continue;
        std::memcpy(out, FIELD_NAMES[i].data(), FIELD_NAME_LENGTH);
        out += FIELD_NAME_LENGTH;
        if (const QString* text = v.storedText())
            out = putRecurringText(out, *text);
        else
            out = writeNumber(out, v.number());
    }
    *out++ = '}';
    finish(out);
}

void TranscriptWriter::writeLog(double t, const QString& text, bool publiek)
{
    char* out = room(lineStart(), LINE_HEAD_ROOM);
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
    char* out = room(lineStart(), LINE_HEAD_ROOM + POINTS_ROOM + LINE_TAIL_ROOM);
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

std::uint64_t TranscriptWriter::hash() const
{
    TranscriptHash all = hash_;
    all.add(line_.data(), unhashed_);
    return all.value();
}

QString TranscriptWriter::hashHex() const
{
    return QStringLiteral("%1").arg(hash(), 16, 16, QLatin1Char('0'));
}

} // namespace tarvel
