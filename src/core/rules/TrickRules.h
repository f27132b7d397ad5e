// Who wins a trick: the highest trump, else the highest card of the suit led; a card of a
// third suit never wins. Used by the table master and by the computer players alike.
#pragma once

#include <vector>

namespace tarvel::rules {

struct SuitValue {
    int soort = 0;
    int value = 0;
};

// Index of the winning card among the cards played so far, in playing order; -1 for no cards.
// With trump 0 only the suit led counts.
int winningCardIndex(const std::vector<SuitValue>& trick, int troef);

// Convenience for any card type with `soort` and `value` fields.
template <typename CardPtr>
int winningCardIndexOf(const std::vector<CardPtr>& cards, int troef)
{
    std::vector<SuitValue> trick;
    trick.reserve(cards.size());
    for (const auto& c : cards)
        trick.push_back({c->soort, c->value});
    return winningCardIndex(trick, troef);
}

}  // namespace tarvel::rules
