// Records one table into the transcript file, the same JSON Lines as the simulation tool
// writes: a start line when the table starts, then every message, log line, score row and
// change of the speed, each at its moment.
#pragma once

#include "TranscriptFile.h"

#include <memory>

namespace tarvel {

class TableContext;
class PartyRecorder;

class TableTranscript {
public:
    TableTranscript(TableContext& context, std::unique_ptr<TranscriptFile> file, std::uint64_t seed);
    ~TableTranscript();

    // The message log exists from the game screen's first showing on; its lines follow.
    void onPanelsBuilt();
    // The table is a party resumed: the start, then what it shows now (every hand, where the
    // human's cards lie, whose turn it is, every score row and every log line, and how many
    // messages it has had) in one line, then what happens from here.
    void writeResumed();
    // The file, for the table that takes over from this one.
    std::unique_ptr<TranscriptFile> takeFile();

private:
    TableContext& context_;
    std::unique_ptr<TranscriptFile> file_;
    std::unique_ptr<PartyRecorder> recorder_;
};

} // namespace tarvel
