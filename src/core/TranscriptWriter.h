// Writes what happens at a table as JSON Lines: a start line, every room message as it is
// dispatched, every message-log line and every score row, each with the virtual time.
// The same transcript comes from the simulation tool and, on request, from the game itself.
#pragma once

#include "TranscriptHash.h"
#include "TranscriptMoment.h"
#include "TranscriptNumber.h"
#include "union/Payload.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace tarvel {

// A text escaped once to be copied often: the game's recurring texts are short, and a copy of
// a fixed size is the cheapest.
struct ShortJson {
    static constexpr std::size_t ROOM = 32;
    std::array<char, ROOM> bytes{};
    std::size_t length = 0;
};

class TranscriptWriter {
public:
    // Receives each finished line (with its newline); nothing when no file is written.
    using LineSink = std::function<void(const QByteArray&)>;

    explicit TranscriptWriter(LineSink sink = {}) : sink_(std::move(sink)) {}

    void writeStart(std::uint64_t seed, const QString& difficulty, double speed, const QStringList& names,
                    const QStringList& clientIds);
    void writeMessage(double t, const RoomMessage& message);
    void writeLog(double t, const QString& text, bool publiek);
    void writeScore(double t, const std::array<int, 4>& points);

    // The hash of every byte written so far, whether or not a sink keeps them.
    std::uint64_t hash() const;
    QString hashHex() const;
    std::uint64_t lineCount() const { return lines_; }

    static void appendJsonString(QByteArray& out, const QString& text);
    static void appendNumber(QByteArray& out, double value);

private:
    // The helpers below that every line uses are inline, where the calls to them are: a
    // function of the library that is not could be replaced from outside, so it is called.

    // Where the next line begins: after the bytes of the lines before that are not hashed yet.
    char* lineStart() { return line_.data() + unhashed_; }
    // Room for `more` characters after `end`, which points into the line; returns where `end`
    // is now (the line may have moved).
    char* room(char* end, std::size_t more)
    {
        if (static_cast<std::size_t>(line_.data() + line_.size() - end) < more)
            return grow(end, more);
        return end;
    }
    char* grow(char* end, std::size_t more);
    // Gives the text room of its own: a message's line has room for its other fields after it.
    char* putText(char* out, const QString& text);
    // The texts of messages recur (card names, client identifiers): each is escaped once.
    char* putRecurringText(char* out, const QString& text);
    struct KeptText;
    // Writes a text that was not kept yet and keeps it in `kept` if it can. Out of line, so
    // that the copying, which is what happens nearly every time, stays short.
    [[gnu::noinline]] char* putNewText(char* out, KeptText& kept, const QString& text);
    // The name of a message, from the names known beforehand where it is one of them.
    char* putName(char* out, const QString& name);
    char* putShort(char* out, const ShortJson& json);
    char* putList(char* out, const QStringList& texts);
    // The lines of a burst share their moment: its text is made once.
    char* putTime(char* out, double t);
    // Ends the line at `end`, counts it, hands it to the sink, and hashes the lines so far when
    // they are many.
    void finish(char* end);
    void hashLines();

    LineSink sink_;
    // The lines are built here, each after the ones not hashed yet; its memory is kept, and its
    // size is the room there is, not the length of the lines. The hash takes whole words only:
    // the bytes of the last word begun stay at the front, and the next line is written after them.
    std::string line_;
    std::size_t unhashed_ = 0;
    TranscriptHash hash_;
    std::uint64_t lines_ = 0;
    TranscriptMoment moment_;
    // Escaped texts by the counted storage their characters live in. The kept copy holds on to
    // that storage, and storage that is shared is never changed in place, so the same storage
    // is the same text. Literals and raw data are not counted and cannot be held on to: those
    // are escaped each time, and so is a text too long to keep.
    struct KeptText {
        QString text;
        ShortJson json;

        bool holds(const QString& other) const
        {
            return text.data_ptr().isSharedWith(other.data_ptr()) && text.constData() == other.constData() &&
                   text.size() == other.size();
        }
    };
    // Two texts a slot: among the card names alone a few pairs share one.
    static constexpr int KEPT_SLOT_BITS = 7;
    static constexpr std::size_t KEPT_SLOTS = std::size_t{1} << KEPT_SLOT_BITS;
    using KeptPair = std::array<KeptText, 2>;
    std::array<KeptPair, KEPT_SLOTS> kept_;
};

} // namespace tarvel
