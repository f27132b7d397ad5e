// The referee's test of a card the human drops on the table, asked before anything is done:
// may it be played now, and which lines does the log get either way.
#pragma once

#include "rules/LogPhrases.h"
#include "rules/TrickRules.h"

#include <QString>

#include <vector>

namespace tarvel::rules {

struct RefereeInput {
    bool gameExists = false;
    bool gameClosed = false;
    QString mode;
    int troef = 0;
    // The current trick is the game's first.
    bool firstTrick = false;
    // The cards already played to the current trick, in order.
    std::vector<SuitValue> trick;
    SuitValue card;
    // The card is the human's own.
    bool cardIsOwn = false;
    // The card's owner is the seat whose turn it is.
    bool ownersTurn = false;
    // The owner's hand, the dropped card included.
    std::vector<SuitValue> ownerHand;
};

struct RefereeVerdict {
    bool accepted = false;
    std::vector<LogLine> lines;
};

// Whether the verdict carries the log lines: a query that only asks whether a card may be
// played has no use for them.
enum class Lines { With, Without };

RefereeVerdict checkKaart(const RefereeInput& in, Lines lines = Lines::With);

inline const QString NIET_AAN_ZET = QStringLiteral("U was niet aan zet!");
inline const QString SPEL_NOG_NIET_BEZIG = QStringLiteral("U was niet aan zet! Het spel is nog niet bezig.");
inline const QString VOLGEND_SPEL_NOG_NIET_BEZIG =
    QStringLiteral("U was niet aan zet! Het volgende spel is nog niet bezig.");
inline const QString TROEL_EERSTE_RONDE =
    QStringLiteral("Met troel moet je de eerste ronde met de aas van de troeven uitkomen.");
inline const QString GEEN_TROEF_UITKOMEN = QStringLiteral("Troef mag je de eerste ronde niet mee uitkomen");
QString volgenRegel(int soort, int aantal);

} // namespace tarvel::rules
