/*
 * Turns what happens at one table into transcript lines by hanging callbacks on the table, its
 * room, the speed setting, the booking of scores and the log. Each callback stamps its line with
 * the scheduler's time and hands it to the writer. Messages and score rows also feed the counters,
 * and reach the optional hooks after they are written. The counters and the place reached in the
 * score sheet outlive attach() and detach().
 */
#include "table/PartyRecorder.h"

#include "base/ViewConstants.h"
#include "computer/ComputerPlayerCode.h"
#include "platform/Scheduler.h"
#include "records/Game.h"
#include "records/Party.h"
#include "settings/SaveSettings.h"
#include "table/TableMain.h"
#include "ui/TabBerichten.h"
#include "union/Client.h"
#include "union/Room.h"

namespace tarvel {

namespace {
std::array<int, 4> totalsOf(const PointsObject& p)
{
    return {p.speler1, p.speler2, p.speler3, p.speler4};
}
} // namespace

PartyRecorder::PartyRecorder(TableMain& table, const platform::Scheduler& scheduler, std::uint64_t seed,
                             TranscriptWriter::LineSink sink)
    : table_(&table), scheduler_(&scheduler), score_(&table.score()), writer_(std::move(sink)), seed_(seed)
{
}

void PartyRecorder::rebind(TableMain& table, const platform::Scheduler& scheduler)
{
    // The counters, lastTotals_ and scoresWritten_ stay as they are, so rows already written are
    // not written again and the next change is measured from the last known totals. This relies on
    // the new sheet beginning with the same rows.
    table_ = &table;
    scheduler_ = &scheduler;
    score_ = &table.score();
}

// The callbacks hold a bare this, so detach() must run before the recorder is destroyed.
void PartyRecorder::attach()
{
    table_->setStartHook([this] { writeStart(); });
    if (Room* room = table_->room())
        room->setMessageObserver([this](const RoomMessage& message) { onMessage(message); });
    if (SaveSettings* settings = table_->viewConstants().saveSettings)
        settings->setSnelheidHook([this](double speed) { onSpeed(speed); });
    table_->tricks().setBookingHook([this] { writeNewScores(); });
    if (TabBerichten* log = table_->textScreen()) {
        log->setPrintHook(
            [this](const TextObject& line) { writer_.writeLog(scheduler_->now(), line.text, line.publiek); });
    }
}

void PartyRecorder::detach()
{
    table_->setStartHook({});
    if (Room* room = table_->room())
        room->setMessageObserver({});
    if (SaveSettings* settings = table_->viewConstants().saveSettings)
        settings->setSnelheidHook({});
    table_->tricks().setBookingHook({});
    if (TabBerichten* log = table_->textScreen())
        log->setPrintHook({});
}

void PartyRecorder::writeStart()
{
    const ViewConstants& vc = table_->viewConstants();
    // The human comes first, then the three computers. A missing one leaves an empty string, so
    // names and clients keep four entries in the same order.
    QStringList names{vc.saveSettings != nullptr ? vc.saveSettings->playerName() : QString()};
    QStringList clients{vc.SELF != nullptr ? vc.SELF->getClientID() : QString()};
    for (int nummer = 1; nummer <= 3; ++nummer) {
        const ComputerPlayerCode* computer = table_->computer(nummer);
        names << (computer != nullptr ? computer->naam() : QString());
        clients << (computer != nullptr ? computer->client()->getClientID() : QString());
    }
    // Remembered here so that onSpeed() drops a call that only repeats the speed of the start
    // line.
    speed_ = table_->snelheid();
    writer_.writeStart(scheduler_->now(), seed_, vc.difficulty, speed_, names, clients);
}

void PartyRecorder::onSpeed(double speed)
{
    if (speed == speed_)
        return;
    speed_ = speed;
    writer_.writeSpeed(scheduler_->now(), speed);
}

void PartyRecorder::onMessage(const RoomMessage& message)
{
    writer_.writeMessage(scheduler_->now(), message);
    if (message.type == ViewConstants::MSG_KAARTEN_VERDEELD)
        ++deals_;
    else if (message.type == ViewConstants::MSG_KAARTEN_TERUG_BIJEEN)
        ++allPasses_;
    // Called last, so the hook finds the line written and the counters up to date.
    if (messageHook_)
        messageHook_(message);
}

void PartyRecorder::writeNewScores()
{
    // rowFor() measures against lastTotals_, which writeScore() then moves on, so rows go one at a
    // time and in order. The index advances before the row is written, so a score hook that calls
    // flushScores() does not get the same row again.
    while (scoresWritten_ < score_->size())
        writeScore(rowFor(scoresWritten_++));
}

ScoreRow PartyRecorder::rowFor(std::size_t index) const
{
    ScoreRow row;
    row.totals = totalsOf((*score_)[index]);
    // Totals of 8 -8 8 -8 after 5 -5 5 -5 give changes of 3 -3 3 -3.
    for (std::size_t seat = 0; seat < row.totals.size(); ++seat)
        row.changes[seat] = row.totals[seat] - lastTotals_[seat];
    // The game that booked the row is still the current one until the next contract.
    if (const Game* game = table_->party() != nullptr ? table_->party()->currentGame() : nullptr) {
        row.mode = game->mode;
        for (const Team& team : game->teams)
            row.tricks += static_cast<int>(team.slagen.size());
    }
    return row;
}

void PartyRecorder::writeScore(const ScoreRow& row)
{
    writer_.writeScore(scheduler_->now(), row.totals);
    lastTotals_ = row.totals;
    ++games_;
    tricks_ += static_cast<std::uint64_t>(row.tricks);
    int sum = 0;
    for (const int change : row.changes)
        sum += change;
    // Only the first mismatch is kept. Changes of 3 3 -3 -2 add up to 1 and are reported; games_
    // is already raised, so the first game is number 1.
    if (sum != 0 && violation_.isEmpty())
        violation_ = QStringLiteral("game %1 (%2): the points changed by %3 %4 %5 %6, which add up to %7")
                         .arg(games_)
                         .arg(row.mode)
                         .arg(row.changes[0])
                         .arg(row.changes[1])
                         .arg(row.changes[2])
                         .arg(row.changes[3])
                         .arg(sum);
    if (scoreHook_)
        scoreHook_(row);
}

} // namespace tarvel
