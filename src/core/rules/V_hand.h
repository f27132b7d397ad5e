// A list of computer-side cards: a hand, a candidate set or the cards of a trick, in order.
#pragma once

#include <vector>

namespace tarvel {
struct V_card;
}

namespace tarvel::rules {

using V_hand = std::vector<V_card*>;

} // namespace tarvel::rules
