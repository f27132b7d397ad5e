// The games played on this device, newest last, and where each party stood: what the
// statistics are made from. Kept as text beside the save, the last MAX_GAMES games and the last
// MAX_PARTIES parties.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <deque>
#include <optional>

namespace tarvel {

struct GameRecord {
    QString party;
    // The party's first booked game is 1.
    int game = 0;
    QString mode;
    // Seats 0 to 3: whether the seat declared the contract, and what the game gave it.
    std::array<bool, 4> declarer{};
    std::array<int, 4> change{};
    bool made = false;
    bool operator==(const GameRecord&) const = default;
};

struct PartyRecord {
    QString party;
    int games = 0;
    // The human's running total after the party's last game.
    int total = 0;
    bool operator==(const PartyRecord&) const = default;
};

class PartyHistory {
public:
    static constexpr std::size_t MAX_GAMES = 2000;
    static constexpr std::size_t MAX_PARTIES = 1000;

    // A game booked, with the human's total after it.
    void add(const GameRecord& game, int humanTotal);
    const std::deque<GameRecord>& games() const { return games_; }
    const std::deque<PartyRecord>& parties() const { return parties_; }
    // How many games of the party are kept; 0 for a party not yet seen.
    int gamesOf(const QString& party) const;

    QByteArray text() const;
    // A line that cannot be read is left out; the rest is kept.
    static PartyHistory read(const QByteArray& text);

private:
    std::optional<std::size_t> indexOf(const QString& party) const;

    std::deque<GameRecord> games_;
    std::deque<PartyRecord> parties_;
};

} // namespace tarvel
