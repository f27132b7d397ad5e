// Sets of cards as one 64-bit word, so that a hand, the cards of a suit or the cards still out
// are tested and changed in a step: suit s (1 to 4) owns bits 16 (s - 1) to 16 (s - 1) + 12,
// the card of value v the bit v - 2 of its suit, so a higher card is a higher bit.
#pragma once

#include <bit>
#include <cstdint>

namespace tarvel::search {

using CardSet = std::uint64_t;
// A card as its bit's number, 0 to 60; NO_CARD for none.
using Card = std::int8_t;

inline constexpr Card NO_CARD = -1;
inline constexpr int SUITS = 4;
inline constexpr int SUIT_BITS = 16;
static_assert(SUIT_BITS == 1 << 4, "a card's suit is its bit number over 16");
inline constexpr int LOWEST_VALUE = 2;
inline constexpr int HIGHEST_VALUE = 14;
inline constexpr CardSet ONE_SUIT = 0x1FFF;

constexpr Card cardOf(int soort, int value)
{
    return static_cast<Card>((soort - 1) * SUIT_BITS + value - LOWEST_VALUE);
}
constexpr int soortOf(Card c)
{
    return static_cast<int>(static_cast<unsigned>(c) >> 4) + 1;
}
constexpr int valueOf(Card c)
{
    return static_cast<int>(static_cast<unsigned>(c) & (SUIT_BITS - 1)) + LOWEST_VALUE;
}
constexpr CardSet bitOf(Card c)
{
    return CardSet{1} << c;
}
// Every card of the suit; none for suit 0, the game without trump.
constexpr CardSet suitMask(int soort)
{
    return soort >= 1 && soort <= SUITS ? ONE_SUIT << ((soort - 1) * SUIT_BITS) : 0;
}
inline constexpr CardSet ALL_CARDS = suitMask(1) | suitMask(2) | suitMask(3) | suitMask(4);

constexpr int countOf(CardSet s)
{
    return std::popcount(s);
}
// The lowest and the highest card of a set that is not empty.
constexpr Card lowestOf(CardSet s)
{
    return static_cast<Card>(std::countr_zero(s));
}
constexpr Card highestOf(CardSet s)
{
    return static_cast<Card>(63 - std::countl_zero(s));
}
// The k-th card of the set, counted from the lowest (k below the set's size).
constexpr Card nthOf(CardSet s, int k)
{
    for (; k > 0; --k)
        s &= s - 1;
    return lowestOf(s);
}

// Walks the cards of a set from the lowest up: for (Card c : cardsOf(set)).
struct CardsOf {
    CardSet set;
    struct Iterator {
        CardSet rest;
        Card operator*() const { return lowestOf(rest); }
        Iterator& operator++()
        {
            rest &= rest - 1;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return rest != other.rest; }
    };
    Iterator begin() const { return {set}; }
    Iterator end() const { return {0}; }
};
constexpr CardsOf cardsOf(CardSet s)
{
    return {s};
}

} // namespace tarvel::search
