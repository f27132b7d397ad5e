// The party's files for the app: the save and the history in the data folder beside the
// settings, written off the window thread, and the keeper that decides what to write.
#pragma once

#include "SaveWriter.h"
#include "party/PartyKeeper.h"
#include "platform/DataFolder.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace tarvel {

class PartyKeeping : public QObject {
    Q_OBJECT
public:
    explicit PartyKeeping(const QString& folder, QObject* parent = nullptr);
    // Everything handed over is written before the files are let go.
    ~PartyKeeping() override;

    PartyKeeper& keeper() { return *keeper_; }
    // The table now on screen; its journal, or a new one when it has none yet.
    void watch(TableContext& context, std::unique_ptr<PartyJournal> journal = nullptr);
    // After every turn of the clock and every input.
    void afterChange() { keeper_->afterChange(); }
    // Blocks until what was handed over is on disk.
    void finish() { writer_->finish(); }

private:
    platform::DiskDataFolder folder_;
    std::unique_ptr<SaveWriter> writer_;
    std::unique_ptr<PartyKeeper> keeper_;
    // Let go of after the table it keeps.
    std::unique_ptr<PartyJournal> journal_;
};

} // namespace tarvel
