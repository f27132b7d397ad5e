// A card on the computer side: a plain record.
#pragma once

#include "base/RecordNames.h"

#include <QString>

#include <cstdint>

namespace tarvel {

struct V_card {
    int soort = 0;
    int value = 0;
    QString naam;
    // The seat holding the card in the current deal (any agent's record of that seat: compare
    // holders by client identifier only).
    V_Player* owner = nullptr;
    // Place 0 to 51 in deck order, set by the deck: a timer can name the card in a word.
    std::uint32_t deckIndex = 0;
};

} // namespace tarvel
