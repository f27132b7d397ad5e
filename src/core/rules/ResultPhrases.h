// What the banner after a game says, in the game's words: the contract by its name, whether
// its side made it and with how many tricks, and the points each seat got.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace tarvel::rules {

// What one game came to.
struct GameResult {
    QString mode;
    int troef = 0;
    // The tricks bid for an abondance.
    int bid = 0;
    // The declaring side's names, in seat order.
    QStringList declarers;
    // The tricks the declaring side won.
    int tricks = 0;
    bool made = false;
    // Seats 0 to 3: the names, what this game gave each and the running totals.
    std::array<QString, 4> names;
    std::array<int, 4> points{};
    std::array<int, 4> totals{};
};

// "Samen er voor", "Troel", "Solo in Harten", "Abondance voor 10 slagen in Harten", ...
QString contractNaam(const GameResult& result);
// "Jan-01 en Jos-03 halen het met 9 slagen!", "Jef-02 haalt het niet: 1 slag."
QString uitslagZin(const GameResult& result);
// "+6", "-18": what a game gave a seat, with its sign.
QString puntenTekst(int points);
// The whole banner as one text, for a screen reader.
QString uitslagTekst(const GameResult& result);

} // namespace tarvel::rules
