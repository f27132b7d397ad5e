// A computer player's answer to a bidding question, decided at once from the question, its hand
// and the table's bid state. Random draws are taken in the order the decision makes them.
#pragma once

#include "rules/ComputerBiddingChecks.h"
#include "rules/ComputerLevel.h"

#include <QString>

#include <optional>

namespace platform {
class Random;
}

namespace tarvel::rules {

// The question's fields as the computer reads them.
struct BiedVraag {
    QString hoogsteBod;            // var2: "" before any bid, "true", "MODE_troel" or a contract
    std::optional<QString> aantal; // var3: tricks of the highest bid, absent before any
    QString laatsteKaartSoort;     // var4: suit of the last card dealt, as text
    QString gekozenSoort;          // var5: suit chosen so far, "-1" for none
};

// The answer's fields var1 to var4 (var5 is the answering seat).
struct BiedAntwoord {
    QString antwoord;
    std::optional<QString> aantal;
    QString laatsteKaartSoort;
    QString soort;
    bool operator==(const BiedAntwoord&) const = default;
};

struct BiedSituatie {
    ComputerLevel level = ComputerLevel::Normal;
    int iAantalErvoorgaanGeboden = 0; // "true" answers so far in this deal
    int huidigeTroef = 0;             // the trump shown on the table
};

BiedAntwoord beslisAntwoord(const BiedVraag& vraag, const V_hand& hand, const BiedSituatie& situatie,
                            platform::Random& random);

} // namespace tarvel::rules
