// The bidding round's own rules: who holds a troel, how each answer changes the declaring
// side, and which contract, if any, the four answers make.
#pragma once

#include "rules/TrickRules.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace tarvel::rules {

struct TroelInfo {
    int drieAzenSpeler = -1; // the seat with three aces
    int aasSpeler = -1;      // the seat with the fourth ace: it leads the first trick
    int troef = 0;           // the suit of the fourth ace
};

// A troel when one hand holds exactly three aces; four aces in one hand is none. Only the aces
// of the hands are read, so hands of their aces alone give the same answer.
std::optional<TroelInfo> vindTroel(const std::array<std::vector<SuitValue>, 4>& hands);

// The declaring side after `seat` answered: "true" joins it, a pass leaves it, troel makes it
// the troel pair, any other bid leaves the bidder alone.
std::vector<int> werkKantBij(std::vector<int> kant, const QString& antwoord, int seat,
                             const std::optional<TroelInfo>& troel);

enum class Afsluiting {
    NieuwSpel,
    // Nobody bid: the cards are gathered and the same seat deals again.
    AllePas,
    // A side and a bid that no contract fits; handled as if all passed.
    Ongeldig,
};

struct RondeUitslag {
    Afsluiting afsluiting = Afsluiting::AllePas;
    QString mode;
    int troef = 0;
    int startSpeler = -1; // troel: the seat that leads; -1 otherwise
};

struct VierdeAntwoord {
    int var3 = 0; // the last dealt card's suit, as the fourth answer sent it back
    int var4 = 0; // the suit that goes with the highest bid, passed along by every pass
};

RondeUitslag sluitRondeAf(std::size_t kantGrootte, const QString& hoogsteMode, int laatsteKaartSoort,
                          VierdeAntwoord vierde, const std::optional<TroelInfo>& troel);

} // namespace tarvel::rules
