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
    // The suit led to the trick and the card that wins it so far, with its seat: kept as the
    // cards come, so that neither a legal card nor the trick's end looks back over the trick.
    CardSet led = 0;
    Card best = NO_CARD;
    std::uint8_t bestSeat = 0;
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
        allowed = hand & p.led;
    else if (p.tricksPlayed > 0)
        return hand;
    else if (c.troel)
        allowed = hand & bitOf(cardOf(c.troef, HIGHEST_VALUE));
    else
        allowed = hand & ~suitMask(c.troef);
    return allowed != 0 ? allowed : hand;
}

// Whether `card` takes the trick from `best`: higher in its suit, or a trump on a card of
// another suit.
inline bool beats(Card card, Card best, const Contract& c)
{
    return soortOf(card) == soortOf(best) ? card > best : (c.trumps & bitOf(card)) != 0;
}

// The fourth card closes the trick: its winner's side counts it and leads the next one, unless
// the game is over.
inline void closeTrick(Position& p, const Contract& c)
{
    const int winner = p.bestSeat;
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

// Puts the card of the seat to play on the trick, closing the trick with the fourth.
inline void addToTrick(Position& p, const Contract& c, Card card)
{
    const auto seat = static_cast<std::uint8_t>(p.toPlay());
    if (p.cardsInTrick == 0) {
        p.led = suitMask(soortOf(card));
        p.best = card;
        p.bestSeat = seat;
    } else if (beats(card, p.best, c)) {
        p.best = card;
        p.bestSeat = seat;
    }
    p.trick[p.cardsInTrick++] = card;
    if (p.cardsInTrick == SEATS)
        closeTrick(p, c);
}

// Plays a legal card of the seat to play.
inline void playCard(Position& p, const Contract& c, Card card)
{
    p.hands[static_cast<std::size_t>(p.toPlay())] &= ~bitOf(card);
    addToTrick(p, c, card);
}

} // namespace tarvel::search
