// The table's dealing rules as pure functions: the shuffle, the cut, the 4-4-5 deal from the
// seat after the dealer, the dry run that makes troel hands rarer, and the table's hand order.
#pragma once

#include "base/Constants.h"
#include "platform/Random.h"
#include "rules/TrickRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tarvel::rules {

inline constexpr int DEAL_SEATS = 4;
inline constexpr int DEAL_CARDS = 52;
inline constexpr int CARDS_PER_CUT_STEP = 5;
// A computer's cut, and the deal dialog's starting cut, is a whole number from 1 to 9.
inline constexpr int COMPUTER_CUT_FIRST = 1;
inline constexpr int COMPUTER_CUT_VALUES = 9;
// A dry run that shows a troel lets the deal go ahead only this often; otherwise it reshuffles.
inline constexpr double TROEL_KANS = 0.35;

// Picks a uniformly random card of what is left, 52 times, into a new pile.
template <typename T> void schudden(std::vector<T>& cards, platform::Random& random)
{
    std::vector<T> shuffled;
    shuffled.reserve(cards.size());
    while (!cards.empty()) {
        auto pick = static_cast<std::size_t>(std::floor(random.next() * static_cast<double>(cards.size())));
        pick = std::min(pick, cards.size() - 1);
        shuffled.push_back(cards[pick]);
        cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    cards = std::move(shuffled);
}

// Cards taken off the top for a cut value v of 0 to 10, any real number between: 1 to 51.
inline int cutCount(double v)
{
    // A slider moved by fifths lands a rounding error below a fifth as often as on it.
    constexpr double ROUNDING = 1e-9;
    return 1 + static_cast<int>(std::floor(v * CARDS_PER_CUT_STEP + ROUNDING));
}

// The top cards go, in their order, under the others.
template <typename T> void coupeer(std::vector<T>& cards, double v)
{
    if (cards.empty())
        return;
    const auto k = static_cast<std::ptrdiff_t>(
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(cutCount(v), 0)), 0, cards.size()));
    std::rotate(cards.begin(), cards.begin() + k, cards.end());
}

inline int computerCutValue(double random)
{
    return COMPUTER_CUT_FIRST + static_cast<int>(std::floor(random * COMPUTER_CUT_VALUES));
}

// The seat that receives card n (0 = the top card) when `dealerSeat` deals: packets of 4, 4
// and 5 to the three seats after the dealer, then the dealer, who gets the last card.
int dealReceiver(int n, int dealerSeat);

// The four hands, by seat, in the order the cards were dealt.
template <typename T>
std::array<std::vector<T>, DEAL_SEATS> dealHands(const std::vector<T>& cards, int dealerSeat)
{
    std::array<std::vector<T>, DEAL_SEATS> hands;
    for (auto& hand : hands)
        hand.reserve(static_cast<std::size_t>(DEAL_CARDS / DEAL_SEATS));
    for (std::size_t n = 0; n < cards.size() && n < static_cast<std::size_t>(DEAL_CARDS); ++n)
        hands[static_cast<std::size_t>(dealReceiver(static_cast<int>(n), dealerSeat))].push_back(cards[n]);
    return hands;
}

// Aces per hand of a deal.
std::array<int, DEAL_SEATS> acesPerHand(const std::array<std::vector<SuitValue>, DEAL_SEATS>& hands);

// The dry run: would the cut with v and the deal by `dealerSeat` give one hand exactly three
// aces? Four aces in one hand is no troel.
bool testDealTroel(std::vector<SuitValue> cards, double v, int dealerSeat);

// Schoppen, Harten, Klaveren, Ruiten, each by rising value.
inline int handSuitRank(int soort)
{
    switch (soort) {
    case TableVocabulary::SCHOPPEN:
        return 0;
    case TableVocabulary::HARTEN:
        return 1;
    case TableVocabulary::KLAVEREN:
        return 2;
    case TableVocabulary::RUITEN:
        return 3;
    default:
        return 4;
    }
}

inline bool handOrderLess(const SuitValue& a, const SuitValue& b)
{
    const int ra = handSuitRank(a.soort);
    const int rb = handSuitRank(b.soort);
    return ra != rb ? ra < rb : a.value < b.value;
}

// A hand is at most thirteen cards and mostly in order already (it is put back in order after
// every card dragged): a stable insertion sort does that in one pass, with no buffer to make.
template <typename CardPtr> void orderKaarten(std::vector<CardPtr>& hand)
{
    for (std::size_t i = 1; i < hand.size(); ++i) {
        CardPtr card = hand[i];
        const SuitValue key{card->soort, card->value};
        std::size_t j = i;
        for (; j > 0 && handOrderLess(key, {hand[j - 1]->soort, hand[j - 1]->value}); --j)
            hand[j] = hand[j - 1];
        hand[j] = card;
    }
}

} // namespace tarvel::rules
