// The referee's test of a card the human drops on the table, asked before anything is done:
// may it be played now, and which lines does the log get either way.
#pragma once

#include "base/Constants.h"
#include "rules/LogPhrases.h"
#include "rules/TrickRules.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace tarvel::rules {

// A hand as the referee reads it: only how many cards of each suit it holds matters.
struct SuitCounts {
    std::array<int, TableVocabulary::HARTEN + 1> perSuit{};
    int total = 0;

    void add(int soort)
    {
        ++total;
        if (soort >= 0 && static_cast<std::size_t>(soort) < perSuit.size())
            ++perSuit[static_cast<std::size_t>(soort)];
    }
    int of(int soort) const
    {
        return soort >= 0 && static_cast<std::size_t>(soort) < perSuit.size()
                   ? perSuit[static_cast<std::size_t>(soort)]
                   : 0;
    }
};
SuitCounts countSuits(const std::vector<SuitValue>& hand);

struct RefereeInput {
    bool gameExists = false;
    bool gameClosed = false;
    QString mode;
    int troef = 0;
    // The current trick is the game's first.
    bool firstTrick = false;
    // The suit led to the current trick; none while nothing is played to it.
    std::optional<int> ledSuit;
    SuitValue card;
    // The card is the human's own.
    bool cardIsOwn = false;
    // The card's owner is the seat whose turn it is.
    bool ownersTurn = false;
    // The owner's hand, the dropped card included.
    SuitCounts ownerHand;
};

struct RefereeVerdict {
    bool accepted = false;
    std::vector<LogLine> lines;
};

// Whether the verdict carries the log lines: a query that only asks whether a card may be
// played has no use for them.
enum class Lines { With, Without };

RefereeVerdict checkKaart(const RefereeInput& in, Lines lines = Lines::With);

// The verdict alone, as checkKaart gives it without lines: the question the human's helpers ask
// about every card of the hand.
bool mayPlay(const RefereeInput& in);

inline const QString NIET_AAN_ZET = QStringLiteral("U was niet aan zet!");
inline const QString SPEL_NOG_NIET_BEZIG = QStringLiteral("U was niet aan zet! Het spel is nog niet bezig.");
inline const QString VOLGEND_SPEL_NOG_NIET_BEZIG =
    QStringLiteral("U was niet aan zet! Het volgende spel is nog niet bezig.");
inline const QString TROEL_EERSTE_RONDE =
    QStringLiteral("Met troel moet je de eerste ronde met de aas van de troeven uitkomen.");
inline const QString GEEN_TROEF_UITKOMEN = QStringLiteral("Troef mag je de eerste ronde niet mee uitkomen");
QString volgenRegel(int soort, int aantal);

} // namespace tarvel::rules
