// Watches one table and writes its transcript: every room message as it is dispatched, every
// log line and every score row, in the order they happened, each with the virtual time. It
// counts the deals, games and tricks on the way and checks that every game's points add up
// to zero.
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

    PartyRecorder(TableMain& table, const platform::Scheduler& scheduler, TranscriptWriter::LineSink sink);
    PartyRecorder(const PartyRecorder&) = delete;
    PartyRecorder& operator=(const PartyRecorder&) = delete;

    TranscriptWriter& writer() { return writer_; }
    // Takes over the room's message observer and the log's print hook.
    void attach();
    void detach();
    // Writes the score rows booked since the last look. Every line written first does this,
    // so a row lands between the lines printed before and after it; nearly always there is none.
    void flushScores()
    {
        if (scoresWritten_ < score_.size())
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

private:
    void onMessage(const RoomMessage& message);
    void writeNewScores();
    void writeScore(const ScoreRow& row);
    ScoreRow rowFor(std::size_t index) const;

    TableMain& table_;
    const platform::Scheduler& scheduler_;
    // The table's score sheet, which lives as long as the table.
    const std::vector<PointsObject>& score_;
    TranscriptWriter writer_;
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
