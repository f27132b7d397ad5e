// Random games for the search's tests: random deals under each contract, played on by random
// legal cards to any point, so that the model is checked in positions of every kind.
#pragma once

#include "base/Constants.h"
#include "search/Contract.h"
#include "search/Position.h"

#include "platform/Random.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace tarvel::search {

struct ContractCase {
    QString mode;
    int troef;
    std::uint8_t declaringSeats;
    int aantal;
};

// Every mode once, with sides as the bidding makes them.
inline std::vector<ContractCase> everyContract()
{
    using V = TableVocabulary;
    return {{V::MODE_2vs2, V::HARTEN, 0b0011, 0},
            {V::MODE_1vs3, V::SCHOPPEN, 0b0100, 0},
            {V::MODE_Troel, V::RUITEN, 0b1001, 0},
            {V::MODE_MISERIE, V::GEEN_TROEF, 0b0010, 0},
            {V::MODE_OPEN_MISERIE, V::GEEN_TROEF, 0b1000, 0},
            {V::MODE_SOLO, V::KLAVEREN, 0b0001, 0},
            {V::MODE_SOLOSLIM, V::HARTEN, 0b0100, 13},
            {V::MODE_ABONDANCE_IN_TROEF, V::RUITEN, 0b0010, 10},
            {V::MODE_ABONDANCE_TROEF_KIEZEN, V::SCHOPPEN, 0b1000, 9}};
}

inline int below(platform::Random& random, int n)
{
    return std::min(n - 1, static_cast<int>(random.next() * n));
}

// Thirteen cards a seat; in troel the leader holds the ace of trumps, as the table makes sure.
inline Position randomDeal(platform::Random& random, const Contract& contract, int leader, int cardsEach = 13)
{
    std::vector<Card> deck;
    for (int s = 1; s <= SUITS; ++s)
        for (int v = LOWEST_VALUE; v <= HIGHEST_VALUE; ++v)
            deck.push_back(cardOf(s, v));
    for (std::size_t i = deck.size(); i > 1; --i)
        std::swap(deck[i - 1], deck[static_cast<std::size_t>(below(random, static_cast<int>(i)))]);
    if (contract.troel) {
        const auto ace = std::find(deck.begin(), deck.end(), cardOf(contract.troef, HIGHEST_VALUE));
        std::iter_swap(ace, deck.begin() + leader);
    }
    Position p;
    p.leader = static_cast<std::uint8_t>(leader);
    p.tricksPlayed = static_cast<std::uint8_t>(TRICKS - cardsEach);
    for (int i = 0; i < SEATS * cardsEach; ++i)
        p.hands[static_cast<std::size_t>(i % SEATS)] |= bitOf(deck[static_cast<std::size_t>(i)]);
    return p;
}

inline Card randomLegalCard(platform::Random& random, const Position& p, const Contract& contract)
{
    const CardSet legal = legalCards(p, contract);
    return nthOf(legal, below(random, countOf(legal)));
}

// Plays `cards` random legal cards, or fewer when the game ends first.
inline void playRandomly(platform::Random& random, Position& p, const Contract& contract, int cards)
{
    for (int i = 0; i < cards && !p.over; ++i)
        playCard(p, contract, randomLegalCard(random, p, contract));
}

inline Contract contractOf(const ContractCase& c)
{
    return search::contractOf(c.mode, c.troef, c.declaringSeats, c.aantal);
}

} // namespace tarvel::search
