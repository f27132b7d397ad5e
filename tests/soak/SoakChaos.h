// The restless human: besides playing, it orders redeals, opens and closes the last trick,
// moves the speed slider, flips the confirmation switch and resizes the window, at random
// moments and, on purpose, inside the table's waiting windows: the guard after a computer
// deal, the pause after a game and the wait before the bidding popup.
#pragma once

#include "platform/Random.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace tarvel {
struct RoomMessage;
}

namespace tarvel::sim {

class PartyDriver;

struct ChaosCounts {
    std::uint64_t redeals = 0;
    std::uint64_t redealsCancelled = 0;
    std::uint64_t lastTrickViews = 0;
    std::uint64_t speedChanges = 0;
    std::uint64_t confirmationChanges = 0;
    std::uint64_t resizes = 0;
    std::uint64_t inWindows = 0;

    ChaosCounts& operator+=(const ChaosCounts& other);
};

class SoakChaos {
public:
    // On average one action every this many virtual milliseconds, besides the windows.
    static constexpr double MEAN_GAP_MS = 15000;
    // Share of waiting windows that get an action somewhere inside them.
    static constexpr double WINDOW_SHARE = 0.3;
    static constexpr double COMPUTER_DEAL_GUARD_MS = 10000;
    static constexpr double AFTER_GAME_MS = 4000; // divided by the speed
    static constexpr double BEFORE_BIDDING_POPUP_MS = 5000;
    // Longest look at the last trick before "Ga terug".
    static constexpr double MAX_LOOK_MS = 3000;

    explicit SoakChaos(std::uint64_t seed) : random_(seed) {}

    // Arms the first random action; called once the table has started.
    void start(PartyDriver& party);
    void onMessage(PartyDriver& party, const RoomMessage& message);
    // A score row was booked: the pause before the next deal begins.
    void gameEnded(PartyDriver& party);

    const ChaosCounts& counts() const { return counts_; }
    // Tells every action as it is done, for replaying a failed party.
    void setTrace(std::function<void(const QString&)> trace) { trace_ = std::move(trace); }

private:
    void armNext(PartyDriver& party);
    void inWindow(PartyDriver& party, double windowMs);
    void act(PartyDriver& party);
    void redeal(PartyDriver& party);
    void lookAtLastTrick(PartyDriver& party);
    void changeSpeed(PartyDriver& party);
    void flipConfirmation(PartyDriver& party);
    void resize(PartyDriver& party);
    void resizeTo(PartyDriver& party, int low, int high);
    void tell(const QString& what) const;

    platform::SeededRandom random_;
    ChaosCounts counts_;
    bool started_ = false;
    std::function<void(const QString&)> trace_;
};

} // namespace tarvel::sim
