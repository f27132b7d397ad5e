// Watches one table and writes its transcript: the start line as the table starts, every room
// message as it is dispatched, every log line, every score row as it is booked and every change
// of the speed, in the order they happened, each with the virtual time. It counts the deals,
// games and tricks on the way and checks that every game's points add up to zero.
#pragma once

#include "transcript/TranscriptWriter.h"
#include "records/PointsObject.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {
class Scheduler;
}

namespace tarvel {

class TableMain;
struct RoomMessage;

struct ScoreRow {
    // Running totals of seats 0 to 3, and what this game changed.
    std::array<int, 4> totals{};
    std::array<int, 4> changes{};
    QString mode;
    int tricks = 0;
};

class PartyRecorder {
public:
    using MessageHook = std::function<void(const RoomMessage&)>;
    using ScoreHook = std::function<void(const ScoreRow&)>;

    // The seed goes into the start line: it is the table's, which nothing else tells.
    PartyRecorder(TableMain& table, const platform::Scheduler& scheduler, std::uint64_t seed,
                  TranscriptWriter::LineSink sink);
    PartyRecorder(const PartyRecorder&) = delete;
    PartyRecorder& operator=(const PartyRecorder&) = delete;

    TranscriptWriter& writer() { return writer_; }
    // Watches another table from now on: the party was resumed in it, with the same score sheet.
    // Detach from the old table first.
    void rebind(TableMain& table, const platform::Scheduler& scheduler);
    // Takes over the table's start hook, the room's message observer, the speed setting's hook,
    // the score's booking hook and, once the log exists, its print hook. Again after the log
    // came, it changes nothing else.
    void attach();
    void detach();
    // Writes the score rows booked and not yet written; the booking hook writes each row as it is
    // booked, so nearly always there is none.
    void flushScores()
    {
        if (scoresWritten_ < score_->size())
            writeNewScores();
    }

    void setMessageHook(MessageHook hook) { messageHook_ = std::move(hook); }
    void setScoreHook(ScoreHook hook) { scoreHook_ = std::move(hook); }

    std::uint64_t games() const { return games_; }
    std::uint64_t deals() const { return deals_; }
    std::uint64_t tricks() const { return tricks_; }
    std::uint64_t allPasses() const { return allPasses_; }
    // Games, deals and gatherings: what the stall guard counts as the table moving on.
    std::uint64_t progress() const { return games_ + deals_ + allPasses_; }
    // Empty while every game's points added up to zero.
    const QString& violation() const { return violation_; }

    // The start line: names, clients, difficulty and speed as the table has them now.
    void writeStart();

private:
    // The start line: names, clients, difficulty and speed as the table starts with them.
    void onMessage(const RoomMessage& message);
    void onSpeed(double speed);
    void writeNewScores();
    void writeScore(const ScoreRow& row);
    ScoreRow rowFor(std::size_t index) const;

    TableMain* table_;
    const platform::Scheduler* scheduler_;
    // The table's score sheet, which lives as long as the table.
    const std::vector<PointsObject>* score_;
    TranscriptWriter writer_;
    std::uint64_t seed_;
    // The speed the last line of the start or a change told.
    double speed_ = 0;
    MessageHook messageHook_;
    ScoreHook scoreHook_;
    std::size_t scoresWritten_ = 0;
    std::array<int, 4> lastTotals_{};
    std::uint64_t games_ = 0;
    std::uint64_t deals_ = 0;
    std::uint64_t tricks_ = 0;
    std::uint64_t allPasses_ = 0;
    QString violation_;
};

} // namespace tarvel
