// Writes what happens at a table as JSON Lines: a start line, every room message as it is
// dispatched, every message-log line, every score row and every change of the speed, each
// with the virtual time.
// The same transcript comes from the simulation tool and, on request, from the game itself.
#pragma once

#include "transcript/TranscriptHash.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tarvel {

struct RoomMessage;

class TranscriptWriter {
public:
    // Receives each finished line (with its newline); nothing when no file is written.
    using LineSink = std::function<void(const QByteArray&)>;

    explicit TranscriptWriter(LineSink sink = {}) : sink_(std::move(sink)) {}

    void writeStart(double t, std::uint64_t seed, const QString& difficulty, double speed,
                    const QStringList& names, const QStringList& clientIds);
    void writeMessage(double t, const RoomMessage& message);
    void writeLog(double t, const QString& text, bool publiek);
    void writeScore(double t, const std::array<int, 4>& points);
    // Every delay that starts from now on is divided by this speed.
    void writeSpeed(double t, double speed);

    // The hash of every byte written so far, whether or not a sink keeps them.
    std::uint64_t hash() const;
    QString hashHex() const;
    std::uint64_t lineCount() const { return lines_; }

private:
    void beginLine(std::string_view opening);
    // Begins a line with its opening and its time: `{"type":"msg","t":` and `1250`.
    void beginTimedLine(std::string_view opening, double t);
    void appendList(const QStringList& texts);
    // Ends the line, counts it, hands it to the sink and hashes the lines so far when they are many.
    void finishLine();

    LineSink sink_;
    // The lines not hashed yet, the one being written last, from lineStart_ on. The hash takes
    // whole words of many lines at once: a call for each short line would cost more than the
    // hashing.
    std::string out_;
    std::size_t lineStart_ = 0;
    TranscriptHash hash_;
    std::uint64_t lines_ = 0;
    // The lines of a burst share their moment: its text is made once.
    double moment_ = 0;
    std::string momentText_ = "0";
};

} // namespace tarvel
