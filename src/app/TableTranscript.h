// Records one table into the transcript file, the same JSON Lines as the simulation tool
// writes: a start line when the table starts, then every message, log line and score row.
#pragma once

#include "TranscriptFile.h"

#include <memory>

namespace tarvel {

class TableContext;
struct RoomMessage;
class PartyRecorder;

class TableTranscript {
public:
    TableTranscript(TableContext& context, std::unique_ptr<TranscriptFile> file, std::uint64_t seed);
    ~TableTranscript();

    // The message log exists from the game screen's first showing on; its lines follow.
    void onPanelsBuilt();

private:
    void onFirstMessage(const RoomMessage& message);
    // The start line, once: names, clients, difficulty and speed as the table starts with them.
    void writeStart();

    TableContext& context_;
    std::unique_ptr<TranscriptFile> file_;
    std::unique_ptr<PartyRecorder> recorder_;
    std::uint64_t seed_;
    bool started_ = false;
};

} // namespace tarvel
