// Who wins a trick: the highest trump, else the highest card of the suit led; a card of a
// third suit never wins. Used by the table master and by the computer players alike.
#pragma once

#include <cstddef>
#include <vector>

namespace tarvel::rules {

struct SuitValue {
    int soort = 0;
    int value = 0;
};

// Index of the winning card among `count` cards played so far, in playing order, the card at
// each index read by `cardAt` as a SuitValue; -1 for no cards. With trump 0 only the suit led
// counts. Read in place, so that no trick is copied to be judged.
template <typename CardAt> int winningIndexOf(std::size_t count, int troef, CardAt cardAt)
{
    if (count == 0)
        return -1;
    std::size_t winner = 0;
    SuitValue best = cardAt(std::size_t{0});
    int suitToBeat = best.soort;
    for (std::size_t i = 1; i < count; ++i) {
        const SuitValue card = cardAt(i);
        if (card.soort == suitToBeat && card.value > best.value) {
            winner = i;
            best = card;
        } else if (troef != 0 && card.soort == troef && best.soort != troef) {
            winner = i;
            best = card;
            suitToBeat = troef;
        }
    }
    return static_cast<int>(winner);
}

int winningCardIndex(const std::vector<SuitValue>& trick, int troef);

// Convenience for any list of cards with `soort` and `value` fields.
template <typename CardPtrs> int winningCardIndexOf(const CardPtrs& cards, int troef)
{
    return winningIndexOf(cards.size(), troef, [&cards](std::size_t i) {
        return SuitValue{cards[i]->soort, cards[i]->value};
    });
}

} // namespace tarvel::rules
