// Keeps one table's party as its save, while it is played: the start, then every input of the
// human with its moment. Of a drag's many moves only the last few are kept, the ones the throw
// at its end looks back on; the moves themselves only show the card under the finger.
#pragma once

#include "base/InputJournal.h"
#include "transcript/TranscriptHash.h"
#include "party/PartySave.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace tarvel {

class TableContext;

class PartyJournal final : public InputJournal {
public:
    // Listens to the table's controls from now on, until it is gone. The table draws from a
    // seeded source, whose state the start keeps.
    explicit PartyJournal(TableContext& context);
    ~PartyJournal() override;
    PartyJournal(const PartyJournal&) = delete;
    PartyJournal& operator=(const PartyJournal&) = delete;

    bool started() const { return start_.has_value(); }
    const PartyStart& start() const { return *start_; }
    // The inputs kept, a drag's last moves not yet among them.
    const std::vector<TimedInput>& inputs() const { return inputs_; }
    // Those and the moves of the drag under way.
    std::size_t takenCount() const { return inputs_.size() + moves_.size(); }
    const TimedInput& taken(std::size_t index) const;
    // Where the party stands now.
    PartyEnd end() const;
    // The whole save as the party stands now; empty before it started.
    QByteArray save() const;

    void tableStarts() override;

protected:
    void note(const PlayerInput& input) override;

private:
    ClockPosition now() const;
    void keep(const TimedInput& input);
    void keepMoves();

    TableContext& context_;
    std::optional<PartyStart> start_;
    std::vector<TimedInput> inputs_;
    std::vector<TimedInput> moves_;
    // The save's text up to its last kept input, and the hash of it.
    QByteArray text_;
    TranscriptHash hash_;
};

} // namespace tarvel
