// A game in play with every hand open: the four hands, the trick on the table, who leads it and
// the tricks each side has won. The legal cards, the trick's winner and the early ends follow the
// table's rules; kept inline, since the search plays millions of cards a decision.
#pragma once

#include "search/CardSet.h"
#include "search/Contract.h"

#include <array>
#include <cstdint>

namespace tarvel::search {

struct Position {
    std::array<CardSet, SEATS> hands{};
    // The cards of the trick in progress, in the order played.
    std::array<Card, SEATS> trick{NO_CARD, NO_CARD, NO_CARD, NO_CARD};
    std::uint8_t leader = 0;
    std::uint8_t cardsInTrick = 0;
    std::uint8_t tricksPlayed = 0;
    std::uint8_t declaringTricks = 0;
    std::uint8_t otherTricks = 0;
    bool over = false;

    int toPlay() const { return (leader + cardsInTrick) & 3; }
    // Every card not yet in a finished trick: the hands and the trick on the table.
    CardSet cardsOut() const
    {
        CardSet out = hands[0] | hands[1] | hands[2] | hands[3];
        for (int i = 0; i < cardsInTrick; ++i)
            out |= bitOf(trick[static_cast<std::size_t>(i)]);
        return out;
    }
};

// The cards the seat to play may play: follow the suit led while the hand holds it; the first
// trick is led with the ace of trumps in troel and with no trump otherwise, unless the hand holds
// nothing else.
inline CardSet legalCards(const Position& p, const Contract& c)
{
    const CardSet hand = p.hands[static_cast<std::size_t>(p.toPlay())];
    CardSet allowed;
    if (p.cardsInTrick > 0)
        allowed = hand & suitMask(soortOf(p.trick[0]));
    else if (p.tricksPlayed > 0)
        return hand;
    else if (c.troel)
        allowed = hand & bitOf(cardOf(c.troef, HIGHEST_VALUE));
    else
        allowed = hand & ~suitMask(c.troef);
    return allowed != 0 ? allowed : hand;
}

// The place in the trick (0 to count - 1) of the card that wins it so far: the highest trump,
// else the highest card of the suit led.
inline int trickWinner(const Position& p, int count, int troef)
{
    int winner = 0;
    Card best = p.trick[0];
    for (int i = 1; i < count; ++i) {
        const Card c = p.trick[static_cast<std::size_t>(i)];
        const bool sameSuit = soortOf(c) == soortOf(best);
        if ((sameSuit && c > best) || (!sameSuit && soortOf(c) == troef)) {
            winner = i;
            best = c;
        }
    }
    return winner;
}

// The fourth card closes the trick: its winner's side counts it and leads the next one, unless
// the game is over.
inline void closeTrick(Position& p, const Contract& c)
{
    const int winner = (p.leader + trickWinner(p, SEATS, c.troef)) & 3;
    const bool declaring = c.isDeclaring(winner);
    if (declaring)
        ++p.declaringTricks;
    else
        ++p.otherTricks;
    ++p.tricksPlayed;
    p.leader = static_cast<std::uint8_t>(winner);
    p.cardsInTrick = 0;
    p.over = p.tricksPlayed == TRICKS || (declaring && c.endsOnDeclaringTrick) ||
             (!declaring && c.endsOnOtherTrick);
}

// Plays a legal card of the seat to play.
inline void playCard(Position& p, const Contract& c, Card card)
{
    p.hands[static_cast<std::size_t>(p.toPlay())] &= ~bitOf(card);
    p.trick[p.cardsInTrick++] = card;
    if (p.cardsInTrick == SEATS)
        closeTrick(p, c);
}

} // namespace tarvel::search
