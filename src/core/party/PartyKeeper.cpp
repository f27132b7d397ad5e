/*
 * Ties a table to its files: it loads the history and an unfinished save, offers to resume that
 * save, and writes both files as play goes on. After watch has connected a table and its journal,
 * afterChange does the regular work: it prints waiting notices, books new games and saves when
 * something moved. A save that cannot be used is put aside, and saving stays blocked if that
 * fails. Write results come back through written, which turns a failure into a notice for the next
 * pass.
 */
#include "party/PartyKeeper.h"

#include "base/ViewConstants.h"
#include "party/HistoryStatistics.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"
#include "table/TableMain.h"
#include "ui/PopUpManager.h"
#include "ui/PopupVerderSpelen.h"

namespace tarvel {

namespace {
// Puts the four players in seat order, so that index 0 is the human.
std::array<int, 4> totalsOf(const PointsObject& row)
{
    return {row.speler1, row.speler2, row.speler3, row.speler4};
}
} // namespace

PartyKeeper::PartyKeeper(platform::DataFolder& folder, Write write)
    : folder_(folder), write_(std::move(write))
{
    if (const std::optional<QByteArray> bytes = folder_.read(HISTORY_FILE))
        history_ = PartyHistory::read(*bytes);
    readSave();
}

PartyKeeper::~PartyKeeper()
{
    // Cleared only if it still points here, since another keeper may have registered itself.
    if (context_ != nullptr && context_->vc().statistics == this)
        context_->vc().statistics = nullptr;
}

void PartyKeeper::unwatch(const TableContext& context)
{
    // A table that is no longer the watched one must not disconnect the one that is.
    if (context_ != &context)
        return;
    if (context_->vc().statistics == this)
        context_->vc().statistics = nullptr;
    context_ = nullptr;
    journal_ = nullptr;
}

void PartyKeeper::readSave()
{
    const std::optional<QByteArray> bytes = folder_.read(SAVE_FILE);
    if (!bytes)
        return;
    const ReadSave read = saveformat::read(*bytes);
    if (!read.save) {
        refuse(read.refusal, false);
        return;
    }
    // The raw bytes are held, not the parsed save, because resumeParty takes the text itself.
    unfinished_ = *bytes;
    // Each score row is one finished game, and the dialog shows this number.
    unfinishedGames_ = static_cast<int>(read.save->end.scoreRows);
}

// Never deleted, never written over: the save goes aside, and the next party's log tells it.
void PartyKeeper::refuse(SaveRefusal refusal, bool otherVersion)
{
    // If the file could not be moved it is still in its place, and the block keeps saveWhenChanged
    // from writing over it.
    saveBlocked_ = !folder_.moveAside(SAVE_FILE);
    notices_.push_back(noticeFor(refusal, otherVersion));
    unfinished_.reset();
}

void PartyKeeper::watch(TableContext& context, PartyJournal& journal)
{
    context_ = &context;
    journal_ = &journal;
    context.vc().statistics = this;
    // Forgets the last saved state, so the next pass over a started journal saves at once.
    kept_.reset();
    // A resumed table's games are in the history already, but for the last one, should the end
    // have come between writing the save and writing the history.
    const std::size_t rows = context.table().score().size();
    const auto known = static_cast<std::size_t>(journal.started() ? history_.gamesOf(partyName()) : 0);
    // With 5 rows and 5 games known nothing is left to book, with 4 known the fifth is booked.
    // With 0 known it still starts at 4, because only the last game can still be the current one.
    gamesRecorded_ = rows > 0 ? std::max(std::min(rows, known), rows - 1) : 0;
}

void PartyKeeper::offerResume(std::function<void()> resumeWanted)
{
    if (context_ == nullptr || !unfinished_)
        return;
    // The hook answers true on every call and so keeps holding the start. choosing_ keeps a
    // repeated call from opening a second dialog.
    context_->vc().holdsTableStart = [this, resumeWanted = std::move(resumeWanted)] {
        PopUpManager* popups = context_->table().popupManager();
        if (!choosing_ && popups != nullptr) {
            choosing_ = true;
            popups->addPopUp(std::make_unique<PopupVerderSpelen>(context_->vc(), *popups, unfinishedGames_,
                                                                 resumeWanted, [this] { startAfresh(); }));
        }
        return true;
    };
}

void PartyKeeper::startAfresh()
{
    // The old party's games are in the history; its save makes way for the new party's.
    choosing_ = false;
    unfinished_.reset();
    // The hook is removed before the table is started, or it would hold this start as well.
    context_->vc().holdsTableStart = {};
    context_->table().startTableWithMessage();
}

ResumedParty PartyKeeper::resume(TableOptions options)
{
    ResumedParty resumed;
    if (!unfinished_)
        return resumed;
    resumed = resumeParty(*unfinished_, std::move(options));
    if (resumed) {
        // Dropped only after the resume has succeeded, since resumeParty reads from it.
        unfinished_.reset();
        choosing_ = false;
        return resumed;
    }
    // A save that cannot be replayed is put aside before the new party starts, so that the new
    // save does not land on it. startAfresh needs a watched table.
    refuse(resumed.refusal, resumed.otherVersion);
    startAfresh();
    return resumed;
}

void PartyKeeper::afterChange()
{
    if (journal_ == nullptr || !journal_->started())
        return;
    // Notices can arise before there is a log to print them in, as when the save is read at
    // construction. They wait here until the text screen exists.
    if (!notices_.empty() && context_->table().textScreen() != nullptr) {
        for (const SaveNotice notice : notices_)
            printSaveNotice(*context_, notice);
        notices_.clear();
    }
    recordGames();
    saveWhenChanged();
}

QString PartyKeeper::partyName() const
{
    // Seed 7 and clients made at 1200 give 7-1200. Both come from the journal's start, so a
    // resumed party finds its old name, and the name has no space that would break a history line.
    // The journal must have started.
    return QString::number(journal_->start().seed) + QLatin1Char('-') +
           QString::number(journal_->start().clientsMadeAtMs);
}

// A game is booked with its score row, while it is still the current game: the pause after it
// lasts seconds, and this runs after every turn of the clock.
void PartyKeeper::recordGames()
{
    const std::vector<PointsObject>& rows = context_->table().score();
    // Most passes end here, without a write.
    if (gamesRecorded_ >= rows.size())
        return;
    const Party* party = context_->table().party();
    const Game* game = party != nullptr ? party->currentGame() : nullptr;
    for (; gamesRecorded_ < rows.size(); ++gamesRecorded_) {
        const std::array<int, 4> totals = totalsOf(rows[gamesRecorded_]);
        // Rows hold running totals, so a game's change is the difference with the row before: 8
        // and then 5 gives -3. The first game is measured from zero.
        const std::array<int, 4> before =
            gamesRecorded_ > 0 ? totalsOf(rows[gamesRecorded_ - 1]) : std::array<int, 4>{};
        GameRecord record;
        record.party = partyName();
        record.game = static_cast<int>(gamesRecorded_ + 1);
        for (std::size_t seat = 0; seat < totals.size(); ++seat)
            record.change[seat] = totals[seat] - before[seat];
        // Without a current game the points are still booked, but the mode stays empty and no seat
        // is marked as declarer.
        if (game != nullptr && !game->teams.empty()) {
            record.mode = game->mode;
            for (const Player* p : game->teams[0].players)
                record.declarer[static_cast<std::size_t>(p->i)] = true;
            // The contract counts as made when the first declaring player gained points, so a
            // change of 0 is not made.
            record.made = record.change[static_cast<std::size_t>(game->teams[0].players.front()->i)] > 0;
        }
        history_.add(record, totals[0]);
    }
    write_(HISTORY_FILE, history_.text());
}

// The clock moves on all the time; a save is worth writing when the party did.
void PartyKeeper::saveWhenChanged()
{
    const PartyEnd end = journal_->end();
    // The clock's position is left out of the comparison, as it would differ on nearly every pass.
    const Kept now{journal_->inputs().size(), end.messages, end.logLines, end.scoreRows};
    if (kept_ == now)
        return;
    // Set before the write, so a failed save is tried again only when the party moves on.
    kept_ = now;
    if (saveBlocked_) {
        // Nothing is written while the old file is in the way, and the player is told as for a
        // failed write.
        written(SAVE_FILE, false);
        return;
    }
    write_(SAVE_FILE, journal_->save());
}

void PartyKeeper::written(const QString& name, bool ok)
{
    if (name != SAVE_FILE)
        return;
    // One notice serves a whole run of failures, and a save that succeeds allows the next one.
    if (ok) {
        failureTold_ = false;
        return;
    }
    if (!failureTold_)
        notices_.push_back(SaveNotice::NietBewaard);
    failureTold_ = true;
}

PartyStatistics PartyKeeper::statistics() const
{
    // Worked out anew on each call, so it includes the games booked last.
    return statisticsOf(history_);
}

} // namespace tarvel
