/*
 * Looks up a winner line by seat and deck place and makes it only on a miss; a changed name
 * empties that seat's lines first.
 */
#include "table/WinnerLines.h"

#include "rules/LogPhrases.h"
#include "union/SharedText.h"

namespace tarvel {

QString WinnerLines::line(const QString& naam, int seat, std::uint32_t deckIndex, const QString& kaart)
{
    // Seat -1 or a place outside the deck has no slot, so its line is made fresh and not kept.
    if (seat < 0 || seat >= SEAT_COUNT || deckIndex >= static_cast<std::uint32_t>(DECK_SIZE))
        return rules::slagWinnaarRegel(naam, kaart);
    const auto s = static_cast<std::size_t>(seat);
    auto& lines = lines_[s];
    if (!sameText(names_[s], naam)) {
        names_[s] = naam;
        lines.fill(QString());
    }
    QString& made = lines[deckIndex];
    // A null string marks a line not made yet.
    if (made.isNull())
        made = rules::slagWinnaarRegel(naam, kaart);
    return made;
}

} // namespace tarvel
