// The log's line after every trick names the winner and the winning card. A table has four
// seats and fifty-two cards, so each such line is made once and kept for the next time.
#pragma once

#include "cards/CardTable.h"
#include "records/Player.h"

#include <QString>

#include <array>
#include <cstdint>

namespace tarvel {

class WinnerLines {
public:
    // The line for the seat's player by this name winning with the card at this place in the
    // deck; a seat whose name changed makes its lines again.
    QString line(const QString& naam, int seat, std::uint32_t deckIndex, const QString& kaart);

private:
    std::array<QString, SEAT_COUNT> names_;
    std::array<std::array<QString, DECK_SIZE>, SEAT_COUNT> lines_;
};

} // namespace tarvel
