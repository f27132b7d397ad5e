// Brings a saved party back in a fresh table: the same seed and window, the clock and the draws
// where the party started, and every input given again at its moment, headless and at full
// speed. The table then stands where the party was saved, its timers where they were then.
#pragma once

#include "party/PartyJournal.h"
#include "party/PartySave.h"
#include "table/TableContext.h"

#include <QByteArray>

#include <memory>

namespace tarvel {

struct ResumedParty {
    std::unique_ptr<TableContext> context;
    // Keeps the resumed party from where the save left off.
    std::unique_ptr<PartyJournal> journal;
    SaveRefusal refusal = SaveRefusal::None;
    // The save came from another version of the game.
    bool otherVersion = false;
    explicit operator bool() const { return context != nullptr; }
};

// options: the services the table is to keep (store, analytics, quitter). The seed, the wall
// clock and the window come from the save, and the table draws from its own seeded source.
// While the inputs are given again nothing is sent and nothing quits.
ResumedParty resumeParty(const QByteArray& bytes, TableOptions options);

} // namespace tarvel
