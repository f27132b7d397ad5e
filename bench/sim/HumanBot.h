// The simulated human at seat 0. It uses only what a player has: the dialogs' own controls
// and buttons, and dragging a card of its hand onto the table through the touch path. It
// asks the referee first which card it may play, so no refusal ever reaches the log.
#pragma once

#include "BidChooser.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "table/HumanActions.h"

#include <array>
#include <cstdint>

namespace tarvel {
class PopupQuestion;
class TableContext;
class TableMain;
} // namespace tarvel

namespace tarvel::sim {

struct BotCounts {
    std::uint64_t deals = 0;
    std::array<std::uint64_t, 8> bids{};
    std::uint64_t cardsDragged = 0;
    std::uint64_t confirmations = 0;
    // A drag that did not start on the card meant: the card lay under something else.
    std::uint64_t missedTouches = 0;
    // The human's turn came with no card of the hand that the referee accepts.
    std::uint64_t noCardAllowed = 0;
};

class HumanBot {
public:
    // A human needs a moment before each action; not divided by the speed setting.
    static constexpr double THINK_MIN_MS = 200;
    static constexpr double THINK_RANDOM_MS = 800;
    // Cards flying back from the last-trick view may lie over the hand for a moment; the bot
    // looks again this many times before it counts the card as out of reach.
    static constexpr int MAX_COVERED_LOOKS = 10;
    static constexpr int CUT_VALUES = 11;

    enum class Task { None, Deal, Bid, Confirm, PlayCard };

    HumanBot(TableContext& context, std::uint64_t seed);
    // Takes over from the bot of a table that was thrown away and resumed in this one: the same
    // draws to come, the same counts, and the action it was about to take, at the same moment.
    HumanBot(TableContext& context, const HumanBot& before);
    ~HumanBot();
    HumanBot(const HumanBot&) = delete;
    HumanBot& operator=(const HumanBot&) = delete;

    // Looks at the table; when the human has something to do, the action follows after a
    // moment of thought. Called after every step of the clock.
    void look();
    // What the human would do now.
    Task whatToDo() const;
    // There is nothing to do and no action waiting: the table waits for the computers.
    bool idle() const { return pending_ == 0 && whatToDo() == Task::None; }

    const BotCounts& counts() const { return counts_; }
    platform::Random& random() { return random_; }

private:
    void startThinking();
    void actAt(double ms);
    void act();
    void deal();
    void bid();
    void confirm();
    void playCard();
    PopupQuestion* biddingPopup() const;
    Task taskNow() const;
    bool seatToPlayMayBeHumans() const;
    bool humansTurn() const;

    TableContext& context_;
    TableMain& table_;
    HumanActions hands_;
    platform::SeededRandom random_;
    platform::Scheduler::TimerId pending_ = 0;
    double pendingAt_ = 0;
    BotCounts counts_;
    int coveredLooks_ = 0;
};

} // namespace tarvel::sim
