// Watches one simulated party and fails it at the first broken promise of the table: a card
// lost or held twice, a hand that is not 13 cards after a deal, a computer whose own hand is
// not its seat's, a game whose points do not add up to zero, a score row that is not the
// seats' running totals, a deal that neither ends in a score row, an all-pass nor a redeal in
// time, or the wrong seat asked to deal.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace tarvel {
struct RoomMessage;
}

namespace tarvel::sim {

class PartyDriver;

struct SoakCounts {
    std::uint64_t deals = 0;
    std::uint64_t games = 0;
    std::uint64_t allPasses = 0;
    std::uint64_t redeals = 0;
    std::uint64_t dealerChecks = 0;
    std::uint64_t cardChecks = 0;
    std::uint64_t requestsDuringDeal = 0;

    SoakCounts& operator+=(const SoakCounts& other);
};

class SoakChecker {
public:
    // A deal at speed 1 is over in about three minutes of virtual time; five times that, and
    // a human who keeps the bidding popup waiting, is more than any deal needs.
    static constexpr double MAX_DEAL_VIRTUAL_MS = 15 * 60 * 1000;
    // From a deal request to the deal: the computer waits 2 s, the guard holds a second
    // request up to 10 s, the human thinks for a moment.
    static constexpr double MAX_DEAL_REQUEST_VIRTUAL_MS = 60 * 1000;

    // Room messages as they are dispatched, before their listeners.
    void onMessage(PartyDriver& party, const RoomMessage& message);
    // After every step of the clock, when no delivery is under way.
    void afterStep(PartyDriver& party);

    const SoakCounts& counts() const { return counts_; }

private:
    void checkCards(PartyDriver& party);
    void checkScoreRows(PartyDriver& party);
    void checkTimes(PartyDriver& party);
    void checkFullHands(PartyDriver& party);
    void checkComputerHands(PartyDriver& party);
    void dealRequested(PartyDriver& party, const RoomMessage& message);
    void dealt(PartyDriver& party);
    void cardPlayed(PartyDriver& party, const RoomMessage& message);
    void dealEnded();

    SoakCounts counts_;
    // The seat that must deal next: the human first; unknown after a redeal of a game in
    // which no card was led yet.
    std::optional<int> expectedDealer_ = 0;
    std::optional<double> dealOpenSince_;
    std::optional<double> requestOpenSince_;
    bool gameBegun_ = false;
    bool leaderSeen_ = false;
    std::size_t rowsChecked_ = 0;
    std::array<int, 4> totals_{};
};

} // namespace tarvel::sim
