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

// The lead of a seat whose side wants the trick: a top card still out of its suit that no
// opponent can trump, else a low card towards a partner's top card, else none.
Card winningLead(const Position& p, const Contract& c, CardSet legal, int seat)
{
    const bool side = c.isDeclaring(seat);
    CardSet partners = 0;
    // Suits an opponent holding a trump has none of: a lead there may be trumped.
    CardSet trumpable = 0;
    for (int o = 0; o < SEATS; ++o) {
        const CardSet hand = p.hands[static_cast<std::size_t>(o)];
        if (o == seat)
            continue;
        if (c.isDeclaring(o) == side) {
            partners |= hand;
        } else if ((hand & c.trumps) != 0) {
            for (int s = 1; s <= SUITS; ++s)
                if ((hand & suitMask(s)) == 0)
                    trumpable |= suitMask(s);
        }
    }
    const CardSet out = p.hands[0] | p.hands[1] | p.hands[2] | p.hands[3];
    Card toPartner = NO_CARD;
    for (int s = 1; s <= SUITS; ++s) {
        const CardSet suitOut = out & suitMask(s);
        const CardSet mine = legal & suitMask(s);
        if (mine == 0 || ((trumpable & suitMask(s)) != 0 && s != c.troef))
            continue;
        const Card top = highestOf(suitOut);
        if ((mine & bitOf(top)) != 0)
            return top;
        if (toPartner == NO_CARD && (partners & bitOf(top)) != 0)
            toPartner = lowestOf(mine);
    }
    return toPartner;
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
            const Card lead = winningLead(p, c, legal, seat);
            if (lead != NO_CARD)
                return lead;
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
