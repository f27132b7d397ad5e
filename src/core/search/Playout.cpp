#include "search/Playout.h"

namespace tarvel::search {

namespace {

// The lowest card by value, a card of a plain suit before a trump; the first suit of equals.
Card lowestCard(CardSet cards, int troef)
{
    const CardSet plain = cards & ~suitMask(troef);
    const CardSet pool = plain != 0 ? plain : cards;
    Card best = NO_CARD;
    for (int s = 1; s <= SUITS; ++s) {
        const CardSet suit = pool & suitMask(s);
        if (suit != 0 && (best == NO_CARD || valueOf(lowestOf(suit)) < valueOf(best)))
            best = lowestOf(suit);
    }
    return best;
}

Card highestCard(CardSet cards)
{
    Card best = NO_CARD;
    for (int s = 1; s <= SUITS; ++s) {
        const CardSet suit = cards & suitMask(s);
        if (suit != 0 && (best == NO_CARD || valueOf(highestOf(suit)) > valueOf(best)))
            best = highestOf(suit);
    }
    return best;
}

// No opponent of the seat can trump a lead of suit s.
bool safeFromTrumps(const Position& p, const Contract& c, int s, int seat)
{
    for (int o = 0; o < SEATS; ++o) {
        const CardSet hand = p.hands[static_cast<std::size_t>(o)];
        if (c.isDeclaring(o) != c.isDeclaring(seat) && (hand & suitMask(s)) == 0 && (hand & c.trumps) != 0)
            return false;
    }
    return true;
}

// A top card the seat can lead and win with: the highest card still out of its suit, which no
// opponent can trump.
Card safeTopCard(const Position& p, const Contract& c, CardSet legal, int seat)
{
    const CardSet out = p.hands[0] | p.hands[1] | p.hands[2] | p.hands[3];
    for (int s = 1; s <= SUITS; ++s) {
        const CardSet suitOut = out & suitMask(s);
        if (suitOut == 0 || (legal & bitOf(highestOf(suitOut))) == 0)
            continue;
        if (s == c.troef || safeFromTrumps(p, c, s, seat))
            return highestOf(suitOut);
    }
    return NO_CARD;
}

// A low card towards a partner's top card: the lowest card of a suit whose highest card still
// out a partner holds, which no opponent can trump.
Card leadToPartner(const Position& p, const Contract& c, CardSet legal, int seat)
{
    const CardSet out = p.hands[0] | p.hands[1] | p.hands[2] | p.hands[3];
    for (int s = 1; s <= SUITS; ++s) {
        const CardSet mine = legal & suitMask(s);
        const CardSet suitOut = out & suitMask(s);
        if (mine == 0 || (mine & bitOf(highestOf(suitOut))) != 0)
            continue;
        for (int o = 0; o < SEATS; ++o) {
            const CardSet hand = p.hands[static_cast<std::size_t>(o)];
            if (o != seat && c.isDeclaring(o) == c.isDeclaring(seat) &&
                (hand & bitOf(highestOf(suitOut))) != 0 && (s == c.troef || safeFromTrumps(p, c, s, seat)))
                return lowestOf(mine);
        }
    }
    return NO_CARD;
}

} // namespace

Card playoutCard(const Position& p, const Contract& c)
{
    const int seat = p.toPlay();
    const CardSet legal = legalCards(p, c);
    // The side that takes the most tricks wants the declaring side to win each trick.
    const bool wantDeclaring = c.isDeclaring(seat) == c.declaringWantsTricks();
    const bool wantOwnSide = c.isDeclaring(seat) == wantDeclaring;
    if (p.cardsInTrick == 0) {
        if (wantOwnSide) {
            const Card top = safeTopCard(p, c, legal, seat);
            if (top != NO_CARD)
                return top;
            const Card toPartner = leadToPartner(p, c, legal, seat);
            if (toPartner != NO_CARD)
                return toPartner;
        }
        return lowestCard(legal, c.troef);
    }
    const Card best = p.best;
    const bool winnerWanted = c.isDeclaring(p.bestSeat) == wantDeclaring;
    const CardSet higher = legal & suitMask(soortOf(best)) & ~((bitOf(best) << 1) - 1);
    const CardSet trumps = soortOf(best) != c.troef ? legal & suitMask(c.troef) : 0;
    const CardSet beats = higher | trumps;
    if (wantOwnSide) {
        if (!winnerWanted && beats != 0)
            return lowestOf(higher != 0 ? higher : trumps);
        return lowestCard(legal, c.troef);
    }
    // This seat would rather not take the trick: the highest card that stays under.
    const CardSet under = legal & ~beats;
    return under != 0 ? highestCard(under) : lowestCard(legal, c.troef);
}

int playOut(Position p, const Contract& c)
{
    while (!p.over)
        playCard(p, c, playoutCard(p, c));
    return p.declaringTricks;
}

} // namespace tarvel::search
