/*
 * Draws a random bid from the buttons an offer leaves open, in proportion to BID_WEIGHTS.
 * chooseBid filters with offered(), picks the button, and then draws a suit or a count only for
 * bids that need one.
 */
#include "BidChooser.h"

#include "platform/Random.h"

#include <vector>

namespace tarvel::sim {

namespace {

constexpr int SUITS = 4;

int draw(platform::Random& random, int count)
{
    // Gives 0 to count - 1 provided next() is at least 0 and below 1: 0.99 with 4 becomes 3.
    return static_cast<int>(random.next() * count);
}

int chooseSoort(int preselected, platform::Random& random)
{
    // A suit outside 1 to 4 fails before next() is called and so uses up no draw.
    if (preselected >= 1 && preselected <= SUITS && random.next() < KEEP_PRESELECTED_SOORT)
        return preselected;
    return 1 + draw(random, SUITS);
}

} // namespace

bool offered(const rules::BidOffer& offer, BidButton button)
{
    switch (button) {
    case BidButton::Troel:
        return offer.troelRow && offer.troel;
    case BidButton::Ja:
        return !offer.troelRow && offer.ja;
    case BidButton::Nee:
        return !offer.troelRow && offer.nee;
    case BidButton::Miserie:
        return offer.miserie;
    case BidButton::OpenMiserie:
        return offer.openMiserie;
    case BidButton::SoloSlim:
        return offer.soloSlim;
    case BidButton::Solo:
        return offer.solo && offer.soort;
    case BidButton::Abondance:
        // The list must not be empty, because chooseBid draws an index into it.
        return offer.abondance && offer.aantal && !offer.aantallen.isEmpty();
    }
    return false;
}

BidChoice chooseBid(const rules::BidOffer& offer, int preselectedSoort, platform::Random& random)
{
    std::vector<BidWeight> open;
    int total = 0;
    for (const BidWeight& w : BID_WEIGHTS) {
        if (offered(offer, w.button)) {
            open.push_back(w);
            total += w.weight;
        }
    }
    BidChoice choice;
    if (open.empty())
        return choice;
    // With weights 5, 3 and 2, a pick of 6 passes the first, becomes 1 and lands on the second.
    int pick = draw(random, total);
    for (const BidWeight& w : open) {
        if (pick < w.weight) {
            choice.button = w.button;
            break;
        }
        pick -= w.weight;
    }
    if (choice.button == BidButton::Solo || choice.button == BidButton::Abondance)
        choice.soort = chooseSoort(preselectedSoort, random);
    if (choice.button == BidButton::Abondance)
        choice.aantalIndex = draw(random, static_cast<int>(offer.aantallen.size()));
    return choice;
}

} // namespace tarvel::sim
