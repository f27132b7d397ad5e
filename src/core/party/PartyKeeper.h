// Keeps the party of the table on screen on disk, and the history of its games. After every
// change the whole save is written again (a new file, flushed, renamed over the old one), each
// booked game goes into the history, and the statistics come from it. At start-up it looks for
// the party left unfinished and holds the next start until the player chose to play it on or
// to begin anew. A save that cannot be played on is moved aside and the new party's log says so.
#pragma once

#include "party/PartyHistory.h"
#include "party/PartyResume.h"
#include "party/PartySave.h"
#include "party/SaveNotices.h"
#include "platform/DataFolder.h"
#include "ui/StatisticsSource.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tarvel {

class PartyKeeper final : public StatisticsSource {
public:
    static inline const QString SAVE_FILE = QStringLiteral("be.kwadrol.tarvel.partij");
    static inline const QString HISTORY_FILE = QStringLiteral("be.kwadrol.tarvel.geschiedenis");
    // Hands a file's new bytes to whoever writes them, who tells the outcome through written().
    // The app writes off its window thread; the tests write at once.
    using Write = std::function<void(const QString& name, const QByteArray& bytes)>;

    // Reads the history and the save that the last run left.
    PartyKeeper(platform::DataFolder& folder, Write write);
    ~PartyKeeper() override;
    PartyKeeper(const PartyKeeper&) = delete;
    PartyKeeper& operator=(const PartyKeeper&) = delete;

    // The table now played, with its journal; the keeper watches it from now on.
    void watch(TableContext& context, PartyJournal& journal);
    // The table goes before the keeper: if it is the watched one, the keeper lets go of it.
    void unwatch(const TableContext& context);
    // After every turn of the clock and every input: whatever changed is kept.
    void afterChange();
    // How a write ended. A save that did not reach the disk is told once in the log, and tried
    // again at the next change; once one reaches it, the next failure is told again.
    void written(const QString& name, bool ok);

    // A party was left unfinished and can be read.
    bool hasUnfinishedParty() const { return unfinished_.has_value(); }
    // Holds the watched table's start: at "Start" the player chooses. "Verder spelen" calls
    // resumeWanted, which is to call resume(); "Nieuw spel" starts the watched table afresh.
    void offerResume(std::function<void()> resumeWanted);
    // The unfinished party in a fresh table with the given services. When it cannot be played
    // on, its save is moved aside and the watched table starts a new party that says so.
    ResumedParty resume(TableOptions options);

    PartyStatistics statistics() const override;
    const PartyHistory& history() const { return history_; }

private:
    // What a save says of the party, apart from the clock.
    struct Kept {
        std::size_t inputs = 0;
        std::uint64_t messages = 0;
        std::uint64_t logLines = 0;
        std::uint64_t scoreRows = 0;
        bool operator==(const Kept&) const = default;
    };
    void readSave();
    void refuse(SaveRefusal refusal, bool otherVersion);
    void startAfresh();
    void recordGames();
    void saveWhenChanged();
    QString partyName() const;

    platform::DataFolder& folder_;
    Write write_;
    PartyHistory history_;
    std::optional<QByteArray> unfinished_;
    int unfinishedGames_ = 0;
    TableContext* context_ = nullptr;
    PartyJournal* journal_ = nullptr;
    // Lines for the log, once it is there.
    std::vector<SaveNotice> notices_;
    std::optional<Kept> kept_;
    std::size_t gamesRecorded_ = 0;
    bool failureTold_ = false;
    bool choosing_ = false;
    // A save that could not be moved aside is not written over.
    bool saveBlocked_ = false;
};

} // namespace tarvel
