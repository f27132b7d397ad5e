// Plays one party on one table: starts it through the start screens, steps the virtual clock
// one timer at a time with the human's bot looking on, and stops after the planned number of
// games, or as soon as the table stalls or a game's points do not add up to zero.
//
// The hooks let other drivers build on this one: check invariants after every message or
// step, or do things at random moments (redeal, last trick, speed, resize).
#pragma once

#include "HumanBot.h"
#include "table/PartyRecorder.h"
#include "SimRunner.h"
#include "platform/KeyValueStore.h"
#include "platform/Scheduler.h"

#include <QString>

#include <functional>
#include <memory>

namespace tarvel::sim {

class PartyDriver;
} // namespace tarvel::sim

namespace tarvel {
class PartyJournal;
class TableContext;
} // namespace tarvel

namespace tarvel::sim {

struct PartyHooks {
    // Every room message as it is dispatched, before its listeners run; the room may be in the
    // middle of a nested delivery, so checks that need a settled table belong in afterStep.
    std::function<void(PartyDriver&, const RoomMessage&)> onMessage;
    // After every step of the clock: one timer fired (the bot's actions are timers too) and
    // everything it set off has been delivered. Chaos actions may be taken here.
    std::function<void(PartyDriver&)> afterStep;
    // After every score row.
    std::function<void(PartyDriver&, const ScoreRow&)> onScore;
    // Just before the party is saved and its table thrown away, to look at what it was doing.
    std::function<void(PartyDriver&)> beforeResume;
};

class PartyDriver {
public:
    // No game ending, no deal and no gathering for this long is a stall.
    static constexpr double STALL_VIRTUAL_MS = 10 * 60 * 1000;
    // A table that keeps firing timers without virtual time moving on is stuck too.
    static constexpr std::uint64_t STALL_STEPS = 1'000'000;
    // Share of parties that ask before each card is played.
    static constexpr double BEVESTIGING_SHARE = 0.5;
    // Any fixed value: the client identifiers must not depend on when the run happens.
    static constexpr std::int64_t WALL_CLOCK_MS = 1'700'000'000'417;

    PartyDriver(const PartyPlan& plan, const SimOptions& options, TranscriptWriter::LineSink sink,
                PartyHooks hooks = {});
    ~PartyDriver();
    PartyDriver(const PartyDriver&) = delete;
    PartyDriver& operator=(const PartyDriver&) = delete;

    PartyResult run();
    // Ends the party as failed; the first reason given is kept.
    void fail(const QString& reason);
    bool failed() const { return !failure_.isEmpty(); }

    const PartyPlan& plan() const { return plan_; }
    TableContext& context() { return *context_; }
    TableMain& table() { return *table_; }
    platform::Scheduler& scheduler() { return *clock_; }
    HumanBot& bot() { return *bot_; }
    PartyRecorder& recorder() { return *recorder_; }
    std::uint64_t steps() const { return steps_; }
    std::uint64_t resumes() const { return resumes_; }
    // The party's inputs as its save keeps them; none unless the party is to be resumed.
    PartyJournal* journal() const { return journal_.get(); }
    // Saves the party, throws the table away and resumes the party from the save in a new one.
    void resume();
    // The party's virtual time in milliseconds.
    double now() const { return clock_->now(); }

private:
    void start();
    void step();
    void checkAfterStep();
    void attachLogWhenShown();
    void failOnBrokenRule();
    void checkProgress();
    void resumeWhenDue();
    void failStalled(double now);
    QString describe() const;
    PartyResult result() const;

    PartyPlan plan_;
    SimOptions options_;
    PartyHooks hooks_;
    platform::MemoryKeyValueStore store_;
    std::unique_ptr<TableContext> context_;
    // The context's own table and clock, which live as long as the context: every step asks
    // for them.
    TableMain* table_ = nullptr;
    platform::Scheduler* clock_ = nullptr;
    std::unique_ptr<PartyRecorder> recorder_;
    // Keeps the party's inputs, only when it is to be resumed.
    std::unique_ptr<PartyJournal> journal_;
    std::unique_ptr<HumanBot> bot_;
    bool logAttached_ = false;
    std::uint64_t steps_ = 0;
    std::uint64_t lastProgress_ = 0;
    double lastProgressAt_ = 0;
    // The step of the last progress: the steps since are counted from it.
    std::uint64_t progressStep_ = 0;
    std::uint64_t resumes_ = 0;
    std::uint64_t messagesAtResume_ = 0;
    QString failure_;
};

// The party function tarvel-sim runs.
PartyResult playParty(const PartyPlan& plan, const SimOptions& options,
                      const TranscriptWriter::LineSink& sink);

} // namespace tarvel::sim
