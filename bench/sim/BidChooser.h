// How the simulated human answers the bidding popup: one of the offered buttons, weighted so
// that every contract comes up often, with a suit and a count for the buttons that read them.
#pragma once

#include "rules/BidOffer.h"

#include <array>

namespace platform {
class Random;
}

namespace tarvel::sim {

enum class BidButton { Troel, Ja, Nee, Miserie, OpenMiserie, SoloSlim, Solo, Abondance };

struct BidChoice {
    BidButton button = BidButton::Nee;
    // 1 to 4 for "Solo in" and "Abondance in"; the preselected suit (the last card's) is
    // chosen often enough that solo slim and abondance in trump come through those buttons too.
    int soort = 0;
    // Index into the offered abondance counts.
    int aantalIndex = 0;
};

struct BidWeight {
    BidButton button;
    int weight;
};

// Passes and going along are most common, yet each contract still comes up every few deals.
inline constexpr std::array<BidWeight, 8> BID_WEIGHTS = {{
    {BidButton::Nee, 40},
    {BidButton::Ja, 30},
    {BidButton::Miserie, 6},
    {BidButton::OpenMiserie, 4},
    {BidButton::Solo, 5},
    {BidButton::SoloSlim, 2},
    {BidButton::Abondance, 8},
    // In a troel round the human mostly goes on with it.
    {BidButton::Troel, 200},
}};

// Share of "Solo in" and "Abondance in" answers that keep the preselected suit.
inline constexpr double KEEP_PRESELECTED_SOORT = 0.3;

bool offered(const rules::BidOffer& offer, BidButton button);
// Always an offered button: "Passen" is offered in every round but troel, and a troel round
// always offers "Doorgaan met troel".
BidChoice chooseBid(const rules::BidOffer& offer, int preselectedSoort, platform::Random& random);

} // namespace tarvel::sim
