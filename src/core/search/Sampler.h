// Deals the cards a seat has not seen over the other hands, never against what it saw: every
// hand gets the number of cards it holds, a suit a seat showed it lacks never reaches it, and
// the cards known in a hand stay there. What the bidding says of a hand is dealt to it first.
#pragma once

#include "search/Knowledge.h"

#include <array>
#include <vector>

namespace platform {
class Random;
}

namespace tarvel::search {

class Sampler {
public:
    explicit Sampler(const Knowledge& knowledge);

    // Whether the unseen cards can be dealt at all.
    bool possible() const;
    // Deals tried for one that fits the knowledge's `fits` before the last one is taken.
    static constexpr int FITS_TRIES = 20;

    // A world: the seat's position with every hand filled in.
    Position sample(platform::Random& random) const;

private:
    // A world being dealt: the cards still to place (NO_CARD once placed), the room left in each
    // hand and the cards left of each suit.
    struct Deal {
        Position world;
        std::vector<Card> cards;
        std::array<int, SEATS> need;
        std::array<int, SUITS + 1> left;
    };

    Position deal(platform::Random& random) const;
    bool fits(const std::array<int, SEATS>& need, const std::array<int, SUITS + 1>& left) const;
    void give(Deal& d, int seat, CardSet wanted, int count) const;
    void followHints(Deal& d) const;

    const Knowledge& knowledge_;
    std::vector<Card> unseen_;
    std::array<int, SEATS> need_{};
    // Bit s - 1 set: the seat may still receive suit s.
    std::array<std::uint8_t, SEATS> allowed_{};
};

} // namespace tarvel::search
