/*
 * Builds every transcript line at the end of one buffer: a write method opens the line with its
 * time, appends its fields and closes it with finishLine. That hands the line to the sink and,
 * once enough bytes have gathered, moves whole words from the buffer into the running hash. The
 * bytes written so far are therefore split between the running hash and the buffer, and hash()
 * joins the two.
 */
#include "transcript/TranscriptWriter.h"

#include "transcript/TranscriptJson.h"
#include "union/Payload.h"

#include <array>
#include <string_view>

namespace tarvel {

namespace {

constexpr std::size_t HASH_RUN = 4096;
constexpr std::size_t WORD_BYTES = 8;
// By position in the message's vars. Each carries its leading comma, which is right even for the
// first one present because the message's name is written before it.
constexpr std::array<std::string_view, Payload::FIELD_COUNT> FIELD_NAMES = {
    ",\"var1\":", ",\"var2\":", ",\"var3\":", ",\"var4\":",
    ",\"var5\":", ",\"var6\":", ",\"var7\":", ",\"var8\":"};

} // namespace

void TranscriptWriter::writeStart(double t, std::uint64_t seed, const QString& difficulty, double speed,
                                  const QStringList& names, const QStringList& clientIds)
{
    beginTimedLine("{\"type\":\"start\",\"t\":", t);
    out_ += ",\"seed\":";
    // Not through appendJsonNumber: a double would lose digits of a seed above 2^53.
    out_ += std::to_string(seed);
    out_ += ",\"difficulty\":";
    appendJsonString(out_, difficulty);
    out_ += ",\"speed\":";
    appendJsonNumber(out_, speed);
    out_ += ",\"names\":";
    appendList(names);
    out_ += ",\"clients\":";
    appendList(clientIds);
    out_ += '}';
    finishLine();
}

void TranscriptWriter::writeMessage(double t, const RoomMessage& message)
{
    beginTimedLine("{\"type\":\"msg\",\"t\":", t);
    out_ += ",\"name\":";
    appendJsonString(out_, message.type);
    // Absent fields are left out.
    for (std::size_t i = 0; i < message.data.vars.size(); ++i) {
        const PayloadValue& v = message.data.vars[i];
        if (v.isAbsent())
            continue;
        out_ += FIELD_NAMES[i];
        if (const QString* text = v.storedText())
            appendJsonString(out_, *text);
        else
            appendJsonNumber(out_, v.number());
    }
    out_ += '}';
    finishLine();
}

void TranscriptWriter::writeLog(double t, const QString& text, bool publiek)
{
    beginTimedLine("{\"type\":\"log\",\"t\":", t);
    out_ += ",\"text\":";
    appendJsonString(out_, text);
    out_ += publiek ? ",\"publiek\":true}" : ",\"publiek\":false}";
    finishLine();
}

void TranscriptWriter::writeScore(double t, const std::array<int, 4>& points)
{
    beginTimedLine("{\"type\":\"score\",\"t\":", t);
    out_ += ",\"points\":[";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0)
            out_ += ',';
        out_ += std::to_string(points[i]);
    }
    out_ += "]}";
    finishLine();
}

void TranscriptWriter::writeSpeed(double t, double speed)
{
    beginTimedLine("{\"type\":\"speed\",\"t\":", t);
    out_ += ",\"speed\":";
    appendJsonNumber(out_, speed);
    out_ += '}';
    finishLine();
}

std::uint64_t TranscriptWriter::hash() const
{
    // On a copy: the buffered bytes stay in out_ and reach hash_ later, so adding them to hash_
    // itself here would count them twice.
    TranscriptHash all = hash_;
    all.add(out_.data(), out_.size());
    return all.value();
}

QString TranscriptWriter::hashHex() const
{
    // Padded to sixteen digits: a hash of 0x1f gives 000000000000001f.
    return QStringLiteral("%1").arg(hash(), 16, 16, QLatin1Char('0'));
}

void TranscriptWriter::beginTimedLine(std::string_view opening, double t)
{
    if (t != moment_) {
        moment_ = t;
        momentText_.clear();
        appendJsonNumber(momentText_, t);
    }
    beginLine(opening);
    out_ += momentText_;
}

void TranscriptWriter::beginLine(std::string_view opening)
{
    lineStart_ = out_.size();
    out_ += opening;
}

void TranscriptWriter::appendList(const QStringList& texts)
{
    out_ += '[';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out_ += ',';
        appendJsonString(out_, texts[i]);
    }
    out_ += ']';
}

void TranscriptWriter::finishLine()
{
    out_ += '\n';
    ++lines_;
    // Before the buffer is cut, since lineStart_ is a place in the uncut buffer. The sink gets a
    // copy of the bytes.
    if (sink_)
        sink_(QByteArray(out_.data() + lineStart_, static_cast<qsizetype>(out_.size() - lineStart_)));
    if (out_.size() >= HASH_RUN) {
        // At 4099 bytes, 4096 are hashed and 3 stay for the next run, so hash_ never holds an
        // unfinished word.
        const std::size_t words = out_.size() - out_.size() % WORD_BYTES;
        hash_.add(out_.data(), words);
        out_.erase(0, words);
    }
}

} // namespace tarvel
