// What a game scores: the points of each player of the declaring side and of the other side,
// by contract and tricks won, and when a miserie or solo is decided before the last trick.
#pragma once

#include <QString>

namespace tarvel::rules {

inline constexpr int TRICKS_PER_GAME = 13;

struct GameScore {
    int declaring = 0; // for each player of the declaring side (team 1)
    int other = 0;     // for each player of the other side (team 2)
    bool declaringWon = false;
};

// n: tricks won by the declaring side; b: the tricks bid for an abondance.
GameScore scoreGame(const QString& mode, int n, int b);

// False once a miserie (the declarer took a trick) or a solo (the others took one) is decided.
bool checkSoloEnMiserie(const QString& mode, int declaringTricks, int otherTricks);

} // namespace tarvel::rules
